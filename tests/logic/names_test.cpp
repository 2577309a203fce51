// The names and captions the trainer shows in more than one place, pinned to the Russian texts the
// pupil reads (the sources of their translations). The window, the hints, the dialogs and the
// screen-reader names all take them from this one table, and the other tests compare what is shown
// with it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "logic/Names.h"
#include "logic/OperationKind.h"
#include "logic/Shapes.h"

namespace figuron {
namespace {

TEST(Names, EachNameIsTheTextThePupilReads) {
  const struct {
    TText name;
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
  for (const auto& row : table) {
    EXPECT_STREQ(row.name.source, row.expected);
    EXPECT_STREQ(row.name.context, "Names") << row.expected;
  }
}

// A screen reader tells the buttons apart only by these names.
TEST(Names, NoTwoButtonsShareAName) {
  std::set<std::string_view> seen;
  for (const TText& name : ShapeNames) EXPECT_TRUE(seen.insert(name.source).second) << name.source;
  for (const TText& name : OperationNames)
    EXPECT_TRUE(seen.insert(name.source).second) << name.source;
  for (const TText& name : {kHintCaption, kStartCaption, kClearCaption, kReadyCaption})
    EXPECT_TRUE(seen.insert(name.source).second) << name.source;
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
    EXPECT_STREQ(row.page.caption.source, row.caption);
    EXPECT_EQ(row.page.index, row.index) << row.caption;
  }
}

}  // namespace
}  // namespace figuron
