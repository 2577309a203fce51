// The start-up with a stored form that fails to read: the error is shown in a message box with
// its text and no forms are made (the program then ends with status 1), instead of an exception
// that ends the program without a word. An error inside the stored page list is shown and the
// forms are made all the same.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "app/Startup.h"
#include "platform/Application.h"
#include "platform/Screen.h"
#include "support/ModalCloser.h"
#include "tests/docs/DocsTesting.h"

namespace {

TEST(StartUp, AStoredFormThatFailsToReadIsShownInAMessageBox) {
  SetScreenInfoOverride(ScreenInfo{24, 1024, 768});
  const struct {
    const char* name;
    const char* form;
    bool forms_made;
    const char* box;    // the box's caption and text, or none
    const char* shown;  // what the page list showed, or none
  } cases[] = {
      {"a bad component name", "object Form7: TForm7\n  object Docs2: TDocs\n  end\nend\n", false,
       "Фигурон|Component Docs2 not found on line 2", ""},
      {"a property the dialog does not store", "object Form7: TForm7\n  Enabled = False\nend\n",
       false, "Фигурон|Property Enabled does not exist on line 2", ""},
      {"a form cut in half", "object Form7: TForm7\n  Caption = 'Hel", false,
       "Фигурон|Invalid string constant on line 2", ""},
      {"a bad field in the page list",
       "object Form7: TForm7\n  object Docs1: TDocs\n    List = <\n      item\n        Titel = "
       "'A'\n"
       "      end>\n  end\nend\n",
       true, "", "Property Titel does not exist on line 5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TApplication::Instance().Initialize();
    SetHelpFormOverride(QByteArray(c.form));
    docstest::MessageCapture messages;
    ModalCloser closer;
    std::unique_ptr<TFiguronForms> forms;
    EXPECT_NO_THROW(forms = CreateForms(QStringLiteral("Фигурон")));
    EXPECT_EQ(forms != nullptr, c.forms_made);
    EXPECT_EQ(closer.Seen().join(QLatin1Char(';')).toStdString(), c.box);
    EXPECT_EQ(messages.shown.join(QLatin1Char(';')).toStdString(), c.shown);
    if (!forms) {
      EXPECT_EQ(QApplication::topLevelWidgets().size(), 0) << "no window is left behind";
    }
  }
  SetHelpFormOverride(std::nullopt);
  SetScreenInfoOverride(std::nullopt);
}

}  // namespace
