// The names and captions the trainer shows in more than one place, pinned to the texts the pupil
// reads. The window, the hints, the dialogs and the screen-reader names all take them from this
// one table, and the other tests compare what is shown with it.
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "logic/Names.h"
#include "logic/OperationKind.h"
#include "logic/Shapes.h"

namespace figuron {
namespace {

TEST(Names, EachNameIsTheTextThePupilReads) {
  const struct {
    std::string_view name;
    const char* expected;
  } table[] = {
      {ShapeName(skSquare), "квадрат"},
      {ShapeName(skCircle), "круг"},
      {ShapeName(skTriangle), "треугольник"},
      {ShapeName(skCross), "крест"},
      {ShapeName(skStar), "звезда"},
      {OperationName(okOr), "ИЛИ"},
      {OperationName(okAnd), "И"},
      {OperationName(okNot), "НЕ"},
      {OperationName(okXor), "ИСКЛЮЧАЮЩЕЕ ИЛИ"},
      {kHintCaption, "Подсказка"},
      {kStartCaption, "Начать игру"},
      {kClearCaption, "Очистить"},
      {kReadyCaption, "Готово"},
      {kSoundOnCaption, "Звук включен"},
      {kSoundOffCaption, "Звук выключен"},
      {kFreeModeText, "Свободный режим"},
      {kSeriesModeText, "Построй рисунок по образцу"},
  };
  for (const auto& row : table) EXPECT_EQ(row.name, row.expected);
}

// A screen reader tells the buttons apart only by these names.
TEST(Names, NoTwoButtonsShareAName) {
  std::set<std::string_view> seen;
  for (std::string_view name : ShapeNames) EXPECT_TRUE(seen.insert(name).second) << name;
  for (std::string_view name : OperationNames) EXPECT_TRUE(seen.insert(name).second) << name;
  for (std::string_view name : {kHintCaption, kStartCaption, kClearCaption, kReadyCaption})
    EXPECT_TRUE(seen.insert(name).second) << name;
}

TEST(Names, EachHelpPageOpensUnderItsCaption) {
  const struct {
    HelpPage page;
    const char* caption;
    int index;
  } table[] = {
      {kReferenceHelp, "Справочная информация", 0},
      {kFreeModeHelp, "Свободный режим", 1},
      {kMethodsHelp, "Методические указания", 2},
  };
  for (const auto& row : table) {
    EXPECT_EQ(row.page.caption, row.caption);
    EXPECT_EQ(row.page.index, row.index) << row.caption;
  }
}

}  // namespace
}  // namespace figuron
