#pragma once
// The trainer's windows as one tour of them saw them on the screen, to be compared with another
// tour's: each screenshot with the parts of it that change from run to run, and the way a tour
// closes a dialog.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <string>
#include <vector>

#include "acceptance/AcceptanceX.h"
#include "acceptance/TrainerOnScreen.h"

namespace acceptance {

// A window as the screen showed it, and the parts of it that change from run to run.
struct Seen {
  std::string name;
  QImage shot;
  std::vector<QRect> changing;

  bool Changes(int x, int y) const {
    for (const QRect& part : changing)
      if (part.contains(x, y)) return true;
    return false;
  }
};

// Parts that change from run to run: in the main window's client area the clock, and in a series
// the randomly chosen target in the working area and its thumbnail; the hint dialog's text, which
// names the target's operations.
inline const QRect kClockPart{669, 73, 80, 20};
inline const QRect kAreaPart{kWorkArea.x, kWorkArea.y, figuron::kWorkAreaWidth,
                             figuron::kWorkAreaHeight};
inline const QRect kThumbnailPart{632, 294, 150, 130};
inline const QRect kHintTextPart{10, 70, 331, 101};

// Closes `dialog` with its button at `button` (client coordinates, ratio 1); a failure is added
// when it stays open.
inline void CloseWithButton(const XServer& server, const WindowInfo& dialog, ClientPoint button) {
  ClickAt(server, dialog.x + button.x, dialog.y + button.y);
  if (!WaitForWindowGone(server, dialog.title)) ADD_FAILURE() << dialog.title << " stayed open";
}

}  // namespace acceptance
