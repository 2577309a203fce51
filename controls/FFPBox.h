#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "raster/Bitmap.h"
#include "raster/Canvas.h"

// The owner's drawing code: `sender` is the paint box, `canvas` draws into its off-screen buffer.
using TFFPaintEvent = std::function<void(QObject* sender, raster::Canvas& canvas)>;

// A paint box that never flickers: every paint draws into an off-screen buffer in the control's
// colour, lets the owner draw into it, and copies the whole buffer onto the control in one opaque
// step. The background is never erased first, and the control is not in the Tab order.
class TFlickerFreePaintBox : public QWidget {
  Q_OBJECT

 public:
  explicit TFlickerFreePaintBox(QWidget* parent = nullptr);

  void SetOnPaint(TFFPaintEvent handler) { on_paint_ = std::move(handler); }
  const TFFPaintEvent& OnPaint() const { return on_paint_; }

  // The buffer's starting colour (the class library's default: button face).
  raster::Pixel Color() const { return color_; }
  void SetColor(raster::Pixel color);

  // The paint without a screen: `buffer` becomes width() x height() in Color(), and the handler,
  // when there is one, draws into it. Exceptions of the handler pass through.
  void PaintInto(raster::Bitmap& buffer);

  // While Click is handled: where its release happened, in the control's coordinates and as the
  // window system reported it on the screen. Otherwise none.
  struct ClickPlace {
    QPoint pos, screen_pos;
  };
  std::optional<ClickPlace> ClickAt() const { return click_at_; }

 Q_SIGNALS:
  // A left press followed by a left release inside the control.
  void Click();
  // Every pointer move over the control, with or without a button held; x and y in the control's
  // coordinates.
  void MouseMove(Qt::KeyboardModifiers modifiers, int x, int y);
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
  void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
  // The pointer has left the control.
  void MouseLeave();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  TFFPaintEvent on_paint_;
  raster::Pixel color_;
  bool left_pressed_ = false;  // a left press started inside and has not been released yet
  std::optional<ClickPlace> click_at_;
};
