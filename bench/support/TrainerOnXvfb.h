#pragma once
// The built trainer as its own process on an Xvfb of its own, brought through input to where a
// benchmark begins, as the acceptance tests bring it: the splash runs out and the free-mode help
// page is read and closed with its "ОК"; a series is started with the button "Начать игру".
#include <cstdlib>
#include <optional>

#include "acceptance/TrainerOnScreen.h"
#include "bench/support/ProgramOnXvfb.h"

class TrainerOnXvfb {
 public:
  TrainerOnXvfb() : program_(acceptance::FiguronExecutable()) {
    if (!program_.Ok()) return;
    // The screenshots the start keeps go to a private folder of the run.
    setenv("FIGURON_SHOTS_DIR", BenchTempDir("shots").c_str(), 1);
    if (const auto started = acceptance::StartToFreeMode(program_.Server(), "bench"))
      screen_.emplace(*started);
    if (screen_) window_damage_ = program_.Watch().WatchEveryDrawing(screen_->Window().id);
  }

  bool Ok() const { return screen_.has_value(); }
  ProgramOnXvfb& Program() { return program_; }
  const acceptance::TrainerOnScreen& Screen() const { return *screen_; }
  // Every drawing into the main window.
  xcb_damage_damage_t WindowDamage() const { return window_damage_; }

  // A place of the client area in the main window's own coordinates, and a box there.
  DrawnBox InWindow(acceptance::ClientPoint at, int width, int height) const {
    const acceptance::WindowInfo& window = screen_->Window();
    return {screen_->X(at.x) - window.x, screen_->Y(at.y) - window.y, width * screen_->Ratio(),
            height * screen_->Ratio()};
  }
  DrawnBox Area() const {
    return InWindow(acceptance::kWorkArea, figuron::kWorkAreaWidth, figuron::kWorkAreaHeight);
  }

  // A click at a place of the client area, sent at once, and the wait until the window has drawn
  // there (a button going down); false when it did not within five seconds.
  bool ClickAndWait(acceptance::ClientPoint at) {
    program_.MovePointerNow(screen_->X(at.x), screen_->Y(at.y));
    program_.Sync();
    program_.Watch().PassOver(window_damage_);
    program_.ClickNow();
    return program_.Watch().WaitForDrawingIn(
        window_damage_, InWindow(at, 1, 1),
        std::chrono::steady_clock::now() + std::chrono::seconds(5));
  }

  // Starts a series as a pupil does and waits until the window has settled.
  void StartSeries() {
    screen_->ClickClient(acceptance::kStartButton);
    acceptance::Pause(std::chrono::milliseconds(500));
  }

 private:
  ProgramOnXvfb program_;
  std::optional<acceptance::TrainerOnScreen> screen_;
  xcb_damage_damage_t window_damage_ = 0;
};
