// The texts made of a pattern and numbers or names, in each language: the lamps' tooltip, the
// hint, the victory's score, what a screen reader hears of the lamps and of the series, and the
// message when no display answers. A translator may reorder or inflect them; each comes whole.
#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "app/Accessibility.h"
#include "app/Unit1.h"
#include "controls/Image.h"
#include "dialogs/CoreTexts.h"
#include "logic/BoardSpeech.h"
#include "logic/Hints.h"
#include "logic/SeriesSpeech.h"
#include "logic/SpokenHint.h"
#include "logic/SpokenPlace.h"
#include "platform/DisplayWait.h"
#include "platform/Translations.h"

namespace {

// The core returns its texts as UTF-8 in std::string; as QString they fit the same table as the
// window's texts.
QString Core(const std::string& text) { return QString::fromStdString(text); }

// The lamps' screen-reader names after `seconds` of the session, joined by " | ".
QString LampNames(int seconds) {
  // Bare images without a window are enough, since only their accessible names are read. The order
  // green, yellow, red is the order AnnounceLamps expects.
  TImage green, yellow, red;
  AnnounceLamps({&green, &yellow, &red}, seconds);
  return green.accessibleName() + " | " + yellow.accessibleName() + " | " + red.accessibleName();
}

// One text with its expected wording in both languages; `what` names the case when it fails.
struct Patterned {
  const char* what;
  // A function and not a finished string: the table is built once, but the language changes
  // between tests, so the text must be made anew at each check.
  std::function<QString()> text;
  const char* russian;
  const char* english;
};

// The numbers are picked for the places where wording or arithmetic turns. 6000 s reads 100:00, as
// minutes don't roll over into hours; 901 s is one second past the green lamp's 15 minutes. A big
// step is 10 pixels and a small one 1, so a move of 52 is 5 big and 2 small, and a negative second
// number means up.
const std::vector<Patterned>& Cases() {
  using figuron::TaskStatus;
  // Built on the first call and shared by the runs in both languages; it must hold nothing that
  // depends on the language of that first call.
  static const std::vector<Patterned> cases = {
      {"the tooltip after 75 s", [] { return SessionTooltip(75); }, "Общее время - 01:15",
       "Total time - 01:15"},
      {"the tooltip after 100 minutes", [] { return SessionTooltip(6000); }, "Общее время - 100:00",
       "Total time - 100:00"},
      {"the hint of task 5, variant 2", [] { return Core(figuron::HintText(5, 2)); },
       "квадрат  НЕ  треугольник  НЕ  треугольник  НЕ  квадрат",
       "square  NOT  triangle  NOT  triangle  NOT  square"},
      {"the hint of task 1, variant 3", [] { return Core(figuron::HintText(1, 3)); },
       "круг  ИСКЛЮЧАЮЩЕЕ ИЛИ  крест", "circle  EXCLUSIVE OR  cross"},
      {"the best score", [] { return VictoryText(400); },
       "Поздравляем с успехом!\r\nВаши очки: 400.", "Congratulations!\r\nYour score: 400 points."},
      {"the least score", [] { return VictoryText(100); },
       "Поздравляем с успехом!\r\nВаши очки: 100.", "Congratulations!\r\nYour score: 100 points."},
      {"the lamps before the first second", [] { return LampNames(0); },
       "Зелёная лампа не горит: общее время до 15 минут | Жёлтая лампа не горит: общее время от 15 "
       "до 20 минут | Красная лампа не горит: общее время больше 20 минут",
       "Green lamp off: total time up to 15 minutes | Yellow lamp off: total time from 15 to 20 "
       "minutes | Red lamp off: total time over 20 minutes"},
      {"the lamps at 15 minutes and a second", [] { return LampNames(901); },
       "Зелёная лампа не горит: общее время до 15 минут | Жёлтая лампа горит: общее время от 15 до "
       "20 минут | Красная лампа не горит: общее время больше 20 минут",
       "Green lamp off: total time up to 15 minutes | Yellow lamp on: total time from 15 to 20 "
       "minutes | Red lamp off: total time over 20 minutes"},
      {"the series in free mode", [] { return SeriesProgressText(0, 0, {}); }, "свободный режим",
       "free mode"},
      {"the series at its second task",
       [] {
         // Statuses are indexed by task number, so entry 0 belongs to no task and five tasks need
         // six entries. Task 1 is solved and task 2 is current, as the text says.
         return SeriesProgressText(5, 2,
                                   {figuron::tsNotBegun, figuron::tsSolved, figuron::tsCurrent,
                                    figuron::tsNotBegun, figuron::tsNotBegun, figuron::tsNotBegun});
       },
       "задание 2 из 5; 1 — выполнено, 2 — текущее, 3 — не начато, 4 — не начато, 5 — не начато",
       "task 2 of 5; 1 — done, 2 — current, 3 — not begun, 4 — not begun, 5 — not begun"},
      {"the series done",
       [] {
         // A current task of 6 in a series of 5 means the series is over. The text then says that
         // all tasks are done even though task 2 failed, and the list after it still tells the
         // failure.
         return SeriesProgressText(5, 6,
                                   {figuron::tsNotBegun, figuron::tsSolved, figuron::tsFailed,
                                    figuron::tsSolved, figuron::tsSolved, figuron::tsSolved});
       },
       "все задания выполнены; 1 — выполнено, 2 — не получилось, 3 — выполнено, 4 — выполнено, 5 — "
       "выполнено",
       "all tasks done; 1 — done, 2 — failed, 3 — done, 4 — done, 5 — done"},
      {"a move along one axis, by one pixel",
       [] { return Core(figuron::MovePhrase(0, 1, figuron::Origin::kCentre)); },
       "на 1 точку ниже центра поля: 1 малый шаг",
       "1 pixel below the centre of the area: 1 small step"},
      {"a move along both axes",
       [] { return Core(figuron::MovePhrase(52, -21, figuron::Origin::kFirstStamp)); },
       "на 52 точки правее и на 21 точку выше первого штампа: вправо 5 больших шагов и 2 малых, "
       "вверх 2 больших шага и 1 малый",
       "52 pixels to the right of and 21 pixels above the first stamp: right 5 big steps and 2 "
       "small, up 2 big steps and 1 small"},
      {"where the box is",
       [] {
         // With no stamp yet the place is told from the area's centre, (250, 217): 280 - 250 = 30
         // to the right and 237 - 217 = 20 below.
         return Core(figuron::TBoardSpeech().Where({280, 237}));
       },
       "Рамка на 30 правее и 20 ниже центра поля.",
       "The box is 30 to the right of and 20 below the centre of the area."},
      {"a stamp",
       [] {
         figuron::TBoardSpeech board;
         return Core(
             board.Stamped(figuron::skCircle, figuron::okOr, {250, 217}, {true, true, false, {}}));
       },
       "круг, ИЛИ: поставлен. Выбор снят.", "circle, OR: stamped. Selection released."},
      {"a task beginning", [] { return Core(figuron::TaskStartsText(2)); },
       "Задание 2 из 5: построй рисунок по образцу.",
       "Task 2 of 5: build the picture like the sample."},
      {"the clocks", [] { return Core(figuron::ClocksText(75, 901)); },
       "Время упражнения 01:15. Общее время 15:01, горит жёлтая лампа.",
       "Exercise time 01:15. Total time 15:01, the yellow lamp is on."},
      {"the spoken hint of task 1, variant 5", [] { return Core(figuron::SpokenHintText(1, 5)); },
       "крест на 1 точку левее и на 33 точки выше центра поля: влево 1 малый шаг, вверх 3 больших "
       "шага и 3 малых; затем И круг на 66 точек ниже первого штампа: 6 больших шагов и 6 малых. "
       "Большой шаг — стрелка с Shift, малый — стрелка без Shift; Ctrl+Home возвращает рамку на "
       "первый штамп.",
       "cross 1 pixel to the left of and 33 pixels above the centre of the area: left 1 small "
       "step, "
       "up 3 big steps and 3 small; then AND circle 66 pixels below the first stamp: 6 big steps "
       "and 6 small. A big step is an arrow with Shift, a small one an arrow without Shift; "
       "Ctrl+Home takes the box back to the first stamp."},
      {"no display answered",
       [] {
         // The displays are named in the order given here. The Russian wording carries the English
         // one after a slash, while the English stands alone.
         return NoDisplayMessage(
             {{DisplayCandidate::kX11, ":7"}, {DisplayCandidate::kWayland, {}}});
       },
       "не удалось подключиться к дисплею: X-дисплей :7, сокет Wayland (переменная XDG_RUNTIME_DIR "
       "не задана); переменная DISPLAY или WAYLAND_DISPLAY должна указывать на работающий дисплей. "
       "/ cannot connect to a display: X display :7, Wayland socket (XDG_RUNTIME_DIR is not set); "
       "DISPLAY or WAYLAND_DISPLAY must name a running one.",
       "cannot connect to a display: X display :7, Wayland socket (XDG_RUNTIME_DIR is not set); "
       "DISPLAY or WAYLAND_DISPLAY must name a running one."},
  };
  return cases;
}

// The parameter is the language code; each test runs once per language.
class PatternedTexts : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    // If the translations can't be installed, the fatal failure skips the test body, so no text is
    // compared in the wrong language.
    ASSERT_TRUE(InstallTranslations(QString::fromLatin1(GetParam())));
    // The core keeps its own translation apart from Qt's, so it needs this second step, after the
    // language has been installed.
    TranslateCoreTexts();
  }
  void TearDown() override {
    // Both halves are put back, the window's language and the core's translation; otherwise later
    // tests in the process would meet texts in the wrong language.
    InstallTranslations(QStringLiteral("ru"));
    figuron::SetTranslation({});
  }
};

TEST_P(PatternedTexts, EachComesWholeInTheLanguage) {
  // Compared as strings, since the parameter is a plain char pointer. Any code but "en" is held to
  // the Russian column, so a third language needs a column of its own.
  const bool english = QString::fromLatin1(GetParam()) == QLatin1String("en");
  // EXPECT and not ASSERT in the loop, so one run lists every text that is wrong in this language.
  for (const Patterned& c : Cases())
    EXPECT_EQ(c.text().toStdString(), english ? c.english : c.russian) << c.what;
}

// The code becomes the end of the test's name. GoogleTest allows no hyphens there, so a code such
// as "pt-BR" would have to be rewritten first.
INSTANTIATE_TEST_SUITE_P(Languages, PatternedTexts, ::testing::Values("ru", "en"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
