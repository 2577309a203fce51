#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace figuron {

// Where the trainer's spoken messages go: a screen reader speaks each one while the keyboard
// focus stays where it is. The window's announcer stands behind this; a test may listen instead.
class TAnnouncer {
 public:
  virtual ~TAnnouncer() = default;
  virtual void Announce(std::string_view text) = 0;
};

// Messages given in one moment, spoken as one utterance: a screen reader cuts a message short
// with the next one, so all those posted before the announcer's next turn are joined, in order,
// each once (a message already waiting is not added again).
class TAnnouncementQueue {
 public:
  // Adds a message; empty ones and repeats of a waiting one are dropped.
  void Post(std::string_view text);
  bool Pending() const { return !waiting_.empty(); }
  // The waiting messages joined by spaces; none wait afterwards.
  std::string Take();

 private:
  std::vector<std::string> waiting_;
};

}  // namespace figuron
