#pragma once

#include <QColor>
#include <QWidget>

class QPainter;

// One 1-pixel bevel ring along the edge of `box`: the top row x = L..R-2 and the left column
// y = T..B-2 in `top_left`, then the bottom row x = L..R-1 and the right column y = T..B-1 in
// `bottom_right`, so the top-right and bottom-left corners take `bottom_right` as Windows edges do.
// An empty box draws nothing. Shared by the LMD panel and meter stand-ins.
void DrawBevelRing(QPainter& painter, const QRect& box, const QColor& top_left,
                   const QColor& bottom_right);

// A container panel: its colour as background (none when transparent, so whatever lies behind it
// in the parent shows through) and a custom bevel, one lowered line along its edge.
class TLMDBackPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TLMDBackPanel(QWidget* parent = nullptr);

  QColor Color() const { return color_; }
  void SetColor(const QColor& color);

  // A transparent panel paints no background, only its bevel.
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

  // The custom bevel: top and left in the button-shadow colour, bottom and right in the
  // button-highlight colour. On by default.
  bool Bevel() const { return bevel_; }
  void SetBevel(bool bevel);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor color_;
  bool transparent_ = false;
  bool bevel_ = true;
};
