#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "logic/OperationKind.h"
#include "logic/ShapeKind.h"

namespace figuron {

inline constexpr int kTaskCount = 5;
inline constexpr int kVariantCount = 5;
inline constexpr int kMaxTargetStamps = 4;

// One 200 x 200 stamp of a target's composition: the operation, the primitive, and the top-left
// corner of the stamp's box in the target bitmap's coordinates (negative values are clipped).
struct TargetStamp {
  OperationKind operation = okNone;
  ShapeKind shape = skNone;
  int left = 0;
  int top = 0;
};

// A target picture: its bitmap size, the stamps that build its figure (the first is always OR onto
// black; absent stamps have operation okNone), and what the stored figure is known to hold: its
// number of set pixels and how many edge pixels the composition may differ from it by.
struct TargetPicture {
  int task = 0;
  int variant = 0;
  int width = 0;
  int height = 0;
  int setPixels = 0;
  int edgePixels = 0;
  std::array<TargetStamp, kMaxTargetStamps> stamps{};

  constexpr int StampCount() const {
    int n = 0;
    while (n < kMaxTargetStamps && stamps[n].operation != okNone) ++n;
    return n;
  }
};

// The 25 target pictures, task by task and variant by variant: entry (task - 1) * 5 + variant - 1.
// The generator of the TEST11..TEST55 bitmaps, the hint table and the tests all read this one
// table.
inline constexpr std::array<TargetPicture, kTaskCount * kVariantCount> TargetTable{{
    // circle standing on a triangle
    {1, 1, 226, 287, 43890, 154, {{{okOr, skTriangle, 9, 95}, {okOr, skCircle, 9, 6}}}},
    // triangle with a star cut out of its top
    {1, 2, 220, 120, 9745, 89, {{{okOr, skTriangle, 8, -77}, {okNot, skStar, 9, -114}}}},
    // circle and cross with their overlap cut out
    {1, 3, 215, 318, 39428, 200, {{{okOr, skCircle, 9, 111}, {okXor, skCross, 8, 6}}}},
    // two overlapping stars, overlap cut out
    {1, 4, 291, 203, 18180, 182, {{{okOr, skStar, 84, 1}, {okXor, skStar, 8, 1}}}},
    // the part of a cross that lies in a circle
    {1, 5, 209, 160, 13938, 94, {{{okOr, skCross, 3, -53}, {okAnd, skCircle, 3, 13}}}},
    // square with a triangle cut out
    {2, 1, 219, 218, 22629, 50, {{{okOr, skSquare, 10, 9}, {okNot, skTriangle, 10, 23}}}},
    // triangle standing on a star
    {2, 2, 216, 304, 28512, 129, {{{okOr, skTriangle, 7, -8}, {okOr, skStar, 8, 102}}}},
    // square with a cross cut out
    {2, 3, 216, 218, 19736, 0, {{{okOr, skSquare, 8, 10}, {okNot, skCross, 8, 44}}}},
    // the part of a cross that lies in a square
    {2, 4, 181, 178, 17612, 68, {{{okOr, skCross, 8, -31}, {okAnd, skSquare, -28, 6}}}},
    // two overlapping triangles, overlap cut out
    {2, 5, 224, 283, 26414, 102, {{{okOr, skTriangle, 12, 85}, {okXor, skTriangle, 11, -3}}}},
    // three overlapping circles combined by exclusive or
    {3,
     1,
     333,
     321,
     53768,
     192,
     {{{okOr, skCircle, 121, 10}, {okXor, skCircle, 8, 13}, {okXor, skCircle, 67, 110}}}},
    // three overlapping squares combined by exclusive or
    {3,
     2,
     414,
     407,
     79596,
     0,
     {{{okOr, skSquare, 206, 5}, {okXor, skSquare, 7, 204}, {okXor, skSquare, 106, 107}}}},
    // triangle, star and triangle joined
    {3,
     3,
     226,
     376,
     42097,
     242,
     {{{okOr, skTriangle, 13, 182}, {okOr, skStar, 13, 104}, {okOr, skTriangle, 12, -6}}}},
    // square with two star arms cut out
    {3,
     4,
     217,
     216,
     32709,
     67,
     {{{okOr, skSquare, 9, 8}, {okNot, skStar, 107, -91}, {okNot, skStar, -91, -91}}}},
    // circle with a cross and a triangle cut out
    {3,
     5,
     215,
     208,
     22256,
     69,
     {{{okOr, skCircle, 7, 7}, {okNot, skCross, 8, -122}, {okNot, skTriangle, 7, 102}}}},
    // lens of two circles standing on a triangle
    {4,
     1,
     220,
     312,
     30273,
     79,
     {{{okOr, skCircle, -35, -2}, {okAnd, skCircle, 54, -3}, {okOr, skTriangle, 9, 117}}}},
    // two joined stars with a triangle cut out
    {4,
     2,
     266,
     211,
     17354,
     115,
     {{{okOr, skStar, 57, 6}, {okOr, skStar, 8, 6}, {okNot, skTriangle, 33, 100}}}},
    // circle with a triangular hole over a curved wedge
    {4,
     3,
     219,
     287,
     34561,
     119,
     {{{okOr, skCircle, 8, 75}, {okAnd, skTriangle, 7, 94}, {okXor, skCircle, 8, 9}}}},
    // the part of a star inside a cross, with a circle cut out
    {4,
     4,
     218,
     120,
     6018,
     58,
     {{{okOr, skStar, 9, -65}, {okAnd, skCross, 9, -89}, {okNot, skCircle, 9, -159}}}},
    // three triangles, two joined and one combined by exclusive or
    {4,
     5,
     327,
     244,
     25984,
     127,
     {{{okOr, skTriangle, 116, 48}, {okOr, skTriangle, 8, 48}, {okXor, skTriangle, 61, -5}}}},
    // three crosses combined by exclusive or
    {5,
     1,
     347,
     215,
     40000,
     404,
     {{{okOr, skCross, 141, 8}, {okXor, skCross, 7, 8}, {okXor, skCross, 74, 8}}}},
    // a triangle standing on its point
    {5,
     2,
     214,
     184,
     16990,
     44,
     {{{okOr, skSquare, 2, 6},
       {okNot, skTriangle, -96, -12},
       {okNot, skTriangle, 100, 3},
       {okNot, skSquare, -94, 174}}}},
    // three small squares and a star with a square hole
    {5,
     3,
     284,
     289,
     21674,
     91,
     {{{okOr, skSquare, 9, 81}, {okNot, skCross, 9, 81}, {okXor, skStar, 75, 0}}}},
    // crescent and star
    {5,
     4,
     418,
     217,
     28186,
     155,
     {{{okOr, skCircle, 7, 8}, {okNot, skCircle, 85, 11}, {okOr, skStar, 211, 7}}}},
    // narrow upright strip with a pointed top
    {5,
     5,
     75,
     282,
     11770,
     13,
     {{{okOr, skStar, -62, 1},
       {okOr, skSquare, -60, 76},
       {okNot, skSquare, -187, 76},
       {okNot, skSquare, 63, 76}}}},
}};

// True for task 1..5 and variant 1..5.
constexpr bool IsTargetIndex(int task, int variant) {
  return task >= 1 && task <= kTaskCount && variant >= 1 && variant <= kVariantCount;
}

// The index of a task and variant in TargetTable and HintTable, (task - 1) * 5 + variant - 1;
// throws std::out_of_range outside 1..5.
std::size_t TargetIndex(int task, int variant);

// The table entry of a task and variant; throws std::out_of_range outside 1..5.
const TargetPicture& TargetFor(int task, int variant);

// The resource name of a target: "TEST" followed by the task and variant digits, e.g. "TEST23".
// Throws std::out_of_range outside 1..5.
std::string TargetResourceName(int task, int variant);

}  // namespace figuron
