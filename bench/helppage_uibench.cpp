// Opening a help page on the real help dialog (offscreen): what a caller does before the modal
// wait, selecting another page, which reloads the view with the page's rich text from the top.
// The pages are taken in turn 0, 1, 2, so every iteration changes the page. The budget is 20 ms
// per opening.
#include <benchmark/benchmark.h>
#include <QApplication>

#include <iostream>

#include "app/ButtonFace.h"
#include "controls/LMDImageList.h"
#include "dialogs/Unit7.h"
#include "docs/component/DocsComponent.h"
#include "platform/SystemColors.h"

namespace {

TForm7* dialog = nullptr;

void BM_OpenHelpPage(benchmark::State& state) {
  int index = 0;
  for (auto _ : state) {
    index = (index + 1) % 3;
    dialog->Docs1->SetSelIndex(index);
    benchmark::DoNotOptimize(dialog->RichEdit1->document());
  }
  state.SetLabel("budget 20 ms");
}
BENCHMARK(BM_OpenHelpPage)->Unit(benchmark::kMillisecond);

// The same selection repeated: nothing is reloaded.
void BM_ShowSamePageAgain(benchmark::State& state) {
  dialog->Docs1->SetSelIndex(0);
  for (auto _ : state) {
    dialog->Docs1->SetSelIndex(0);
    benchmark::DoNotOptimize(dialog->Docs1->SelIndex());
  }
}
BENCHMARK(BM_ShowSamePageAgain)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  TLMDImageList faces;
  const figuron::FaceColors system{clBtnFace, clBtnShadow};
  const int list = faces.AddList(QStringLiteral("drawnButtons"), 150, 40);
  faces.Add(list, figuron::MakeButtonFace(150, 40, true, clBtnFace, system), 0xFFFFFF);
  faces.Add(list, figuron::MakeButtonFace(150, 40, false, clBtnShadow, system), 0xFFFFFF);
  TForm7 help(&faces);
  // Shown, so the view lays its pages out as on screen.
  help.show();
  dialog = &help;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
