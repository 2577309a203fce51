// The real main window, headless, under a long session of random pupil actions: choosing shapes
// and operations on their buttons, moving and clicking inside and outside the working area,
// "Очистить", starting series, "Готово", hints, solving tasks, the sound switch and clock ticks,
// every dialog closed in one of a pupil's ways. After every action the picture, what the working
// area shows, the selections, the counters and the task statuses must agree with a model of what
// happened, and memory must not grow. A three-hour session keeps the red lamp and counts minutes
// past 99.
#include <gtest/gtest.h>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <array>
#include <cstdio>
#include <fstream>
#include <optional>
#include <random>
#include <string>

#include "app/Unit1.h"
#include "controls/FFPBox.h"
#include "controls/Image.h"
#include "controls/LMDBackPanel.h"
#include "controls/LMDMMButton.h"
#include "controls/LMDProgress.h"
#include "controls/Label.h"
#include "controls/Panel.h"
#include "controls/SpeedButton.h"
#include "dialogs/CoreTexts.h"
#include "logic/Colors.h"
#include "logic/OperationKind.h"
#include "logic/Score.h"
#include "logic/Shapes.h"
#include "logic/Signature.h"
#include "logic/TargetTable.h"
#include "logic/Targets.h"
#include "platform/Cursor.h"
#include "platform/Sound.h"
#include "support/CountingSoundPlayer.h"
#include "support/Pupil.h"
#include "support/TrainerFixture.h"

namespace {

using figuron::kBlack;
using figuron::kShapeBlue;

// Sanitizers make every pixel loop many times slower; the session is shorter there.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kActions = 10000;
#else
constexpr int kActions = 100000;
#endif
constexpr int kWarmUp = kActions / 10;
constexpr long long kAllowedGrowthKiB = 8 * 1024;
// Under AddressSanitizer freed memory waits in a quarantine of 256 MiB, which fills at the pace of
// the session's allocations, so the resident set grows whatever the program keeps; there
// LeakSanitizer judges the memory at exit instead.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRssMeansMemory = false;
#else
constexpr bool kRssMeansMemory = true;
#endif

// The resident set of this process, from /proc/self/status.
long long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stoll(line.substr(6));
  return -1;
}

// Closes every modal dialog as soon as it shows, by its button, Enter, Escape or its close box,
// as the test's generator picks, and remembers each dialog's caption and text.
class DialogCloser {
 public:
  enum Way { kButton, kEnter, kEscape, kCloseBox, kWayCount };
  static constexpr const char* kWayNames[] = {"button", "Enter", "Escape", "close box"};

  explicit DialogCloser(std::mt19937& random) : random_(random) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(0);
  }

  QStringList TakeSeen() { return std::exchange(seen_, {}); }
  const std::array<int, kWayCount>& Ways() const { return ways_; }

 private:
  void Poll() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (busy_ || dialog == nullptr || !dialog->isVisible()) return;
    busy_ = true;
    // "caption|text", the text from the trainer's labels.
    QStringList captions{dialog->windowTitle()};
    for (const TCustomLabel* label : dialog->findChildren<TCustomLabel*>())
      captions << label->Caption();
    seen_ << captions.join(QLatin1Char('|'));
    const int way = std::uniform_int_distribution<int>(0, kWayCount - 1)(random_);
    ++ways_[way];
    TLMDMMButton* button = dialog->findChild<TLMDMMButton*>();
    if (way == kButton && button != nullptr && button->isVisible()) {
      QTest::mouseClick(button, Qt::LeftButton);
    } else if (way == kEnter) {
      QTest::keyClick(dialog, Qt::Key_Return);
    } else if (way == kEscape) {
      QTest::keyClick(dialog, Qt::Key_Escape);
    } else {
      dialog->close();
    }
    if (dialog->isVisible()) {
      ADD_FAILURE() << seen_.back().toStdString() << " stayed open after " << kWayNames[way];
      dialog->reject();
    }
    busy_ = false;
  }

  std::mt19937& random_;
  QTimer timer_;
  QStringList seen_;
  std::array<int, kWayCount> ways_{};
  bool busy_ = false;
};

enum Action {
  aOperation,     // press one of the four operation buttons
  aShape,         // press one of the five shape buttons
  aMoveInside,    // the pointer moves over the working area
  aMoveOutside,   // the pointer moves elsewhere, sometimes just past the area's edge
  aOutlineWatch,  // a tick of the outline watch
  aClickInside,   // a click on the working area
  aClickOutside,  // a click beside the working area, on panels and the meter
  aClear,         // "Очистить"
  aStart,         // "Начать игру" (hidden during a series: the click meets the thumbnail)
  aReady,         // "Готово" on whatever the picture is (hidden in free mode)
  aHint,          // "Подсказка" (disabled in free mode)
  aSolve,         // clear, stamp the current target as its hint says, then "Готово"
  aSound,         // the sound switch of the menu
  aExerciseTick,  // a tick of the exercise clock while it runs
  aSessionTick,   // a tick of the session clock
  kActionCount
};
constexpr const char* kActionNames[] = {
    "operation",    "shape",         "move inside", "move outside",  "outline watch",
    "click inside", "click outside", "clear",       "start",         "ready",
    "hint",         "solve",         "sound",       "exercise tick", "session tick"};
// How often each action comes, out of the sum: a series starts about every 30 actions of free mode
// and a task is solved about every 90 actions of a series, so that some hundred series run to
// their end.
constexpr int kWeights[kActionCount] = {14, 14, 10, 5, 5, 10, 4, 2, 3, 3, 2, 1, 1, 6, 6};

// What the window should be in after the actions so far.
struct Model {
  int operation = figuron::okOr;
  int shape = figuron::skNone;
  bool series = false;
  // The series' rules as the window's own counters, statuses and clock must follow them; its
  // variants are the ones the window drew.
  figuron::TSeries rules;
  bool clock_running = false;
  int session_seconds = 0;
  bool outline_hidden = true;  // the window's flag
  bool outline_shown = false;  // an outline is part of the display
  bool cursor_inside = false;
  bool sound = true;
  int sounds = 0;  // verdicts given with the sound on
  int series_completed = 0;
};

class SoakTest : public TrainerFixture {
 protected:
  void SetUp() override {
    SetSoundPlayer(&player);
    TrainerFixture::SetUp();
    // The clocks tick only when the test says so; a timer far off still tells whether it runs.
    for (QTimer* timer : {form->Timer1, form->Timer2, form->Timer3})
      timer->setInterval(24 * 3600 * 1000);
    model.rules = figuron::TSeries([this](int) { return form->Series.VariantNumber() - 1; });
    // The seconds the exercise clock counted from the window's creation to the first free mode.
    for (int second = 0; second < form->Series.ExerciseSeconds(); ++second) model.rules.Tick();
    model.session_seconds = form->SessionSeconds;
    // From now on: the splash of the start-up closes by itself and is the fixture's business.
    closer.emplace(random);
    // The pupil's hands are the test's, which follow each press and click in the model.
    pupil.emplace(*form);
    pupil->press_operation = [this](int kind) { PressOperation(kind); };
    pupil->press_shape = [this](int kind) { PressShape(kind); };
    pupil->click_area = [this](int x, int y) { ClickInside(x, y); };
  }
  void TearDown() override {
    pupil.reset();
    TrainerFixture::TearDown();
    SetSoundPlayer(nullptr);
  }

  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

  TSpeedButton* OperationButton(int kind) const { return form->OperationButtons()[kind - 1]; }
  TSpeedButton* ShapeButton(int kind) const { return form->ShapeButtons()[kind - 1]; }

  // A click with the pointer on `control` at `at` (its middle by default): it reaches whatever
  // is shown there, which for a hidden control is what lies under it. The cursor leaves the
  // working area.
  void Press(QWidget* control, QPoint at = QPoint(-1, -1)) {
    if (at.x() < 0) at = control->rect().center();
    const QPoint global = control->mapToGlobal(at);
    SetCursorPosOverride(global);
    LeaveArea();
    QWidget* shown = form->childAt(form->mapFromGlobal(global));
    ASSERT_NE(shown, nullptr);
    // The hand moves there first, so the working area sees the pointer leave.
    QTest::mouseMove(shown, shown->mapFromGlobal(global));
    QTest::mouseClick(shown, Qt::LeftButton, {}, shown->mapFromGlobal(global));
  }

  void PressOperation(int kind) {
    Press(OperationButton(kind));
    model.operation = model.operation == kind ? figuron::okNone : kind;
  }
  void PressShape(int kind) {
    Press(ShapeButton(kind));
    model.shape = model.shape == kind ? figuron::skNone : kind;
  }

  // One pointer move over the area; from a neighbouring pixel first if the pointer is there
  // already, since a move to the same place delivers nothing.
  // The pointer goes from the working area to another control: the area's leave event takes the
  // outline away at once.
  void LeaveArea() {
    if (model.cursor_inside) {
      model.outline_hidden = true;
      model.outline_shown = false;
    }
    model.cursor_inside = false;
  }

  void MoveInside(int x, int y) {
    const QPoint at(x, y);
    TFlickerFreePaintBox* const box = form->FlickerFreePaintBox1;
    SetCursorPosOverride(box->mapToGlobal(at));
    if (QCursor::pos() == box->mapToGlobal(at)) QTest::mouseMove(box, at + QPoint(1, 0));
    QTest::mouseMove(box, at);
    model.cursor_inside = true;
    model.outline_hidden = false;
    model.outline_shown = model.shape != figuron::skNone;
  }

  void ClickInside(int x, int y) {
    MoveInside(x, y);
    QTest::mouseClick(form->FlickerFreePaintBox1, Qt::LeftButton, {}, QPoint(x, y));
    if (model.shape != figuron::skNone && model.operation != figuron::okNone) {
      model.operation = figuron::okNone;
      model.shape = figuron::skNone;
      model.outline_shown = false;
    }
  }

  // Somewhere that is not the working area: the area's frame just past its edges, the panels
  // around it, the right-hand panel's background and the meter.
  std::pair<QWidget*, QPoint> Elsewhere() {
    switch (Uniform(0, 4)) {
      case 0:  // x = 501 of the area
        return {form->Panel2, QPoint(3 + figuron::kWorkAreaWidth, Uniform(3, 436))};
      case 1:  // y = 434 of the area
        return {form->Panel2, QPoint(Uniform(3, 503), 3 + figuron::kWorkAreaHeight)};
      case 2:
        return {form->Panel1, QPoint(Uniform(1, 8), Uniform(1, 458))};
      case 3:
        return {form->LMDBackPanel1, QPoint(Uniform(20, 140), Uniform(110, 130))};
      default:
        return {form->LMDProgress1, QPoint(Uniform(0, 614), Uniform(0, 39))};
    }
  }

  void EnteredFreeMode() {
    model.series = false;
    model.clock_running = false;
    ++model.series_completed;
  }
  void PictureCleared() {
    model.operation = figuron::okOr;
    model.shape = figuron::skNone;
    model.outline_shown = false;
    picture.Fill(kBlack);
  }

  // "Готово" in a series; returns whether the picture was accepted.
  bool Ready() {
    model.rules.SetTargetSignature(form->Series.TargetSignature());
    const figuron::ShapeSignature shown = figuron::ComputeShapeSignature(form->WorkArea.Picture());
    Press(form->LMDMMButton3);
    if (model.sound) ++model.sounds;
    const QStringList seen = closer->TakeSeen();
    const figuron::CheckOutcome outcome = model.rules.Check(shown);
    if (outcome == figuron::CheckOutcome::kFailed) {
      EXPECT_EQ(seen, QStringList{"Попробуй еще!|Рисунок существенно\nотличается от образца."});
      return false;
    }
    const QString success = QStringLiteral("Успех!|Рисунок получился!");
    model.rules.Advance();
    PictureCleared();
    if (outcome == figuron::CheckOutcome::kNextTask) {
      model.rules.BeginTask();
      EXPECT_EQ(seen, QStringList{success});
      return true;
    }
    // The fifth task: the score, then free mode (whose help page may follow).
    EXPECT_EQ(seen.mid(0, 2),
              (QStringList{success, "Победа!|Поздравляем с успехом!\nВаши очки: " +
                                        QString::number(model.rules.Score()) + "."}));
    EnteredFreeMode();
    return true;
  }

  // Builds the current target as its hint says, with the buttons and clicks on the area, after
  // "Очистить"; then presses "Готово", which must accept it.
  void Solve() {
    Press(form->LMDMMButton2);
    PictureCleared();
    pupil->BuildCurrentTarget();
    const int task = model.rules.TaskNumber();
    EXPECT_TRUE(Ready()) << "task " << task << " variant " << form->Series.VariantNumber()
                         << " built from its hint was refused";
  }

  void Perform(Action action) {
    const bool picture_may_change = action == aClickInside || action == aSolve;
    switch (action) {
      case aOperation:
        PressOperation(Uniform(1, 4));
        break;
      case aShape:
        PressShape(Uniform(1, 5));
        break;
      case aMoveInside:
        MoveInside(Uniform(0, figuron::kWorkAreaWidth - 1),
                   Uniform(0, figuron::kWorkAreaHeight - 1));
        break;
      case aMoveOutside: {
        const auto [control, at] = Elsewhere();
        SetCursorPosOverride(control->mapToGlobal(at));
        QTest::mouseMove(control, at);
        LeaveArea();
        break;
      }
      case aOutlineWatch:
        form->Timer2Timer();
        if (!model.outline_hidden && !model.cursor_inside) {
          model.outline_hidden = true;
          model.outline_shown = false;
        }
        break;
      case aClickInside:
        ClickInside(Uniform(0, figuron::kWorkAreaWidth - 1),
                    Uniform(0, figuron::kWorkAreaHeight - 1));
        break;
      case aClickOutside: {
        const auto [control, at] = Elsewhere();
        Press(control, at);
        break;
      }
      case aClear:
        Press(form->LMDMMButton2);
        PictureCleared();
        break;
      case aStart:
        Press(form->LMDMMButton4);
        if (model.series) break;  // the thumbnail took the button's place
        model.series = true;
        model.rules.Start();
        model.rules.BeginTask();
        model.clock_running = true;
        PictureCleared();
        break;
      case aReady:
        if (model.series)
          Ready();
        else
          Press(form->LMDMMButton3);  // hidden: the click meets the panel behind it
        break;
      case aHint:
        Press(form->LMDMMButton1);
        if (model.series) {
          model.rules.CountHint();
          const QStringList seen = closer->TakeSeen();
          EXPECT_TRUE(seen.size() == 1 && seen[0].startsWith("Подсказка|"))
              << seen.join(", ").toStdString();
        }
        break;
      case aSolve:
        if (model.series) Solve();
        break;
      case aSound:
        form->N10->trigger();
        model.sound = !model.sound;
        break;
      case aExerciseTick:
        if (model.clock_running) {
          form->Timer1Timer();
          model.rules.Tick();
        }
        break;
      case aSessionTick:
        form->Timer3Timer();
        ++model.session_seconds;
        break;
      case kActionCount:
        break;
    }
    if (picture_may_change)
      picture = form->WorkArea.Picture();
    else if (!(form->WorkArea.Picture() == picture))
      ADD_FAILURE() << "the picture changed";
  }

  // Everything that must hold after any action; "" when it does.
  std::string Inconsistency() {
    // The picture: blue on black only. Scanned again whenever it changed.
    if (!(form->WorkArea.Picture() == checked_picture)) {
      checked_picture = form->WorkArea.Picture();
      ++picture_scans;
      const raster::Pixel* pixels = checked_picture.Data();
      const long long count =
          static_cast<long long>(checked_picture.Width()) * checked_picture.Height();
      for (long long i = 0; i < count; ++i)
        if (pixels[i] != kBlack && pixels[i] != kShapeBlue)
          return "picture pixel (" + std::to_string(i % checked_picture.Width()) + ", " +
                 std::to_string(i / checked_picture.Width()) + ") is " + std::to_string(pixels[i]);
    }
    // The working area: surface, blue, outline; in a series also overlay and overlay + blue. A
    // paint depends on the display and the surface colour alone, so the area is painted and
    // scanned again whenever the display changed.
    if (form->FlickerFreePaintBox1->Color() != figuron::kSurface) return "the surface changed";
    if (!(form->WorkArea.Display() == checked_display)) {
      checked_display = form->WorkArea.Display();
      ++area_paints;
      form->FlickerFreePaintBox1->PaintInto(area);
      constexpr raster::Pixel kOverlayBlue = figuron::kOverlay | kShapeBlue;
      area_outline = area_overlay = 0;
      const raster::Pixel* pixels = area.Data();
      const long long count = static_cast<long long>(area.Width()) * area.Height();
      for (long long i = 0; i < count; ++i) {
        const raster::Pixel p = pixels[i];
        if (p == figuron::kSurface || p == kShapeBlue) continue;
        if (p == figuron::kOutline) {
          ++area_outline;
        } else if (p == figuron::kOverlay || p == kOverlayBlue) {
          ++area_overlay;
        } else {
          return "area pixel (" + std::to_string(i % area.Width()) + ", " +
                 std::to_string(i / area.Width()) + ") is " + std::to_string(p);
        }
      }
    }
    if ((area_outline > 0) != model.outline_shown)
      return model.outline_shown ? "the outline is missing" : "an outline is left over";
    if ((area_overlay > 0) != model.series)
      return model.series ? "the target is not shown" : "a target shows in free mode";

    const auto expect = [](const char* what, long long actual, long long expected) {
      return actual == expected ? std::string()
                                : std::string(what) + " is " + std::to_string(actual) +
                                      ", expected " + std::to_string(expected);
    };
    std::string error;
    for (const std::string& e : {
             expect("the operation", form->SelectedOperation(), model.operation),
             expect("the shape", form->SelectedShape(), model.shape),
             expect("the series flag", form->ExerciseRunning(), model.series),
             expect("TaskNumber", form->Series.TaskNumber(), model.rules.TaskNumber()),
             expect("FailCount", form->Series.FailCount(), model.rules.FailCount()),
             expect("HintCount", form->Series.HintCount(), model.rules.HintCount()),
             expect("ExerciseSeconds", form->Series.ExerciseSeconds(),
                    model.rules.ExerciseSeconds()),
             expect("SessionSeconds", form->SessionSeconds, model.session_seconds),
             expect("the exercise clock running", form->Timer1->isActive(), model.clock_running),
             expect("OutlineHidden", form->WorkArea.OutlineHidden(), model.outline_hidden),
             expect("the sound switch", form->N10->isChecked(), model.sound),
             expect("the sounds played", player.started, model.sounds),
             expect("the meter", form->LMDProgress1->Value(), model.series ? 5 : 0),
             expect("\"Готово\" shown", form->LMDMMButton3->isVisible(), model.series),
             expect("\"Начать игру\" shown", form->LMDMMButton4->isVisible(), !model.series),
         })
      if (error.empty()) error = e;
    for (int task = 1; task <= 5 && error.empty(); ++task)
      error = expect(("status of task " + std::to_string(task)).c_str(),
                     form->Series.TaskStatuses()[task], model.rules.TaskStatuses()[task]);
    if (error.empty() && form->LMDSimpleLabel1->Caption().toStdString() !=
                             figuron::TimeText(form->Series.ExerciseSeconds()))
      error = "the clock shows " + form->LMDSimpleLabel1->Caption().toStdString();
    if (error.empty() && form->N10->text() != (model.sound ? QStringLiteral("Звук включен")
                                                           : QStringLiteral("Звук выключен")))
      error = "the sound switch reads " + form->N10->text().toStdString();
    return error;
  }

  CountingSoundPlayer player;
  std::mt19937 random{20240611};
  std::optional<DialogCloser> closer;
  std::optional<testsupport::Pupil> pupil;
  Model model;
  raster::Bitmap picture{figuron::kWorkAreaWidth, figuron::kWorkAreaHeight};
  // What was checked last, and how often the checks had to scan.
  raster::Bitmap checked_picture, checked_display, area;
  long long area_outline = 0, area_overlay = 0;
  int picture_scans = 0, area_paints = 0;
};

TEST_F(SoakTest, ARandomSessionKeepsPictureAreaCountersAndMemoryInOrder) {
  ASSERT_EQ(Inconsistency(), "") << "after start-up";
  std::discrete_distribution<int> pick(std::begin(kWeights), std::end(kWeights));
  std::array<long long, kActionCount> counts{};
  std::array<Action, 8> recent{};
  const long long rss_start = ResidentKiB();
  long long rss_warm = 0;
  QElapsedTimer clock;
  clock.start();
  for (int step = 1; step <= kActions; ++step) {
    const auto action = static_cast<Action>(pick(random));
    recent[step % recent.size()] = action;
    ++counts[action];
    Perform(action);
    const std::string error = Inconsistency();
    if (!error.empty() || HasFailure()) {
      std::string history;
      for (std::size_t i = 1; i <= recent.size(); ++i)
        history += std::string(" ") + kActionNames[recent[(step + i) % recent.size()]];
      FAIL() << "after action " << step << " (" << kActionNames[action] << "): " << error
             << "\nlast actions:" << history;
    }
    if (step == kWarmUp) rss_warm = ResidentKiB();
  }
  const double seconds = clock.elapsed() / 1000.0;
  const long long rss_end = ResidentKiB();

  std::printf(
      "soak: %d actions in %.1f s, %.0f actions/s; VmRSS %lld KiB at start, %lld after "
      "%d actions, %lld at the end; %d series completed, %d sounds\n",
      kActions, seconds, kActions / seconds, rss_start, rss_warm, kWarmUp, rss_end,
      model.series_completed, player.started);
  for (int a = 0; a < kActionCount; ++a) std::printf("  %-14s %lld\n", kActionNames[a], counts[a]);
  std::printf("  the picture scanned %d times, the area painted and scanned %d times\n",
              picture_scans, area_paints);
  for (int w = 0; w < DialogCloser::kWayCount; ++w)
    std::printf("  dialogs closed by %-9s %d\n", DialogCloser::kWayNames[w], closer->Ways()[w]);
  if (kRssMeansMemory)
    EXPECT_LT(rss_end - rss_warm, kAllowedGrowthKiB) << "memory grew after the warm-up";
  EXPECT_GT(model.series_completed, 0) << "no series was played to its end";
}

// Three hours of a series, the exercise and the session clock ticked once a second: the red lamp
// lights after 20 minutes and stays lit, and the exercise clock counts minutes past 99.
TEST_F(SoakTest, AThreeHourSessionKeepsTheRedLampAndCountsThreeDigitMinutes) {
  Press(form->LMDMMButton4);
  ASSERT_TRUE(form->ExerciseRunning());
  const int start = form->SessionSeconds;
  ASSERT_LT(start, 60);
  const auto lamps = [&] {
    const auto lamp = [&](TImage* image) {
      for (int index = figuron::liGreenOff; index <= figuron::liRedLit; ++index)
        if (image->Picture() == form->ImageList2.Image(index)) return index;
      return -1;
    };
    return std::array<int, 3>{lamp(form->Image6), lamp(form->Image3), lamp(form->Image5)};
  };
  using L = std::array<int, 3>;
  const L green{figuron::liGreenLit, figuron::liYellowOff, figuron::liRedOff};
  const L yellow{figuron::liGreenOff, figuron::liYellowLit, figuron::liRedOff};
  const L red{figuron::liGreenOff, figuron::liYellowOff, figuron::liRedLit};
  for (int tick = 1; tick <= 3 * 3600; ++tick) {
    form->Timer3Timer();
    form->Timer1Timer();
    const int session = start + tick;
    if (session > 1200) {
      ASSERT_EQ(lamps(), red) << "after " << session << " s";
    } else if (session == 900) {
      EXPECT_EQ(lamps(), green) << "at 15:00";
    } else if (session == 901) {
      EXPECT_EQ(lamps(), yellow) << "at 15:01";
    } else if (session == 1200) {
      EXPECT_EQ(lamps(), yellow) << "at 20:00";
    }
    if (tick == 5999 || tick == 6000) {
      EXPECT_EQ(form->LMDSimpleLabel1->Caption(), tick == 5999 ? "99:59" : "100:00");
    }
  }
  EXPECT_EQ(form->Series.ExerciseSeconds(), 3 * 3600);
  EXPECT_EQ(form->LMDSimpleLabel1->Caption(), QStringLiteral("180:00"));
  for (TImage* lamp : {form->Image6, form->Image3, form->Image5})
    EXPECT_EQ(lamp->Hint(), SessionTooltip(start + 3 * 3600));
  if (start == 0) {
    EXPECT_EQ(form->Image5->Hint(), QStringLiteral("Общее время - 180:00"));
  }
  EXPECT_TRUE(form->ExerciseRunning()) << "a long series is still a series";
}

}  // namespace
