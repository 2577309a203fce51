/*
 * Opens the program's error box for real and looks at it from inside its own modal loop. A helper
 * queues a zero-delay timer, shows the box, and lets the timer's callback record the box and press
 * its button, which ends the loop. The test then checks the record, since the box itself is no
 * longer open by that time.
 */
#include "platform/MessageBox.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace {

struct SeenBox {
  bool found = false;
  QString title, text, button;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  int buttons = 0;
  bool modal = false;
};

// Opens the box and, from inside its loop, records what it shows and presses its only button.
SeenBox ShowAndInspect(const QString& caption, const QString& text) {
  SeenBox seen;
  // Must be queued before ShowErrorBox, which does not return until the box is closed. The
  // callback then runs in the box's event loop.
  QTimer::singleShot(0, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Another modal window, or none, leaves found false, and the test reports that before looking
    // at the other fields.
    if (box == nullptr || box->objectName() != QLatin1String(kErrorBoxObjectName)) return;
    seen.found = true;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.buttons = static_cast<int>(box->buttons().size());
    seen.modal = box->isModal();
    if (!box->buttons().isEmpty()) {
      seen.button = box->buttons().first()->text();
      // Pressed last, after every property has been recorded.
      box->buttons().first()->click();
    }
  });
  ShowErrorBox(nullptr, caption, text);
  return seen;
}

TEST(MessageBox, ShowsCaptionTextCriticalIconAndOneCyrillicOk) {
  const SeenBox seen = ShowAndInspect(QStringLiteral("Неприемлемый режим экрана"),
                                      QStringLiteral("Первая строка.\r\nВторая строка."));
  ASSERT_TRUE(seen.found) << "no modal error box was open";
  EXPECT_EQ(seen.title.toStdString(), "Неприемлемый режим экрана");
  EXPECT_EQ(seen.text.toStdString(), "Первая строка.\nВторая строка.") << "no stray \\r kept";
  EXPECT_EQ(seen.icon, QMessageBox::Critical);
  EXPECT_EQ(seen.buttons, 1);
  EXPECT_EQ(seen.button.toStdString(), "ОК");  // Cyrillic О and К
  EXPECT_NE(seen.button, QStringLiteral("OK"));
  EXPECT_TRUE(seen.modal);
}

}  // namespace
