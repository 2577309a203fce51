#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "controls/FocusCue.h"
#include "raster/Bitmap.h"
#include "raster/Canvas.h"

// The owner's drawing code: `sender` is the paint box, `canvas` draws into its off-screen buffer.
using TFFPaintEvent = std::function<void(QObject* sender, raster::Canvas& canvas)>;

// A paint box that never flickers: every paint fills the part to be painted of an off-screen
// buffer with the control's colour, lets the owner draw into the buffer, and copies that part onto
// the control in one opaque step. The background is never erased first, and the control is not in
// the Tab order unless its owner gives it a focus policy; with the focus it passes the keys it gets
// to its owner. The buffer is kept from paint to paint and shown as it is, so a paint allocates
// nothing and copies only the pixels it shows.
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

  // During a paint: the box of the buffer that will be shown (already in Color()); the owner may
  // draw only there. Outside a paint: the whole control.
  raster::Box PaintBox() const;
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
  // A key pressed while the control has the focus: arrows, Space, Enter, Return and Home, which
  // the control keeps for its owner; other keys go on to its parents.
  void KeyDown(int key, Qt::KeyboardModifiers modifiers);
  // The control got or lost the keyboard focus.
  void Enter();
  void Exit();
  // Whether the control now shows that it has the focus (see TFocusCue); the owner draws the frame
  // outside the control, whose pixels are the owner's picture alone.
  void FocusCueChanged(bool shown);
  // The pointer has left the control.
  void MouseLeave();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // Fills `box` of `buffer` with Color() and lets the owner draw, PaintBox() answering `box`
  // meanwhile: the same for a paint and for PaintInto. Exceptions of the handler pass through.
  void PaintPart(raster::Bitmap& buffer, raster::Box box);

  TFFPaintEvent on_paint_;
  raster::Pixel color_;
  // The off-screen buffer. Its pixels shown so far may carry an opaque top byte (0xffRRGGBB), which
  // Qt takes Format_RGB32 to have; a paint fills its part again before the owner draws.
  raster::Bitmap buffer_;
  std::optional<raster::Box> painting_;
  bool left_pressed_ = false;  // a left press started inside and has not been released yet
  TFocusCue focus_cue_;
  std::optional<ClickPlace> click_at_;
};
