// The working area's hot paths, measured on the real main window (offscreen): a mouse move
// (ComposeDisplay + DrawShapeOutline + one paint of the area into its buffer) in free mode and in
// an exercise, and one stamp click; each is reported against a plain memcpy of one frame.
#include <benchmark/benchmark.h>
#include <QApplication>

#include <cstring>
#include <iostream>
#include <map>
#include <vector>

#include "app/Application.h"
#include "app/Colors.h"
#include "app/Unit1.h"
#include "controls/FFPBox.h"
#include "controls/LMDMMButton.h"
#include "controls/SpeedButton.h"
#include "platform/Cursor.h"
#include "platform/Screen.h"
#include "raster/Canvas.h"

namespace {

TForm1* form = nullptr;

void BM_FrameMemcpy(benchmark::State& state) {
  std::vector<raster::Pixel> from(figuron::kWorkAreaWidth * figuron::kWorkAreaHeight, 0x0000FF);
  std::vector<raster::Pixel> to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * sizeof(raster::Pixel));
    benchmark::DoNotOptimize(to.data());
    benchmark::ClobberMemory();
  }
}

void MouseMovePath(benchmark::State& state, bool exercise) {
  form->LMDMMButton1->setEnabled(exercise);
  // A busy picture and, in an exercise, a target in the overlay.
  form->PictureBitmap.Fill(figuron::kBlack);
  {
    raster::Canvas picture(form->PictureBitmap);
    picture.SetPenColor(figuron::kShapeBlue);
    picture.SetBrushColor(figuron::kShapeBlue);
    picture.Ellipse(50, 50, 350, 300);
  }
  form->TargetOverlay.Fill(figuron::kBlack);
  {
    raster::Canvas overlay(form->TargetOverlay);
    overlay.SetPenColor(figuron::kOverlay);
    overlay.SetBrushColor(figuron::kOverlay);
    overlay.Rectangle(150, 100, 400, 350);
  }
  form->SpeedButton8->SetDown(true);  // the star has the longest outline
  raster::Bitmap buffer;
  int x = 100;
  for (auto _ : state) {
    form->FlickerFreePaintBox1MouseMove({}, x, 217);
    form->FlickerFreePaintBox1->PaintInto(buffer);
    benchmark::DoNotOptimize(buffer.Data());
    x = x == 400 ? 100 : x + 1;
  }
  form->LMDMMButton1->setEnabled(false);
}

void BM_MouseMoveFreeMode(benchmark::State& state) { MouseMovePath(state, false); }
void BM_MouseMoveExercise(benchmark::State& state) { MouseMovePath(state, true); }

void BM_StampClick(benchmark::State& state) {
  SetCursorPosOverride(form->FlickerFreePaintBox1->mapToGlobal(QPoint(250, 217)));
  for (auto _ : state) {
    form->SpeedButton9->SetDown(true);  // XOR keeps the picture from saturating
    form->SpeedButton5->SetDown(true);
    form->FlickerFreePaintBox1Click();
    benchmark::DoNotOptimize(form->PictureBitmap.Data());
  }
  SetCursorPosOverride(std::nullopt);
}

BENCHMARK(BM_FrameMemcpy);
BENCHMARK(BM_MouseMoveFreeMode);
BENCHMARK(BM_MouseMoveExercise);
BENCHMARK(BM_StampClick);

// Prints each benchmark and, at the end, its time as a multiple of the frame memcpy.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // With repetitions the medians are compared, otherwise the single runs.
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      times_[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const double frame = times_["BM_FrameMemcpy"];
    if (frame <= 0) return;
    std::cout << "\nRelative to one 501 x 434 frame memcpy (" << frame << " ns):\n";
    for (const auto& [name, time] : times_)
      if (name != "BM_FrameMemcpy") std::cout << "  " << name << ": " << time / frame << " x\n";
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  SetScreenInfoOverride(ScreenInfo{24, 1024, 768});
  TForm1 main_form;
  form = &main_form;
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
