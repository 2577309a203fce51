#pragma once

#include <QPoint>
#include <QtGlobal>
#include <functional>
#include <vector>

#include "objects/Component.h"

// A point of a form that macro steps walk the mouse pointer to, and the pointer walk itself.

// A non-visual component whose only content is a point of its form (in the form's client pixels)
// and a walking speed. Left and Top are the two halves of the component's design position, so a
// form designer that places the component sets the point.
class TDesignPoint : public TComponent {
  Q_OBJECT
  Q_PROPERTY(int Top READ Top WRITE SetTop)
  Q_PROPERTY(int Left READ Left WRITE SetLeft)
  Q_PROPERTY(uint SleepPerPixel READ SleepPerPixel WRITE SetSleepPerPixel)
  Q_CLASSINFO("Default.SleepPerPixel", "5")

 public:
  Q_INVOKABLE explicit TDesignPoint(QObject* owner = nullptr);

  // The low half of the design position, sign-extended.
  qint16 Left() const { return qint16(quint32(DesignInfo()) & 0xFFFFu); }
  // The high half of the design position, sign-extended.
  qint16 Top() const { return qint16(quint32(DesignInfo()) >> 16); }
  // Each replaces its half (cut to 16 bits) and keeps the other.
  void SetLeft(int left);
  void SetTop(int top);
  // Milliseconds of pause after each one-pixel step of a walk to this point.
  quint32 SleepPerPixel() const { return sleep_per_pixel_; }
  void SetSleepPerPixel(quint32 ms) { sleep_per_pixel_ = ms; }

  // Left and Top are published, so the design position is not stored a second time.
  void DefineProperties(TFiler& filer) override;

 private:
  quint32 sleep_per_pixel_ = 5;
};

// The mouse pointer as the walks see it, in screen pixels. The widget side installs the window
// system's pointer; tests install a recording one.
class TPointerDevice {
 public:
  virtual ~TPointerDevice() = default;
  virtual QPoint Pos() const = 0;
  virtual void SetPos(const QPoint& pos) = 0;
  // False once setting the position is known not to move the pointer a person sees (the window
  // system refuses); a walk then hands its rest to ShowWalk instead of pausing step by step.
  virtual bool Moves() const { return true; }
  // Shows the pointer walking from `from` to `to` in about `ms` without blocking the caller; the
  // position is `to` at once.
  virtual void ShowWalk(const QPoint& from, const QPoint& to, quint32 ms) {
    Q_UNUSED(from);
    Q_UNUSED(ms);
    SetPos(to);
  }
  // Takes away at once what ShowWalk shows, also a walk still under way; the position is the
  // window system's pointer's again. For the end of a demonstration.
  virtual void EndShownWalk() {}
};

namespace Pointer {

// The device the walks use (none until one is installed); returns the one installed before.
TPointerDevice* SetDevice(TPointerDevice* device);
TPointerDevice* Device();
// The pointer's position; raises Exception "No mouse pointer." while no device is installed.
QPoint Pos();

// Blocks the calling thread for `ms` milliseconds (0 only yields the rest of the time slice).
// Replaceable so that tests need not wait; returns the sleeper installed before.
using TSleeper = std::function<void(quint32 ms)>;
TSleeper SetSleeper(TSleeper sleeper);
void Sleep(quint32 ms);

// The positions a walk from `from` to `to` sets, in order: for k = n … 1 (n the distance cut to
// an integer) the target plus k times the unit vector towards the start, each coordinate cut
// towards zero. Empty when the two are the same point. A walk that is not horizontal or vertical
// ends on the target; a straight one ends one pixel before it.
std::vector<QPoint> WalkPositions(const QPoint& from, const QPoint& to);

}  // namespace Pointer

// Walks the pointer from where it is to the screen point (x, y), one step every `sleep_ms`: after
// each step it pauses until the step's due time, at most `sleep_ms`; returns at once when the
// pointer is already there. A pointer that turns out not to move shows the rest of the walk,
// ending where the walk would, and the call returns without pausing.
void MovePointerTo(int x, int y, quint32 sleep_ms);
