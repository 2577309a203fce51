// The trainer's texts and Qt's own speak the language installed, whatever the locale, and a
// language installed later takes the place of the one before.
#include "platform/Translations.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <memory>

namespace {

// The texts of the context menu of a read-only text view, Qt's own.
QString ContextMenuTexts() {
  QTextEdit view;
  view.setReadOnly(true);
  view.setPlainText(QStringLiteral("Text"));
  // With text selected, the copy action has something to act on.
  view.selectAll();
  // The menu belongs to the caller. Being declared after the view, it is also destroyed before it.
  const std::unique_ptr<QMenu> menu(view.createStandardContextMenu());
  QStringList texts;
  for (const QAction* action : menu->actions())
    if (!action->isSeparator()) texts << action->text();
  return texts.join('|');
}

TEST(Translations, QtsOwnTextsAreRussianInAnEnglishLocale) {
  // An English default locale shows that the texts follow the language passed to
  // InstallTranslations. The last line of the test sets the system's locale again for the tests
  // that follow.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  ASSERT_TRUE(InstallTranslations(QStringLiteral("ru")))
      << "Qt's Russian translations are not installed";
  const QString texts = ContextMenuTexts();
  EXPECT_TRUE(texts.contains(QStringLiteral("Копировать"))) << texts.toStdString();
  EXPECT_TRUE(texts.contains(QStringLiteral("Выделить всё"))) << texts.toStdString();
  EXPECT_FALSE(texts.contains(QStringLiteral("Copy")) || texts.contains(QStringLiteral("Select")))
      << texts.toStdString();

  QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Close);
  // Button texts come from a different part of Qt than the context menu, so they are checked
  // separately.
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().toStdString(), "Отмена");
  EXPECT_EQ(buttons.button(QDialogButtonBox::Close)->text().toStdString(), "Закрыть");
  QLocale::setDefault(QLocale::system());
}

TEST(Translations, EachLanguageTakesThePlaceOfTheOneBefore) {
  // Holds whether this test runs alone or after the one above, which leaves Russian installed.
  EXPECT_EQ(CurrentLanguage(), QStringLiteral("ru")) << "Russian before any is installed";
  ASSERT_TRUE(InstallTranslations(QStringLiteral("en")));
  EXPECT_EQ(CurrentLanguage(), QStringLiteral("en"));
  // The Russian source text itself is the key, looked up in the context "Names".
  EXPECT_EQ(QCoreApplication::translate("Names", "квадрат").toStdString(), "square");
  EXPECT_TRUE(ContextMenuTexts().contains(QStringLiteral("Copy")))
      << ContextMenuTexts().toStdString();
  // Count-dependent forms come from the translation.
  EXPECT_EQ(QCoreApplication::translate("Accessibility", "общее время до %n минут", nullptr, 1)
                .toStdString(),
            "total time up to 1 minute");

  ASSERT_TRUE(InstallTranslations(QStringLiteral("ru")));
  EXPECT_EQ(CurrentLanguage(), QStringLiteral("ru"));
  // The expected text equals the key, so this passes only if the English translation no longer
  // answers.
  EXPECT_EQ(QCoreApplication::translate("Names", "квадрат").toStdString(), "квадрат");
  EXPECT_TRUE(ContextMenuTexts().contains(QStringLiteral("Копировать")))
      << ContextMenuTexts().toStdString();
  // Russian's own plural forms, which the source text alone cannot give.
  EXPECT_EQ(QCoreApplication::translate("Accessibility", "общее время до %n минут", nullptr, 21)
                .toStdString(),
            "общее время до 21 минуты");
  // Russian picks the form by the last digits: 21 ends in 1 and takes "минуты", while 15 takes
  // "минут". The two counts together show that the number really chooses the form.
  EXPECT_EQ(QCoreApplication::translate("Accessibility", "общее время до %n минут", nullptr, 15)
                .toStdString(),
            "общее время до 15 минут");
}

TEST(Translations, EnglishIsAtHandWhateverLanguageIsInstalled) {
  ASSERT_TRUE(InstallTranslations(QStringLiteral("ru")));
  // The lookup must bypass the installed language, which is Russian here and would give "круг".
  EXPECT_EQ(InEnglish("Names", "круг").toStdString(), "circle");
  EXPECT_EQ(InEnglish("Names", "не переведено").toStdString(), "не переведено")
      << "a text without translation stays as written";
}

}  // namespace
