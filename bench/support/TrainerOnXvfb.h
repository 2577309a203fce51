#pragma once
// The built trainer as its own process on an Xvfb of its own, brought through input to where a
// benchmark begins, as the acceptance tests bring it: the splash runs out and the free-mode help
// page is read and closed with its "ОК"; a series is started with the button "Начать игру".
#include <cstdlib>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "acceptance/TrainerOnScreen.h"
#include "bench/support/ProgramOnXvfb.h"

class TrainerOnXvfb {
 public:
  // Starts the program; ReachFreeMode brings it to free mode.
  TrainerOnXvfb() : program_(acceptance::FiguronExecutable()) {
    // The screenshots the start keeps go to a private folder of the run.
    setenv("FIGURON_SHOTS_DIR", BenchTempDir("shots").c_str(), 1);
  }

  // Waits for the splash to run out and the free-mode help page, reads it and closes it as the
  // acceptance tests do; false when the program did not get there. Trainers that have been made
  // may do this side by side, each in a thread of its own.
  bool ReachFreeMode() {
    if (!program_.Ok()) return false;
    if (const auto started = acceptance::StartToFreeMode(program_.Server(), "bench"))
      screen_.emplace(*started);
    if (screen_) window_damage_ = program_.Watch().WatchEveryDrawing(screen_->Window().id);
    return Ok();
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

// `count` trainers started and brought to free mode side by side (each reads its help page for a
// while); none when one of them did not get there.
inline std::vector<std::unique_ptr<TrainerOnXvfb>> TrainersInFreeMode(int count) {
  std::vector<std::unique_ptr<TrainerOnXvfb>> trainers;
  for (int i = 0; i < count; ++i) trainers.push_back(std::make_unique<TrainerOnXvfb>());
  std::vector<std::future<bool>> arrivals;
  for (auto& trainer : trainers)
    arrivals.push_back(
        std::async(std::launch::async, [&trainer] { return trainer->ReachFreeMode(); }));
  bool all = true;
  for (auto& arrival : arrivals) all = arrival.get() && all;
  if (!all) trainers.clear();
  return trainers;
}
