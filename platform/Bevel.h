#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// One 1-pixel bevel ring just inside `box`, as the class library's 3D frames draw it: `top_left`
// takes the top row without its last pixel and the left column without its last pixel;
// `bottom_right` takes the whole right column and the whole bottom row (so it owns the top-right
// and bottom-left corners). An empty box draws nothing.
void DrawBevelRing(QPainter& painter, const QRect& box, const QColor& top_left,
                   const QColor& bottom_right);
