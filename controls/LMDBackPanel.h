#pragma once

#include <QColor>
#include <QWidget>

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
  void UpdateOpacity();
  QColor color_;
  bool transparent_ = false;
  bool bevel_ = true;
};
