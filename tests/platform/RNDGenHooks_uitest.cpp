// The random generator's event sources: they time every mouse and key event and the 10 ms timer,
// let all input through to the widgets, and go away at shut-down.
#include "platform/RNDGenHooks.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <memory>
#include <stdexcept>
#include <thread>

#include "random/RNDGen.h"

namespace rndgen {
namespace {

// A snapshot of the last counter reading kept for each source. Tests take one before and one after
// an action: a field that differs means that source was sampled in between. The pool keeps
// recording readings while it is busy, so this check does not depend on the busy flag.
struct Readings {
  std::uint64_t mouse, keyboard, timer;
};

Readings CurrentReadings() {
  const TEntropyPool& pool = UnitPool();
  return {pool.PreviousReading(EntropySource::Mouse), pool.PreviousReading(EntropySource::Keyboard),
          pool.PreviousReading(EntropySource::Timer)};
}

// The application's children that can be the event sources: timers and plain filter objects
// (Qt adds input devices and the like on its own, so those are not counted).
int SourceLikeChildren() {
  int count = 0;
  for (const QObject* child : qApp->children()) {
    // A QObject subclass declared without Q_OBJECT reports QObject's own static meta object, and
    // that is how the filters are recognised. A filter class that gained the macro would drop out
    // of this count, and the "+ 3" check below would fail.
    if (qobject_cast<const QTimer*>(child) != nullptr ||
        child->metaObject() == &QObject::staticMetaObject)
      ++count;
  }
  return count;
}

class RNDGenHooksTest : public ::testing::Test {
 protected:
  // Counted before the test body runs, so that children the application already has cancel out in
  // TearDown.
  void SetUp() override { baseline_ = SourceLikeChildren(); }
  void TearDown() override {
    // Some tests have already shut down by themselves, so RNDGenShutdown must bear being called a
    // second time.
    RNDGenShutdown();
    EXPECT_EQ(SourceLikeChildren(), baseline_) << "shut-down leaves no filter or timer behind";
  }

  int baseline_ = 0;
};

TEST_F(RNDGenHooksTest, StartupSeedsInstallsAndClearsTheBusyFlag) {
  UnitPool().ResetPool();
  RNDGenStartup();
  EXPECT_TRUE(HooksInstalled());
  EXPECT_FALSE(PoolBusy());
  // A new pool holds only the fixed part of the seed. Equal tables would mean that start-up had
  // mixed in nothing else.
  TEntropyPool fixed_only;
  EXPECT_NE(UnitPool().State().S, fixed_only.State().S) << "the seed mixed in the system readings";

  const auto timers = qApp->findChildren<QTimer*>(Qt::FindDirectChildrenOnly);
  ASSERT_FALSE(timers.isEmpty());
  // Children are kept in the order they were added, so the last direct child timer is the one
  // start-up has just made.
  const QTimer* timer = timers.back();
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 10) << "the shortest interval of the desktop it was made for";
  EXPECT_EQ(timer->timerType(), Qt::CoarseTimer);

  RNDGenShutdown();
  EXPECT_FALSE(HooksInstalled());
  // The flag stays set after shut-down, so a late timing sample could record its reading but not
  // stir the pool.
  EXPECT_TRUE(PoolBusy());
}

TEST_F(RNDGenHooksTest, SamplesEachInputEventAsItsOwnSource) {
  RNDGenStartup();
  QWidget target;
  const QPointF at(5, 5);
  struct Case {
    const char* name;
    std::unique_ptr<QEvent> event;
    bool mouse, keyboard;
  };
  // Each event type has its own row because each reaches a filter under a different QEvent type; a
  // double-click, for one, is not a second press. The last row is the counter-check: an event that
  // is no input must change neither reading and leave the pool alone.
  Case cases[] = {
      {"press",
       std::make_unique<QMouseEvent>(QEvent::MouseButtonPress, at, at, Qt::LeftButton,
                                     Qt::LeftButton, Qt::NoModifier),
       true, false},
      {"release",
       std::make_unique<QMouseEvent>(QEvent::MouseButtonRelease, at, at, Qt::LeftButton,
                                     Qt::NoButton, Qt::NoModifier),
       true, false},
      {"move",
       std::make_unique<QMouseEvent>(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton,
                                     Qt::NoModifier),
       true, false},
      {"double-click",
       std::make_unique<QMouseEvent>(QEvent::MouseButtonDblClick, at, at, Qt::LeftButton,
                                     Qt::LeftButton, Qt::NoModifier),
       true, false},
      {"wheel",
       std::make_unique<QWheelEvent>(at, at, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                                     Qt::NoScrollPhase, false),
       true, false},
      {"key press", std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"),
       false, true},
      {"key release",
       std::make_unique<QKeyEvent>(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a"), false,
       true},
      {"not input", std::make_unique<QEvent>(QEvent::User), false, false},
  };
  for (Case& tc : cases) {
    const Readings before = CurrentReadings();
    // The index i moves on by one with each mixed byte, so a single sample shows here even if the
    // two readings happen to give an advance of zero.
    const std::uint8_t i = UnitPool().State().i;
    // sendEvent delivers at once without running the event loop. The 10 ms timer therefore cannot
    // fire between the two snapshots, and a change in i comes from this event alone.
    QCoreApplication::sendEvent(&target, tc.event.get());
    const Readings after = CurrentReadings();
    EXPECT_EQ(after.mouse != before.mouse, tc.mouse) << tc.name << ": mouse reading";
    EXPECT_EQ(after.keyboard != before.keyboard, tc.keyboard) << tc.name << ": keyboard reading";
    EXPECT_EQ(UnitPool().State().i != i, tc.mouse || tc.keyboard) << tc.name << ": pool stirred";
  }
}

TEST_F(RNDGenHooksTest, WidgetsStillGetEveryClickAndKey) {
  RNDGenStartup();
  QWidget window;
  window.resize(200, 100);
  auto* button = new QPushButton(QStringLiteral("Готово"), &window);
  button->setGeometry(0, 0, 100, 30);
  auto* edit = new QLineEdit(&window);
  edit->setGeometry(0, 40, 100, 30);
  window.show();
  int clicks = 0;
  QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });

  const Readings before = CurrentReadings();
  // Sends a press and a release. Had a filter swallowed either one, the button would not have
  // emitted clicked.
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(clicks, 1) << "the button saw press and release unchanged";
  EXPECT_NE(CurrentReadings().mouse, before.mouse);

  edit->setFocus();
  QTest::keyClicks(edit, QStringLiteral("abc"));
  EXPECT_EQ(edit->text(), QStringLiteral("abc")) << "every key reached the line edit";
  EXPECT_NE(CurrentReadings().keyboard, before.keyboard);
}

TEST_F(RNDGenHooksTest, TimerTicksUntilShutdown) {
  RNDGenStartup();
  const std::uint64_t started = CurrentReadings().timer;
  // qWait runs the event loop, without which no timer fires. 60 ms leaves room for several turns
  // of the coarse 10 ms timer, though one is enough to pass.
  QTest::qWait(60);
  EXPECT_NE(CurrentReadings().timer, started) << "the timer took samples";

  RNDGenShutdown();
  QWidget target;
  // Taken after shut-down and before the wait and the input, so a source that outlived shut-down
  // would change its own field.
  const Readings stopped = CurrentReadings();
  QTest::qWait(30);
  QTest::mouseClick(&target, Qt::LeftButton);
  QTest::keyClick(&target, Qt::Key_A);
  const Readings later = CurrentReadings();
  EXPECT_EQ(later.timer, stopped.timer) << "no timer after shut-down";
  EXPECT_EQ(later.mouse, stopped.mouse) << "no mouse filter after shut-down";
  EXPECT_EQ(later.keyboard, stopped.keyboard) << "no key filter after shut-down";
}

TEST_F(RNDGenHooksTest, InstallsOnceAndRemovesOnlyWhatIsInstalled) {
  EXPECT_FALSE(HooksInstalled());
  EXPECT_NO_THROW(RemoveEntropyHooks()) << "removing without hooks does nothing";
  InstallEntropyHooks();
  InstallEntropyHooks();
  // The number is exact: a second install that added its own set would give baseline_ + 6.
  EXPECT_EQ(SourceLikeChildren(), baseline_ + 3) << "two filters and a timer, once";
  RemoveEntropyHooks();
  EXPECT_FALSE(HooksInstalled());

  QWidget target;
  const Readings before = CurrentReadings();
  QTest::mouseClick(&target, Qt::LeftButton);
  EXPECT_EQ(CurrentReadings().mouse, before.mouse) << "a second install left a filter behind";
}

TEST_F(RNDGenHooksTest, RefusesToInstallOffTheUserInterfaceThread) {
  bool refused = false;
  std::thread worker([&refused] {
    try {
      // The exception has to be caught inside the thread, since one that leaves a thread's
      // function ends the whole program.
      InstallEntropyHooks();
    } catch (const std::logic_error&) {
      refused = true;
    }
  });
  // Joining first makes the worker's write to refused visible here.
  worker.join();
  EXPECT_TRUE(refused);
  EXPECT_FALSE(HooksInstalled());
}

}  // namespace
}  // namespace rndgen
