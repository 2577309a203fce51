// Dialogs must not turn the main window's parts into native child windows: a compositor then
// composes them as subsurfaces and misplaces their damage, so changes without input go unseen.
#include <gtest/gtest.h>
#include <QMenuBar>

#include "dialogs/Unit8.h"
#include "support/TrainerFixture.h"

extern const char* const kXvfbScreen;
const char* const kXvfbScreen = "1024x768x24";

namespace {

// Every widget inside `window` (not the window itself) that has a native window of its own.
QStringList NativeChildren(QWidget* window) {
  QStringList found;
  for (QWidget* child : window->findChildren<QWidget*>()) {
    if (child->isWindow()) continue;
    if (child->testAttribute(Qt::WA_NativeWindow) || child->internalWinId() != 0)
      found << QString::fromLatin1(child->metaObject()->className()) + QLatin1Char(' ') +
                   child->objectName();
  }
  return found;
}

}  // namespace

class NativeWindowsTest : public TrainerFixture {};

TEST_F(NativeWindowsTest, ShowingEveryDialogLeavesTheMainWindowsPartsNonNative) {
  // The splash and the free-mode help page have been shown by the fixture's start-up.
  EXPECT_EQ(NativeChildren(form), QStringList());
  {
    ModalCloser closer;
    forms->Form8.InitializeAndShow(QStringLiteral("Рисунок получился!"), QStringLiteral("Успех!"),
                                   TForm8::kIconInformation);
    forms->Form2.ShowHintFor(1, 1);
    form->N8Click();
  }
  EXPECT_EQ(NativeChildren(form), QStringList());
  for (QWidget* dialog :
       std::initializer_list<QWidget*>{&forms->Form2, &forms->Form7, &forms->Form8, &forms->Form9})
    EXPECT_EQ(NativeChildren(dialog), QStringList()) << dialog->metaObject()->className();
}
