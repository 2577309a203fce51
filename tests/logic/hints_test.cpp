// Hint texts: the names of a target's steps joined by two spaces, read off the target table.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "logic/Hints.h"

namespace figuron {
namespace {

struct HintCase {
  int task;
  int variant;
  const char* text;
};

// The simplest order of operations for every target, as the hint dialog must show it.
constexpr HintCase kHints[] = {
    {1, 1, "треугольник  ИЛИ  круг"},
    {1, 2, "треугольник  НЕ  звезда"},
    {1, 3, "круг  ИСКЛЮЧАЮЩЕЕ ИЛИ  крест"},
    {1, 4, "звезда  ИСКЛЮЧАЮЩЕЕ ИЛИ  звезда"},
    {1, 5, "крест  И  круг"},
    {2, 1, "квадрат  НЕ  треугольник"},
    {2, 2, "треугольник  ИЛИ  звезда"},
    {2, 3, "квадрат  НЕ  крест"},
    {2, 4, "крест  И  квадрат"},
    {2, 5, "треугольник  ИСКЛЮЧАЮЩЕЕ ИЛИ  треугольник"},
    {3, 1, "круг  ИСКЛЮЧАЮЩЕЕ ИЛИ  круг  ИСКЛЮЧАЮЩЕЕ ИЛИ  круг"},
    {3, 2, "квадрат  ИСКЛЮЧАЮЩЕЕ ИЛИ  квадрат  ИСКЛЮЧАЮЩЕЕ ИЛИ  квадрат"},
    {3, 3, "треугольник  ИЛИ  звезда  ИЛИ  треугольник"},
    {3, 4, "квадрат  НЕ  звезда  НЕ  звезда"},
    {3, 5, "круг  НЕ  крест  НЕ  треугольник"},
    {4, 1, "круг  И  круг  ИЛИ  треугольник"},
    {4, 2, "звезда  ИЛИ  звезда  НЕ  треугольник"},
    {4, 3, "круг  И  треугольник  ИСКЛЮЧАЮЩЕЕ ИЛИ  круг"},
    {4, 4, "звезда  И  крест  НЕ  круг"},
    {4, 5, "треугольник  ИЛИ  треугольник  ИСКЛЮЧАЮЩЕЕ ИЛИ  треугольник"},
    {5, 1, "крест  ИСКЛЮЧАЮЩЕЕ ИЛИ  крест  ИСКЛЮЧАЮЩЕЕ ИЛИ  крест"},
    {5, 2, "квадрат  НЕ  треугольник  НЕ  треугольник  НЕ  квадрат"},
    {5, 3, "квадрат  НЕ  крест  ИСКЛЮЧАЮЩЕЕ ИЛИ  звезда"},
    {5, 4, "круг  НЕ  круг  ИЛИ  звезда"},
    {5, 5, "звезда  ИЛИ  квадрат  НЕ  квадрат  НЕ  квадрат"},
};

TEST(HintText, EveryTargetShowsItsSteps) {
  for (const HintCase& c : kHints) {
    EXPECT_EQ(HintText(c.task, c.variant), c.text)
        << "task " << c.task << ", variant " << c.variant;
  }
}

// The stored rows keep their shape: operation 1 is OR, step 2 is always there, absent steps are
// (0, 0), and step 4 never comes without step 3.
TEST(HintTable, RowsAreWellFormed) {
  for (std::size_t r = 0; r < HintTable.size(); ++r) {
    const HintRow& row = HintTable[r];
    SCOPED_TRACE("row " + std::to_string(r + 1));
    EXPECT_EQ(row[0], okOr);
    for (int step = 0; step < kMaxTargetStamps; ++step) {
      const int operation = row[2 * step];
      const int shape = row[2 * step + 1];
      if (step < 2) {
        EXPECT_TRUE(operation >= okOr && operation <= okXor) << "step " << step + 1;
        EXPECT_TRUE(shape >= skSquare && shape <= skStar) << "step " << step + 1;
      }
      EXPECT_EQ(operation == okNone, shape == skNone) << "step " << step + 1;
    }
    if (row[6] != okNone) {
      EXPECT_NE(row[4], okNone) << "step 4 without step 3";
    }
  }
}

// A row with an absent third step but a fourth one still shows the fourth.
TEST(HintText, JoinsEveryPresentStep) {
  EXPECT_EQ(HintText(HintRow{okOr, skCircle, okAnd, skStar, okNone, skNone, okXor, skSquare}),
            "круг  И  звезда  ИСКЛЮЧАЮЩЕЕ ИЛИ  квадрат");
}

TEST(HintText, RejectsTaskOrVariantOutsideTheTable) {
  const std::pair<int, int> outside[] = {{0, 1}, {6, 1}, {1, 0}, {1, 6}, {-1, -1}};
  for (auto [task, variant] : outside) {
    EXPECT_THROW(HintText(task, variant), std::out_of_range) << task << ", " << variant;
  }
}

TEST(HintNames, KindsOutsideTheirRangeHaveNoName) {
  EXPECT_STREQ(ShapeName(skSquare).source, "квадрат");
  EXPECT_STREQ(ShapeName(skStar).source, "звезда");
  EXPECT_STREQ(OperationName(okXor).source, "ИСКЛЮЧАЮЩЕЕ ИЛИ");
  for (int kind : {0, 6, -1}) EXPECT_STREQ(ShapeName(ShapeKind(kind)).source, "") << kind;
  for (int kind : {0, 5, -1}) EXPECT_STREQ(OperationName(OperationKind(kind)).source, "") << kind;
}

}  // namespace
}  // namespace figuron
