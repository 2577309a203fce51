// The trainer in the pupil's language, as the X server shows it. On an English desktop every window
// it shows (the splash, the help pages, the main window, the about box, the hint, the verdicts) is
// titled in English and reads otherwise than in Russian, and a whole series is played to its score
// in English. On a desktop that asks for Russian, for no language at all, or for one the trainer
// has no translation of, and with --language ru on an English desktop, every window is the very
// picture that a desktop asking for no language sees: the Russian trainer as it always was
// (FIGURON_REFERENCE_EXECUTABLE=<an untranslated build> compares with that build too).
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "acceptance/AcceptanceX.h"
#include "acceptance/TrainerOnScreen.h"
#include "acceptance/WindowsSeen.h"
#include "logic/Colors.h"
#include "logic/OperationKind.h"
#include "support/PupilMoves.h"

namespace {

using namespace acceptance;

// The titles of the trainer's windows in one language, as the window system holds them.
struct Titles {
  std::string about;  // the splash and the about box
  std::string main;
  std::string free_mode_help;
  std::string reference_help;
  std::string hint;
  std::string failed;
  std::string solved;
  std::string victory;
};

const Titles kRussian{"О программе", "Фигурон",       "Свободный режим", "Справочная информация",
                      "Подсказка",   "Попробуй еще!", "Успех!",          "Победа!"};
const Titles kEnglish{"About Figuron", "Figuron",    "Free mode", "Help",
                      "Hint",          "Try again!", "Success!",  "Victory!"};

// The splash's advancing fill, which changes from run to run as the parts of WindowsSeen.h do.
const QRect kSplashFill{19, 235, 433, 20};

// How the trainer is started for a tour.
struct Start {
  Program::Environment env;
  std::vector<std::string> args;
  std::string executable = FiguronExecutable();
};

// A desktop that asks for no language.
const Start kNoLanguage{{{"LANG", "C"}}, {}};

// Builds the target of `task` that the working area shows, as a pupil does: operation, shape and
// a click for each stamp; OR is down when a task begins and each stamp releases both buttons.
bool BuildShownTarget(const TrainerOnScreen& trainer, int task) {
  const figuron::TargetPicture* target = TargetShown(trainer.Area(), task);
  if (target == nullptr) return false;
  const auto stamps = testsupport::PupilStamps(target->task, target->variant);
  for (std::size_t i = 0; i < stamps.size(); ++i) {
    if (i > 0 || stamps[i].operation != figuron::okOr)
      trainer.ClickClient(OperationButton(stamps[i].operation));
    trainer.ClickClient(ShapeButton(stamps[i].shape));
    trainer.ClickArea(stamps[i].at.x, stamps[i].at.y);
  }
  Pause(300ms);
  return true;
}

// Visits the trainer's windows as a pupil does, each under its title in `titles`: the splash, the
// free-mode help page, the main window, the general help page (F1), the about box, then in a
// series the hint, the main window, the verdict on an empty picture and the one on the built
// target. Each window is looked at once it has been read a moment; the screenshots are kept as
// <prefix>-<window>.png.
std::vector<Seen> Tour(const Start& start, const Titles& titles, const std::string& prefix) {
  XServer server("1024x768x24");
  if (!server.Ok()) {
    ADD_FAILURE() << "no Xvfb";
    return {};
  }
  Program figuron(server, start.env, start.args, start.executable);
  std::vector<Seen> seen;
  const auto look = [&](const WindowInfo& window, const std::string& name,
                        std::vector<QRect> changing, Seconds pause = 1500ms) {
    Pause(pause);
    seen.push_back({name, Grab(server, window), std::move(changing)});
    SaveShot(seen.back().shot, prefix + "-" + name);
  };
  const auto wait = [&](const std::string& title, Seconds timeout = 10s) {
    const auto window = WaitForWindow(server, title, timeout);
    if (!window)
      ADD_FAILURE() << prefix << ": no window \"" << title << "\": " << DescribeWindows(server)
                    << "\n"
                    << figuron.StandardError();
    return window;
  };
  const auto close = [&](const WindowInfo& dialog, ClientPoint button) {
    CloseWithButton(server, dialog, button);
  };

  const auto splash = wait(titles.about, 20s);
  if (!splash) return seen;
  look(*splash, "splash", {kSplashFill}, 1s);
  const auto help = wait(titles.free_mode_help, 20s);
  const auto main = wait(titles.main, 0s);
  if (!help || !main) return seen;
  const TrainerOnScreen trainer(server, *main);
  // The client area lies below the menu bar.
  const QPoint client(0, main->height - 554);
  look(*help, "free-mode-help", {});
  close(*help, kHelpOkButton);
  look(*main, "main-free", {kClockPart.translated(client)});

  Focus(server, *main);
  PressKey(server, XK_F1);
  if (const auto reference = wait(titles.reference_help)) {
    look(*reference, "reference-help", {});
    close(*reference, kHelpOkButton);
  }
  // The about box is the last item of the second menu, reached from the first.
  ClickAt(server, main->x + 38, main->y + 8);
  Pause(500ms);
  PressKey(server, XK_Right);
  PressKey(server, XK_Up);
  PressKey(server, XK_Return);
  if (const auto about = wait(titles.about)) {
    look(*about, "about", {});
    close(*about, kAboutOkButton);
  }

  trainer.ClickClient(kStartButton);
  Pause(500ms);
  trainer.ClickClient(kHintButton);
  if (const auto hint = wait(titles.hint)) {
    look(*hint, "hint", {kHintTextPart});
    close(*hint, kHintOkButton);
  }
  look(*main, "main-series",
       {kClockPart.translated(client), kAreaPart.translated(client),
        kThumbnailPart.translated(client)});
  trainer.ClickClient(kDoneButton);  // an empty picture is far from any target
  if (const auto verdict = wait(titles.failed)) {
    look(*verdict, "failed", {});
    close(*verdict, kContinueButton);
  }
  if (!BuildShownTarget(trainer, 1)) {
    ADD_FAILURE() << prefix << ": the area shows none of the first targets";
    return seen;
  }
  trainer.ClickClient(kDoneButton);
  if (const auto verdict = wait(titles.solved)) {
    look(*verdict, "solved", {});
    close(*verdict, kContinueButton);
  }
  EXPECT_TRUE(figuron.Running()) << prefix;
  return seen;
}

// How many pixels of `shot` differ from `reference` outside the parts that change, with the first
// few; "" when none does and both are the same size.
std::string Differences(const Seen& reference, const Seen& shot) {
  if (shot.shot.size() != reference.shot.size())
    return "shown " + std::to_string(shot.shot.width()) + " x " +
           std::to_string(shot.shot.height()) + " for " + std::to_string(reference.shot.width()) +
           " x " + std::to_string(reference.shot.height());
  int differ = 0;
  std::string first;
  for (int y = 0; y < reference.shot.height(); ++y)
    for (int x = 0; x < reference.shot.width(); ++x) {
      if (reference.Changes(x, y) || reference.shot.pixel(x, y) == shot.shot.pixel(x, y)) continue;
      if (differ++ < 6) first += " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    }
  return differ == 0 ? "" : std::to_string(differ) + " pixels differ, first at" + first;
}

const std::vector<std::string> kWindows = {"splash",         "free-mode-help", "main-free",
                                           "reference-help", "about",          "hint",
                                           "main-series",    "failed",         "solved"};

std::vector<std::string> Names(const std::vector<Seen>& seen) {
  std::vector<std::string> names;
  for (const Seen& window : seen) names.push_back(window.name);
  return names;
}

TEST(Languages, OnAnEnglishDesktopEveryWindowIsTitledAndReadInEnglish) {
  const std::vector<Seen> russian = Tour(kNoLanguage, kRussian, "language-c");
  ASSERT_EQ(Names(russian), kWindows) << "the Russian tour did not see every window";
  const std::vector<Seen> english = Tour({{{"LANG", "en_US.UTF-8"}}, {}}, kEnglish, "language-en");
  ASSERT_EQ(Names(english), kWindows) << "the English tour did not see every window";
  // Each window says something else than in Russian: its captions, its text, its page.
  for (std::size_t i = 0; i < english.size(); ++i)
    EXPECT_NE(Differences(russian[i], english[i]), "")
        << english[i].name << " looks as in Russian (language-en-" << english[i].name << ".png)";
}

// A desktop, or a command line, on which the trainer speaks Russian as it always did.
struct RussianDesktop {
  const char* name;
  Program::Environment env;
  std::vector<std::string> args;
  bool reference_build = false;  // started from FIGURON_REFERENCE_EXECUTABLE
};

void PrintTo(const RussianDesktop& desktop, std::ostream* out) { *out << desktop.name; }

class RussianAsAlways : public ::testing::TestWithParam<RussianDesktop> {};

TEST_P(RussianAsAlways, EveryWindowIsThePictureOfADesktopAskingForNoLanguage) {
  const RussianDesktop& param = GetParam();
  Start start{param.env, param.args};
  if (param.reference_build) {
    const char* reference = std::getenv("FIGURON_REFERENCE_EXECUTABLE");
    if (reference == nullptr || *reference == '\0')
      GTEST_SKIP() << "FIGURON_REFERENCE_EXECUTABLE names no untranslated build";
    start.executable = reference;
  }
  const std::vector<Seen> as_always = Tour(kNoLanguage, kRussian, "language-c");
  ASSERT_EQ(Names(as_always), kWindows)
      << "the tour asking for no language did not see every window";
  const std::string prefix = std::string("language-") + param.name;
  const std::vector<Seen> seen = Tour(start, kRussian, prefix);
  ASSERT_EQ(Names(seen), kWindows);
  for (std::size_t i = 0; i < seen.size(); ++i)
    EXPECT_EQ(Differences(as_always[i], seen[i]), "")
        << seen[i].name << " (" << prefix << "-" << seen[i].name << ".png, language-c-"
        << seen[i].name << ".png)";
}

INSTANTIATE_TEST_SUITE_P(
    Languages, RussianAsAlways,
    ::testing::Values(
        RussianDesktop{"RussianDesktop", {{"LANG", "ru_RU.UTF-8"}}, {}},
        RussianDesktop{"CLocaleWithCodeset", {{"LANG", "C.UTF-8"}}, {}},
        RussianDesktop{"LanguageListOnACLocale", {{"LANG", "C"}, {"LANGUAGE", "en"}}, {}},
        RussianDesktop{"UntranslatedLanguage", {{"LANG", "de_DE.UTF-8"}}, {}},
        RussianDesktop{"OptionOnAnEnglishDesktop", {{"LANG", "en_US.UTF-8"}}, {"--language", "ru"}},
        RussianDesktop{"UntranslatedBuild", {}, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Languages, AWholeSeriesInEnglishToTheScore) {
  XServer server("1024x768x24");
  ASSERT_TRUE(server.Ok());
  Program figuron(server, {{"LANG", "en_US.UTF-8"}});
  ASSERT_TRUE(WaitForWindow(server, kEnglish.about)) << DescribeWindows(server);
  const auto help = WaitForWindow(server, kEnglish.free_mode_help);
  ASSERT_TRUE(help) << DescribeWindows(server);
  const auto main = WaitForWindow(server, kEnglish.main, 0s);
  ASSERT_TRUE(main) << DescribeWindows(server);
  const TrainerOnScreen trainer(server, *main);
  ReadAndClick(server, kEnglish.free_mode_help, kHelpOkButton, trainer.Ratio());

  trainer.ClickClient(kStartButton);
  Pause(500ms);
  for (int task = 1; task <= 5; ++task) {
    SCOPED_TRACE("task " + std::to_string(task));
    ASSERT_TRUE(BuildShownTarget(trainer, task)) << "the area shows none of the task's targets";
    SaveShot(Grab(server, trainer.Window()), "language-en-series-task" + std::to_string(task));
    trainer.ClickClient(kDoneButton);
    ReadAndClick(server, kEnglish.solved, kContinueButton, trainer.Ratio());
  }
  // The score, then free mode with its help page.
  const auto victory = WaitForWindow(server, kEnglish.victory, 10s);
  ASSERT_TRUE(victory) << DescribeWindows(server);
  SaveShot(Grab(server, 0, 0, server.Width(), server.Height()), "language-en-series-victory");
  ReadAndClick(server, kEnglish.victory, kContinueButton, trainer.Ratio());
  ASSERT_TRUE(WaitForWindow(server, kEnglish.free_mode_help, 10s)) << DescribeWindows(server);
  SaveShot(Grab(server, 0, 0, server.Width(), server.Height()), "language-en-series-free-mode");
  ReadAndClick(server, kEnglish.free_mode_help, kHelpOkButton, trainer.Ratio());
  EXPECT_TRUE(figuron.Running());
}

}  // namespace
