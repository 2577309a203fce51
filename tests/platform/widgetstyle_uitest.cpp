// The program's widget style: the desktop's own, whose icons it gives unchanged, the menu bar's
// extension icon too, though that one is fetched only when it is drawn.
#include "platform/WidgetStyle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QProxyStyle>
#include <QToolButton>

namespace {

QImage Picture(const QIcon& icon) { return icon.pixmap(QSize(16, 16), 1.0).toImage(); }

TEST(WidgetStyle, IsTheDesktopStyleWithItsOwnIcons) {
  QStyle* desktop = QApplication::style();
  const QString name = desktop->name();
  const QStyle::StandardPixmap icons[] = {QStyle::SP_ToolBarHorizontalExtensionButton,
                                          QStyle::SP_MessageBoxWarning, QStyle::SP_ArrowRight};
  std::vector<QImage> before;
  for (QStyle::StandardPixmap which : icons)
    before.push_back(Picture(desktop->standardIcon(which)));

  InstallWidgetStyle();
  const auto* style = qobject_cast<QProxyStyle*>(QApplication::style());
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->baseStyle()->name(), name) << "the desktop's style goes on underneath";
  for (std::size_t i = 0; i < std::size(icons); ++i) {
    const QIcon icon = style->standardIcon(icons[i]);
    EXPECT_FALSE(icon.isNull()) << "icon " << icons[i];
    EXPECT_EQ(Picture(icon), before[i]) << "icon " << icons[i];
  }

  // A menu bar made now gives its extension button that icon.
  QMenuBar bar;
  const auto* extension = bar.findChild<QToolButton*>();
  ASSERT_NE(extension, nullptr);
  EXPECT_EQ(Picture(extension->icon()), before[0]);
}

}  // namespace
