/*
 * Joins the messages posted between two takes into one string; the repeat check compares whole
 * texts and forgets them once Take clears the list.
 */
#include "logic/Announcer.h"

#include <algorithm>

namespace figuron {

void TAnnouncementQueue::Post(std::string_view text) {
  if (text.empty() || std::find(waiting_.begin(), waiting_.end(), text) != waiting_.end()) return;
  waiting_.emplace_back(text);
}

std::string TAnnouncementQueue::Take() {
  std::string text;
  for (const std::string& message : waiting_) {
    if (!text.empty()) text += ' ';
    text += message;
  }
  waiting_.clear();
  return text;
}

}  // namespace figuron
