/*
 * Checks the path a pointer walk takes, the time it needs and how a design point keeps and stores
 * its position. The walk tests compare computed positions with worked lists, then run whole walks
 * on test pointers. Pointer device and sleeper are shared state: each setter hands back the
 * previous one, which a test puts back once its walk is done. The design point tests cover the
 * packed position, the round trip through stored text and values that do not fit.
 */
#include "docs/DesignPoint.h"

#include <gtest/gtest.h>
#include <QObject>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "objects/Exceptions.h"
#include "objects/Filer.h"
#include "tests/docs/PointerRecording.h"

namespace {

using pointertest::RecordedWalk;
using pointertest::Text;

// A form that is a plain QObject, so a point can be read as part of a form without a window.
class TPointForm : public QObject, public TCustomForm {
  Q_OBJECT
  Q_INTERFACES(TCustomForm)
};

// ---- The walk ---------------------------------------------------------------------------------

TEST(PointerWalk, SetsTheWorkedPositions) {
  // The lists follow target + (start - target) / distance * k, with k counting down from the
  // distance to 1 and each offset cut towards zero. From 110 to 100, k runs from 10 to 1 and gives
  // 110 down to 101, never 100. In the 3-4-5 case k = 5 gives an x offset just under 3, cut to 2,
  // hence 102,104; k = 1 gives 0.6 and 0.8, both cut to 0, which is the target.
  struct Case {
    const char* name;
    QPoint from, to;
    const char* positions;
  } cases[] = {
      {"already there", {100, 100}, {100, 100}, ""},
      {"horizontal: ends one pixel short",
       {110, 100},
       {100, 100},
       "110,100 109,100 108,100 107,100 106,100 105,100 104,100 103,100 102,100 101,100"},
      {"3-4-5: the double nearest 0.6 times 5 stays below 3",
       {103, 104},
       {100, 100},
       "102,104 102,103 101,102 101,101 100,100"},
      {"vertical upwards: ends one pixel short",
       {100, 96},
       {100, 100},
       "100,96 100,97 100,98 100,99"},
      {"the mirrored 3-4-5: -2.99... is cut towards zero",
       {97, 96},
       {100, 100},
       "98,96 98,97 99,98 99,99 100,100"},
      {"less than a pixel: no step", {100, 100}, {100, 101}, "100,100"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Text(Pointer::WalkPositions(c.from, c.to)), c.positions) << c.name;
}

TEST(PointerWalk, ALongDiagonalFollowsTheLineAndEndsOnTheTarget) {
  const QPoint from(700, 600), to(400, 200);  // distance 500
  const std::vector<QPoint> walk = Pointer::WalkPositions(from, to);
  ASSERT_EQ(walk.size(), 500u);
  for (std::size_t i = 0; i < walk.size(); ++i) {
    // k is the distance left: 500 at i = 0 and 1 at i = 499. One pixel of the walk is 300/500 =
    // 0.6 in x and 400/500 = 0.8 in y. Cutting an offset to whole pixels changes it by less than
    // one, hence the tolerance of 1.0.
    const double k = 500.0 - double(i);
    EXPECT_LE(std::abs(walk[i].x() - (400 + 0.6 * k)), 1.0) << "step " << i;
    EXPECT_LE(std::abs(walk[i].y() - (200 + 0.8 * k)), 1.0) << "step " << i;
    if (i > 0) {
      EXPECT_LE(walk[i].x(), walk[i - 1].x()) << "step " << i;
      EXPECT_LE(walk[i].y(), walk[i - 1].y()) << "step " << i;
    }
  }
  EXPECT_EQ(walk.back(), to);
}

TEST(PointerWalk, MovesThePointerAndPausesAfterEachStep) {
  RecordedWalk recorded;
  recorded.Start({103, 104});
  MovePointerTo(100, 100, 7);
  EXPECT_EQ(Text(recorded.pointer.moves), "102,104 102,103 101,102 101,101 100,100");
  EXPECT_EQ(recorded.pauses, std::vector<quint32>(5, 7));

  recorded.Start({100, 100});
  MovePointerTo(100, 100, 7);
  EXPECT_TRUE(recorded.pointer.moves.empty());
  EXPECT_TRUE(recorded.pauses.empty()) << "no pause at zero distance";
}

// A pointer that the window system leaves where it was after the first warp, as Wayland and
// XWayland do: it shows the rest of the walk instead.
class StuckPointer : public pointertest::RecordingPointer {
 public:
  // True until the first warp is recorded, so a walk finds the pointer stuck after one step.
  bool Moves() const override { return moves.empty(); }
  void ShowWalk(const QPoint& from, const QPoint& to, quint32 ms) override {
    shown.push_back({from, to, ms});
    pos = to;
  }
  struct Shown {
    QPoint from, to;
    quint32 ms;
  };
  std::vector<Shown> shown;
};

TEST(PointerWalk, APointerThatDoesNotMoveGetsTheRestShownWithoutPauses) {
  StuckPointer stuck;
  stuck.pos = {700, 600};
  std::vector<quint32> pauses;
  TPointerDevice* previous = Pointer::SetDevice(&stuck);
  const Pointer::TSleeper sleeper = Pointer::SetSleeper([&](quint32 ms) { pauses.push_back(ms); });
  MovePointerTo(400, 200, 5);  // 500 steps
  // Both are restored before the checks: the sleeper refers to the local pauses, and a failing
  // ASSERT below leaves the test early.
  Pointer::SetSleeper(sleeper);
  Pointer::SetDevice(previous);

  // As in the 3-4-5 case, 0.6 times 500 falls just under 300, so the first warp already goes to x
  // = 699.
  EXPECT_EQ(Text(stuck.moves), "699,600") << "one warp, then no more";
  EXPECT_EQ(pauses, std::vector<quint32>{5}) << "the walk must not block for its whole time";
  ASSERT_EQ(stuck.shown.size(), 1u);
  EXPECT_EQ(stuck.shown[0].from, QPoint(699, 600)) << "from where the warp put it";
  EXPECT_EQ(stuck.shown[0].to, QPoint(400, 200)) << "where the walk would have ended";
  EXPECT_EQ(stuck.shown[0].ms, 499u * 5) << "the rest of the walk's time";
  EXPECT_EQ(stuck.pos, QPoint(400, 200));
}

TEST(PointerWalk, WithoutAPointerItSaysSo) {
  TPointerDevice* previous = Pointer::SetDevice(nullptr);
  try {
    MovePointerTo(1, 1, 0);
    ADD_FAILURE() << "nothing raised";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("No mouse pointer."));
  }
  Pointer::SetDevice(previous);
}

// A pointer each of whose moves costs the walking thread `work`, as a window system's round trip
// and the windows that follow the pointer do.
class SlowPointer : public pointertest::RecordingPointer {
 public:
  explicit SlowPointer(std::chrono::microseconds work) : work_(work) {}
  // The time is spent inside the step itself, so a walk can make up for it only by pausing less.
  void SetPos(const QPoint& to) override {
    std::this_thread::sleep_for(work_);
    RecordingPointer::SetPos(to);
  }

 private:
  std::chrono::microseconds work_;
};

TEST(PointerWalk, AWalkLastsItsPixelsTimesItsPauseWhateverAStepCosts) {
  // Real pauses against a steady clock, over whole walks of 40 pixels at 5 ms; the median of three
  // walks decides, so that a moment of load on the machine does not.
  using namespace std::chrono_literals;
  const Pointer::TSleeper sleeper = Pointer::SetSleeper(nullptr);
  // 40 steps of 2 ms cost 80 ms. Added to 200 ms of pauses they would make 280 ms, outside the
  // allowed 180 to 220, so the walk has to take a step's cost out of its pause.
  for (const std::chrono::microseconds work : {0us, 2000us}) {
    SlowPointer pointer(work);
    TPointerDevice* previous = Pointer::SetDevice(&pointer);
    std::vector<double> lasted;
    for (int walk = 0; walk < 3; ++walk) {
      // A horizontal walk stops one pixel short, at 101, so each round needs its start set again
      // to cover 40 pixels.
      pointer.pos = {140, 100};
      const auto start = std::chrono::steady_clock::now();
      MovePointerTo(100, 100, 5);
      lasted.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
              .count());
    }
    Pointer::SetDevice(previous);
    std::sort(lasted.begin(), lasted.end());
    EXPECT_NEAR(lasted[1], 40 * 5, 40 * 5 / 10.0)
        << "ms for 40 pixels at 5 ms, each step costing " << work.count() << " us";
  }
  Pointer::SetSleeper(sleeper);
}

// ---- The design point -------------------------------------------------------------------------

TEST(DesignPoint, LeftAndTopAreTheHalvesOfTheDesignPosition) {
  TDesignPoint point(nullptr);
  EXPECT_EQ(point.SleepPerPixel(), 5u);
  EXPECT_EQ(point.Left(), 0);
  EXPECT_EQ(point.Top(), 0);

  point.SetTop(300);
  point.SetLeft(-1);
  EXPECT_EQ(point.Left(), -1);
  EXPECT_EQ(point.Top(), 300);
  // Top is the high 16 bits and Left the low 16: -1 is stored as 0xFFFF and must not spill into
  // Top's 300.
  EXPECT_EQ(point.DesignInfo(), qint32((300u << 16) | 0xFFFFu));

  point.SetTop(-2);
  EXPECT_EQ(point.Left(), -1);
  EXPECT_EQ(point.Top(), -2);

  point.SetLeft(70000);  // 16 bits are kept: 70000 - 65536
  EXPECT_EQ(point.Left(), 4464);
  point.SetDesignInfo(qint32((7u << 16) | 9u));
  EXPECT_EQ(point.Left(), 9);
  EXPECT_EQ(point.Top(), 7);
}

TEST(DesignPoint, IsStoredWithItsPositionAndASpeedOtherThanFive) {
  // Left and Top are written even at 0, Top first. The speed is left out at 5, while 0 is a value
  // of its own and is written.
  struct Case {
    int left, top;
    quint32 sleep;
    const char* text;
  } cases[] = {
      {0, 0, 5, "object DesignPoint1: TDesignPoint\n  Top = 0\n  Left = 0\nend\n"},
      {-3, 40, 5, "object DesignPoint1: TDesignPoint\n  Top = 40\n  Left = -3\nend\n"},
      {8, 9, 0,
       "object DesignPoint1: TDesignPoint\n  Top = 9\n  Left = 8\n  SleepPerPixel = 0\nend\n"},
  };
  for (const Case& c : cases) {
    TDesignPoint point(nullptr);
    point.SetName(QStringLiteral("DesignPoint1"));
    point.SetLeft(c.left);
    point.SetTop(c.top);
    point.SetSleepPerPixel(c.sleep);
    const QByteArray text =
        Classes::ObjectResourceToText(Classes::WriteComponentRes(QStringLiteral("R"), &point));
    EXPECT_EQ(text.toStdString(), c.text);

    TDesignPoint back(nullptr);
    // 99 occurs in no case, so it shows whether reading touched the speed: without a stored value
    // 99 stays, and a stored 0 replaces it.
    back.SetSleepPerPixel(99);
    Classes::ReadComponentRes(Classes::ObjectTextToResource(text), &back);
    EXPECT_EQ(back.Left(), c.left) << c.text;
    EXPECT_EQ(back.Top(), c.top) << c.text;
    EXPECT_EQ(back.SleepPerPixel(), c.sleep == 5 ? 99u : c.sleep) << "5 is not written";
  }
}

TEST(DesignPoint, IsReadWithTheFormThatOwnsIt) {
  TPointForm form;
  form.setObjectName(QStringLiteral("Form1"));
  auto* point = new TDesignPoint(&form);
  point->SetName(QStringLiteral("DesignPoint1"));
  // The nested object is matched by name to the point the form already owns, so the values land in
  // that object, not in a new one.
  Classes::ReadComponentRes(Classes::ObjectTextToResource("object Form1: TPointForm\n"
                                                          "  object DesignPoint1: TDesignPoint\n"
                                                          "    Left = 12\n"
                                                          "    Top = -7\n"
                                                          "    SleepPerPixel = 1\n"
                                                          "  end\n"
                                                          "end\n"),
                            &form);
  EXPECT_EQ(point->Left(), 12);
  EXPECT_EQ(point->Top(), -7);
  EXPECT_EQ(point->SleepPerPixel(), 1u);
}

TEST(DesignPoint, BadStoredValuesAreReadErrors) {
  // A string where a number belongs, 4294967296 = 2^32, which is one more than 32 bits can hold,
  // and a negative value for the unsigned speed. Each stands on the second line of its text, the
  // line the message names.
  const char* cases[] = {
      "object TDesignPoint\n  Left = 'x'\nend\n",
      "object TDesignPoint\n  Top = 4294967296\nend\n",
      "object TDesignPoint\n  SleepPerPixel = -1\nend\n",
      "object TDesignPoint\n  SleepPerPixel = 4294967296\nend\n",
  };
  for (const char* text : cases) {
    TDesignPoint point(nullptr);
    try {
      Classes::ReadComponentRes(Classes::ObjectTextToResource(text), &point);
      ADD_FAILURE() << "nothing raised for " << text;
    } catch (const EReadError& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Invalid property value on line 2")) << text;
    }
  }
}

}  // namespace

#include "designpoint_test.moc"
