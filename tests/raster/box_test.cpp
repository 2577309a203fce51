// Boxes of pixels: the union is the smallest box holding both, the intersection holds exactly the
// pixels both hold, checked pixel by pixel for every pair of a set of boxes.
#include <gtest/gtest.h>

#include <ostream>

#include "raster/Canvas.h"

namespace raster {
// For readable failures.
void PrintTo(const Box& b, std::ostream* out) {
  *out << "{" << b.left << ", " << b.top << ", " << b.right << ", " << b.bottom << "}";
}
}  // namespace raster

namespace {

using raster::Box;

bool Holds(const Box& b, int x, int y) {
  return b.left <= x && x < b.right && b.top <= y && y < b.bottom;
}

// Empty ones (nothing, a line of no height, right left of left), overlapping, touching, nested,
// apart, and one reaching into negative coordinates.
const Box kBoxes[] = {{0, 0, 0, 0}, {2, 3, 6, 3}, {5, 5, 3, 8},   {0, 0, 4, 3}, {2, 1, 6, 5},
                      {4, 0, 7, 3}, {1, 1, 2, 2}, {-3, -2, 1, 1}, {7, 7, 9, 9}, {-4, -4, 10, 10}};
constexpr int kFrom = -5, kTo = 11;  // the pixels looked at, beyond every box

// Runs `check` on every ordered pair of the boxes, the pair named in any failure.
template <class Check>
void ForEveryPair(Check check) {
  for (const Box& a : kBoxes) {
    for (const Box& b : kBoxes) {
      SCOPED_TRACE(testing::Message()
                   << testing::PrintToString(a) << " and " << testing::PrintToString(b));
      check(a, b);
    }
  }
}

TEST(Box, IntersectionHoldsExactlyThePixelsOfBoth) {
  ForEveryPair([](const Box& a, const Box& b) {
    const Box both = raster::Intersect(a, b);
    for (int y = kFrom; y < kTo; ++y) {
      for (int x = kFrom; x < kTo; ++x) {
        ASSERT_EQ(Holds(both, x, y), Holds(a, x, y) && Holds(b, x, y)) << x << ", " << y;
      }
    }
    if (both.IsEmpty()) {
      EXPECT_EQ(both, Box{}) << "an empty intersection is the empty box";
    }
  });
}

TEST(Box, UnionIsTheSmallestBoxHoldingBoth) {
  ForEveryPair([](const Box& a, const Box& b) {
    const Box all = raster::Union(a, b);
    bool top = false, bottom = false, left = false, right = false;
    for (int y = kFrom; y < kTo; ++y) {
      for (int x = kFrom; x < kTo; ++x) {
        if (!Holds(a, x, y) && !Holds(b, x, y)) continue;
        ASSERT_TRUE(Holds(all, x, y)) << x << ", " << y;
        top |= y == all.top;
        bottom |= y == all.bottom - 1;
        left |= x == all.left;
        right |= x == all.right - 1;
      }
    }
    if (a.IsEmpty() && b.IsEmpty()) {
      EXPECT_TRUE(all.IsEmpty());
    } else {
      // Each edge of the union touches a pixel of one of the two: no smaller box holds both.
      EXPECT_TRUE(top && bottom && left && right) << testing::PrintToString(all);
    }
  });
}

}  // namespace
