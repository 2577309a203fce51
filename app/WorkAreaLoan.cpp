#include "app/WorkAreaLoan.h"

#include <array>

#include "app/Unit1.h"
#include "controls/SpeedButton.h"
#include "logic/Colors.h"

namespace {

template <std::size_t N>
std::array<bool, N> DownStates(const std::array<TSpeedButton*, N>& buttons) {
  std::array<bool, N> down{};
  for (std::size_t i = 0; i < N; ++i) down[i] = buttons[i]->Down();
  return down;
}

// Releases first, so that putting the kept button down releases none of the kept ones.
template <std::size_t N>
void SetDownStates(const std::array<TSpeedButton*, N>& buttons, const std::array<bool, N>& down) {
  for (std::size_t i = 0; i < N; ++i)
    if (!down[i]) buttons[i]->SetDown(false);
  for (std::size_t i = 0; i < N; ++i)
    if (down[i]) buttons[i]->SetDown(true);
}

}  // namespace

TDemoGiveBack LendWorkArea(TForm1& form) {
  return
      [&form, area = form.WorkArea, stamps = form.BoardSpeech,
       shapes = DownStates(form.ShapeButtons()), operations = DownStates(form.OperationButtons())] {
        form.WorkArea = area;
        // What the screen reader says of the stamps made counts the pupil's again, not the
        // demonstration's.
        form.BoardSpeech = stamps;
        SetDownStates(form.ShapeButtons(), shapes);
        SetDownStates(form.OperationButtons(), operations);
        form.RepaintArea({0, 0, figuron::kWorkAreaWidth, figuron::kWorkAreaHeight});
      };
}
