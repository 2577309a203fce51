#include "docs/DesignPoint.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <thread>

#include "objects/Exceptions.h"

// Each step multiplies in the 64-bit-significand format: 0.6 (as a double) times 5 must stay
// below 3, which rounding back to double would lose.
static_assert(std::numeric_limits<long double>::digits == 64,
              "the pointer walk needs the 80-bit extended format for its products");

TDesignPoint::TDesignPoint(QObject* owner) : TComponent(owner) {}

// The cast to quint16 comes first so that a negative value cannot spill sign bits into Top's half:
// -1 is stored as 0xFFFF.
void TDesignPoint::SetLeft(int left) {
  SetDesignInfo(qint32((quint32(DesignInfo()) & 0xFFFF0000u) | quint16(left)));
}

void TDesignPoint::SetTop(int top) {
  SetDesignInfo(qint32((quint32(DesignInfo()) & 0x0000FFFFu) | (quint32(quint16(top)) << 16)));
}

void TDesignPoint::DefineProperties(TFiler& filer) { TPersistent::DefineProperties(filer); }

namespace Pointer {

namespace {

TPointerDevice* device = nullptr;

void SleepFor(quint32 ms) {
  if (ms == 0)
    std::this_thread::yield();
  else
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

TSleeper& CurrentSleeper() {
  static TSleeper sleeper = &SleepFor;
  return sleeper;
}

}  // namespace

TPointerDevice* SetDevice(TPointerDevice* new_device) { return std::exchange(device, new_device); }

TPointerDevice* Device() { return device; }

QPoint Pos() {
  if (!device) throw Exception(QStringLiteral("No mouse pointer."));
  return device->Pos();
}

// An empty function puts SleepFor back, so Sleep can call the stored sleeper unchecked.
TSleeper SetSleeper(TSleeper sleeper) {
  return std::exchange(CurrentSleeper(), sleeper ? std::move(sleeper) : TSleeper(&SleepFor));
}

void Sleep(quint32 ms) { CurrentSleeper()(ms); }

namespace {

// A walk from a start to a target: Count steps, step k (Count … 1) at the target plus k times the
// unit vector towards the start.
class Walk {
 public:
  Walk(const QPoint& from, const QPoint& to) : to_(to) {
    const qint64 dx = qint64(from.x()) - to.x();
    const qint64 dy = qint64(from.y()) - to.y();
    const double d = std::sqrt(double(dx * dx + dy * dy));
    if (d == 0) return;
    ux_ = double(dx) / d;
    uy_ = double(dy) / d;
    count_ = qint64(d);
  }
  qint64 Count() const { return count_; }
  // From (0, 0) to (3, 4) the unit vector is (-0.6, -0.8) and Count is 5; step 5 gives (1, 0),
  // because 0.6 * 5 stays just below 3 and is cut to 2.
  QPoint At(qint64 k) const {
    const long double kx = static_cast<long double>(k) * ux_;
    const long double ky = static_cast<long double>(k) * uy_;
    return QPoint(int(to_.x() + qint64(std::trunc(kx))), int(to_.y() + qint64(std::trunc(ky))));
  }

 private:
  QPoint to_;
  double ux_ = 0, uy_ = 0;
  qint64 count_ = 0;
};

}  // namespace

std::vector<QPoint> WalkPositions(const QPoint& from, const QPoint& to) {
  const Walk walk(from, to);
  std::vector<QPoint> positions;
  for (qint64 k = walk.Count(); k >= 1; --k) positions.push_back(walk.At(k));
  return positions;
}

}  // namespace Pointer

void MovePointerTo(int x, int y, quint32 sleep_ms) {
  const Pointer::Walk walk(Pointer::Pos(), QPoint(x, y));
  TPointerDevice* device = Pointer::Device();
  // The pause after step s lasts until s pauses after the first step, so the time a step takes
  // (the pointer moved, the windows following it) comes out of its pause instead of adding to
  // it. A pause is never longer than the walk's own.
  using Clock = std::chrono::steady_clock;
  std::optional<Clock::time_point> first;
  for (qint64 k = walk.Count(), step = 1; k >= 1; --k, ++step) {
    if (!device->Moves()) {
      const qint64 rest = std::min<qint64>(k * qint64(sleep_ms), UINT32_MAX);
      device->ShowWalk(device->Pos(), walk.At(1), quint32(rest));
      return;
    }
    device->SetPos(walk.At(k));
    const Clock::time_point now = Clock::now();
    if (!first) first = now;
    const double left =
        double(step) * sleep_ms - std::chrono::duration<double, std::milli>(now - *first).count();
    Pointer::Sleep(quint32(std::clamp(std::round(left), 0.0, double(sleep_ms))));
  }
}
