// Which language the trainer speaks: --language when given, else the desktop's as gettext reads
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG; Russian where the desktop asks for no language (C,
// POSIX) or for none the trainer has a translation of.
#include <gtest/gtest.h>

#include <QStringList>

#include "app/CommandLine.h"
#include "platform/Languages.h"

namespace {

// The four desktop values go in as an argument, so no row has to change the environment of the
// test process.
TEST(LanguageToSpeak, FromTheOptionElseFromTheDesktopAsGettextReadsIt) {
  const struct {
    const char* name;
    QStringList options;
    // Rows fill this by position, so a value in the wrong slot still compiles but tests another
    // variable; an empty string stands for a variable that is not set.
    LanguageEnvironment desktop;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    // The bare language code: for LANGUAGE "de:ru:en", de has no translation and is passed over,
    // ru comes next and wins, and en is not reached.
    const char* spoken;
  } cases[] = {
      {"nothing set", {}, {}, "ru"},
      {"LANG English", {}, {"", "", "", "en_US.UTF-8"}, "en"},
      {"LANG Russian", {}, {"", "", "", "ru_RU.UTF-8"}, "ru"},
      {"LANG of a language without translation", {}, {"", "", "", "de_DE.UTF-8"}, "ru"},
      {"LANG the C locale", {}, {"", "", "", "C"}, "ru"},
      {"LANG the POSIX locale", {}, {"", "", "", "POSIX"}, "ru"},
      {"LANG the C locale with a codeset", {}, {"", "", "", "C.UTF-8"}, "ru"},
      {"LANG with a territory, codeset and modifier",
       {},
       {"", "", "", "en_GB.ISO-8859-15@euro"},
       "en"},
      {"LANG a language alone", {}, {"", "", "", "en"}, "en"},
      {"LC_MESSAGES over LANG", {}, {"", "", "en_US.UTF-8", "ru_RU.UTF-8"}, "en"},
      {"LC_ALL over LC_MESSAGES", {}, {"", "ru_RU.UTF-8", "en_US.UTF-8", "en_US.UTF-8"}, "ru"},
      {"LC_ALL the C locale over an English LANG", {}, {"", "C", "", "en_US.UTF-8"}, "ru"},
      {"LANGUAGE over the locale", {}, {"en", "", "", "ru_RU.UTF-8"}, "en"},
      {"LANGUAGE's first spoken entry", {}, {"de:ru:en", "", "", "de_DE.UTF-8"}, "ru"},
      {"LANGUAGE's entries with territories", {}, {"fr_FR:en_AU", "", "", "fr_FR.UTF-8"}, "en"},
      {"LANGUAGE with nothing spoken falls to the locale",
       {},
       {"de:fr", "", "", "en_US.UTF-8"},
       "en"},
      {"LANGUAGE's empty entries", {}, {"::en:", "", "", "de_DE.UTF-8"}, "en"},
      {"LANGUAGE ignored on the C locale", {}, {"en", "", "", "C"}, "ru"},
      {"LANGUAGE ignored with no locale set", {}, {"en", "", "", ""}, "ru"},
      {"--language over an English desktop",
       {"--language", "ru"},
       {"", "", "", "en_US.UTF-8"},
       "ru"},
      {"--language over LANGUAGE", {"--language", "ru"}, {"en", "en_US", "", ""}, "ru"},
      {"--language on a C locale", {"--language", "en"}, {"", "", "", "C"}, "en"},
      {"--language as a locale name", {"--language=en_GB.UTF-8"}, {}, "en"},
  };
  for (const auto& c : cases) {
    // The program's name goes first, as in a real argument list, so a row without options still
    // passes one element.
    EXPECT_EQ(LanguageToSpeak(QStringList{QStringLiteral("figuron")} + c.options, c.desktop)
                  .toStdString(),
              c.spoken)
        << c.name;
  }
}

TEST(SpokenLanguages, RussianAndEachBuiltInTranslation) {
  // The joined text pins the order too. A new translation changes it, and a German or French one
  // also changes the rows above that expect de or fr to be passed over.
  EXPECT_EQ(SpokenLanguages().join(u' ').toStdString(), "en ru");
  // A list of its own, because neither built-in language carries a territory to match against.
  const QStringList spoken{QStringLiteral("pt_BR"), QStringLiteral("ru")};
  EXPECT_EQ(SpokenLanguageFor(QStringLiteral("pt_BR.UTF-8"), spoken), QStringLiteral("pt_BR"));
  EXPECT_EQ(SpokenLanguageFor(QStringLiteral("pt_PT.UTF-8"), spoken), QString())
      << "another territory's translation is not the language's own";
  // The other way round, an entry without a territory serves a locale that has one: ru_UA finds
  // ru.
  EXPECT_EQ(SpokenLanguageFor(QStringLiteral("ru_UA"), spoken), QStringLiteral("ru"));
  // An empty name matches no entry, and the result is empty as for an unknown language.
  EXPECT_EQ(SpokenLanguageFor(QString(), spoken), QString());
}

}  // namespace
