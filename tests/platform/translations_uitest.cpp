// Qt's own texts speak Russian once the translations are installed, whatever the locale.
#include "platform/Translations.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <memory>

namespace {

TEST(Translations, QtsOwnTextsAreRussianInAnEnglishLocale) {
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  ASSERT_TRUE(InstallTranslations(QStringLiteral("ru")))
      << "Qt's Russian translations are not installed";
  QTextEdit view;
  view.setReadOnly(true);
  view.setPlainText(QStringLiteral("Текст"));
  view.selectAll();
  const std::unique_ptr<QMenu> menu(view.createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : menu->actions())
    if (!action->isSeparator()) texts << action->text();
  EXPECT_TRUE(texts.join('|').contains(QStringLiteral("Копировать")))
      << texts.join('|').toStdString();
  EXPECT_TRUE(texts.join('|').contains(QStringLiteral("Выделить всё")))
      << texts.join('|').toStdString();
  for (const QString& text : texts)
    EXPECT_FALSE(text.contains(QStringLiteral("Copy")) || text.contains(QStringLiteral("Select")))
        << text.toStdString();

  QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Close);
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().toStdString(), "Отмена");
  EXPECT_EQ(buttons.button(QDialogButtonBox::Close)->text().toStdString(), "Закрыть");
  QLocale::setDefault(QLocale::system());
}

}  // namespace
