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
#include "platform/DisplayWait.h"
#include "platform/Translations.h"

namespace {

// The lamps' screen-reader names after `seconds` of the session, joined by " | ".
QString LampNames(int seconds) {
  TImage green, yellow, red;
  AnnounceLamps({&green, &yellow, &red}, seconds);
  return green.accessibleName() + " | " + yellow.accessibleName() + " | " + red.accessibleName();
}

struct Patterned {
  const char* what;
  std::function<QString()> text;
  const char* russian;
  const char* english;
};

const std::vector<Patterned>& Cases() {
  using figuron::TaskStatus;
  static const std::vector<Patterned> cases = {
      {"the tooltip after 75 s", [] { return SessionTooltip(75); }, "Общее время - 01:15",
       "Total time - 01:15"},
      {"the tooltip after 100 minutes", [] { return SessionTooltip(6000); }, "Общее время - 100:00",
       "Total time - 100:00"},
      {"the hint of task 5, variant 2", [] { return TranslatedHint(5, 2); },
       "квадрат  НЕ  треугольник  НЕ  треугольник  НЕ  квадрат",
       "square  NOT  triangle  NOT  triangle  NOT  square"},
      {"the hint of task 1, variant 3", [] { return TranslatedHint(1, 3); },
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
         return SeriesProgressText(5, 2,
                                   {figuron::tsNotBegun, figuron::tsSolved, figuron::tsCurrent,
                                    figuron::tsNotBegun, figuron::tsNotBegun, figuron::tsNotBegun});
       },
       "задание 2 из 5; 1 — выполнено, 2 — текущее, 3 — не начато, 4 — не начато, 5 — не начато",
       "task 2 of 5; 1 — done, 2 — current, 3 — not begun, 4 — not begun, 5 — not begun"},
      {"the series done",
       [] {
         return SeriesProgressText(5, 6,
                                   {figuron::tsNotBegun, figuron::tsSolved, figuron::tsFailed,
                                    figuron::tsSolved, figuron::tsSolved, figuron::tsSolved});
       },
       "все задания выполнены; 1 — выполнено, 2 — не получилось, 3 — выполнено, 4 — выполнено, 5 — "
       "выполнено",
       "all tasks done; 1 — done, 2 — failed, 3 — done, 4 — done, 5 — done"},
      {"no display answered",
       [] {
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

class PatternedTexts : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override { ASSERT_TRUE(InstallTranslations(QString::fromLatin1(GetParam()))); }
  void TearDown() override { InstallTranslations(QStringLiteral("ru")); }
};

TEST_P(PatternedTexts, EachComesWholeInTheLanguage) {
  const bool english = QString::fromLatin1(GetParam()) == QLatin1String("en");
  for (const Patterned& c : Cases())
    EXPECT_EQ(c.text().toStdString(), english ? c.english : c.russian) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Languages, PatternedTexts, ::testing::Values("ru", "en"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
