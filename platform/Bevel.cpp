#include "platform/Bevel.h"

#include <QPainter>

void DrawBevelRing(QPainter& painter, const QRect& box, const QColor& top_left,
                   const QColor& bottom_right) {
  if (box.isEmpty()) return;
  const int l = box.left(), t = box.top(), r = box.right(), b = box.bottom();  // inclusive edges
  // Top row x = l..r-1 and left column y = t..b-1.
  painter.fillRect(QRect(QPoint(l, t), QPoint(r - 1, t)), top_left);
  painter.fillRect(QRect(QPoint(l, t), QPoint(l, b - 1)), top_left);
  // Right column y = t..b and bottom row x = l..r.
  painter.fillRect(QRect(QPoint(r, t), QPoint(r, b)), bottom_right);
  painter.fillRect(QRect(QPoint(l, b), QPoint(r, b)), bottom_right);
}
