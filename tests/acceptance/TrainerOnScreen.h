#pragma once
// The trainer's main window as a person finds it on the screen: where its controls are, in device
// pixels, at the window's whole device-pixel ratio, and what its working area shows.
#include <gtest/gtest.h>

#include <QImage>
#include <optional>
#include <string>

#include "acceptance/AcceptanceX.h"
#include "logic/Colors.h"
#include "logic/Names.h"
#include "logic/TargetTable.h"
#include "logic/Targets.h"
#include "raster/Bitmap.h"

namespace acceptance {

// Titles of the dialogs the trainer opens, as the window system holds them.
inline const std::string kFreeModeHelpTitle{figuron::kFreeModeHelp.caption.source};
inline const std::string kReferenceHelpTitle{figuron::kReferenceHelp.caption.source};
inline const std::string kMethodsHelpTitle{figuron::kMethodsHelp.caption.source};
inline const std::string kHintTitle{figuron::kHintCaption.source};

// Places in the main window's client area (792 x 554 at ratio 1, below the menu bar).
struct ClientPoint {
  int x, y;
};
inline constexpr ClientPoint kOrButton{149, 18}, kAndButton{243, 18}, kNotButton{332, 18},
    kXorButton{496, 18};
inline constexpr ClientPoint kHintButton{708, 158}, kStartButton{707, 314}, kClearButton{707, 464},
    kDoneButton{707, 504};
inline constexpr ClientPoint kWorkArea{106, 53};  // top left of the 501 x 434 working area
// The centre of shape button `kind` (1 square .. 5 star).
inline ClientPoint ShapeButton(int kind) { return {53, 90 + 70 * (kind - 1)}; }
// The centre of operation button `kind` (1 OR .. 4 XOR).
inline ClientPoint OperationButton(int kind) {
  const ClientPoint buttons[] = {kOrButton, kAndButton, kNotButton, kXorButton};
  return buttons[kind - 1];
}

class TrainerOnScreen {
 public:
  TrainerOnScreen(const XServer& server, const WindowInfo& window)
      : server_(server), window_(window) {
    ratio_ = window.width / 792;
  }
  int Ratio() const { return ratio_; }
  const WindowInfo& Window() const { return window_; }

  // The screen position of a client point (the top-left device pixel of its window pixel).
  int X(int client_x) const { return window_.x + client_x * ratio_; }
  int Y(int client_y) const { return window_.y + window_.height - (554 - client_y) * ratio_; }

  void ClickClient(ClientPoint at) const { ClickAt(server_, X(at.x), Y(at.y)); }

  // Opens the menu "Настройка" with a click on the menu bar and picks the item `from_bottom`
  // places above its last one ("Выход" is 0, "Звук включен" 1) with the arrow keys and Enter.
  void PickSettingsItem(int from_bottom) const {
    ClickAt(server_, window_.x + 38 * ratio_, window_.y + 8 * ratio_);
    Pause(500ms);
    for (int i = 0; i <= from_bottom; ++i) PressKey(server_, 0xff52);  // XK_Up
    Pause(300ms);
    PressKey(server_, 0xff0d);  // XK_Return
  }
  void ClickArea(int x, int y) const { ClickClient({kWorkArea.x + x, kWorkArea.y + y}); }

  // The working area as the screen shows it, one sample per window pixel.
  raster::Bitmap Area() const {
    const QImage shot = Grab(server_, X(kWorkArea.x), Y(kWorkArea.y),
                             figuron::kWorkAreaWidth * ratio_, figuron::kWorkAreaHeight * ratio_);
    raster::Bitmap area(figuron::kWorkAreaWidth, figuron::kWorkAreaHeight);
    if (shot.isNull()) return area;
    for (int y = 0; y < area.Height(); ++y)
      for (int x = 0; x < area.Width(); ++x)
        area.Row(y)[x] = shot.pixel(x * ratio_, y * ratio_) & 0xffffff;
    return area;
  }

 private:
  const XServer& server_;
  WindowInfo window_;
  int ratio_ = 1;
};

// Which of task `task`'s five targets the working area's overlay shows; nullptr when the area shows
// none of them closely.
inline const figuron::TargetPicture* TargetShown(const raster::Bitmap& shown, int task) {
  const figuron::TargetPicture* target = nullptr;
  int best = 1 << 30;
  for (int variant = 1; variant <= figuron::kVariantCount; ++variant) {
    const figuron::TargetPicture& candidate =
        figuron::TargetTable[figuron::TargetIndex(task, variant)];
    raster::Bitmap overlay(figuron::kWorkAreaWidth, figuron::kWorkAreaHeight);
    figuron::BuildTargetOverlay(overlay, figuron::ComposeTarget(candidate));
    int differ = 0;
    for (int y = 0; y < overlay.Height(); ++y)
      for (int x = 0; x < overlay.Width(); ++x)
        differ +=
            (overlay.Row(y)[x] == figuron::kOverlay) != (shown.Row(y)[x] == figuron::kOverlay);
    if (differ < best) {
      best = differ;
      target = &candidate;
    }
  }
  return best < 1000 ? target : nullptr;
}

// Which of the first task's five targets the working area's overlay shows.
inline const figuron::TargetPicture* FirstTargetShown(const raster::Bitmap& shown) {
  return TargetShown(shown, 1);
}

// Closes a modal box titled `title` as a person does: reads it for a few seconds, then clicks its
// button, which lies at `button` of its client area at ratio 1.
inline void ReadAndClick(const XServer& server, const std::string& title, ClientPoint button,
                         int ratio) {
  const auto box = WaitForWindow(server, title, 10s);
  ASSERT_TRUE(box) << "no window \"" << title << "\": " << DescribeWindows(server);
  Pause(kReadingPause);
  ClickAt(server, box->x + button.x * ratio, box->y + button.y * ratio);
  ASSERT_TRUE(WaitForWindowGone(server, title)) << "\"" << title << "\" stayed open";
}

// The buttons of the dialogs, at ratio 1.
inline constexpr ClientPoint kContinueButton{85, 78};  // "Продолжить" of the verdict dialog
// "ОК" of the help-page dialog, both where it stands alone and where "Показать" stands beside it.
inline constexpr ClientPoint kHelpOkButton{160, 345};
inline constexpr ClientPoint kHelpShowButton{275, 345};  // "Показать" beside it
inline constexpr ClientPoint kAboutOkButton{236, 245};   // "ОК" of the about box
inline constexpr ClientPoint kHintOkButton{173, 205};    // "ОК" of the hint dialog

// Reads the help page titled `title` as a pupil does, then presses its "Показать", which closes it.
inline void ReadAndShowDemonstration(const XServer& server, const std::string& title) {
  const auto help = WaitForWindow(server, title, 10s);
  ASSERT_TRUE(help) << "no window \"" << title << "\": " << DescribeWindows(server);
  Pause(kReadingPause);
  ClickAt(server, help->x + kHelpShowButton.x, help->y + kHelpShowButton.y);
  ASSERT_TRUE(WaitForWindowGone(server, title)) << "\"Показать\" closes the page";
}

// The free-mode help page that the trainer opens once it has started, and the main window under
// it; std::nullopt, with the failure added, when either does not come.
struct FreeModeHelpOnScreen {
  WindowInfo help;
  TrainerOnScreen trainer;
};
inline std::optional<FreeModeHelpOnScreen> WaitForFreeModeHelp(const XServer& server,
                                                               const Program& figuron) {
  const auto help = WaitForWindow(server, kFreeModeHelpTitle, 30s);
  if (!help) {
    ADD_FAILURE() << "no free-mode help page at " << server.Depth()
                  << " bits: " << DescribeWindows(server) << "\n"
                  << figuron.StandardError();
    return std::nullopt;
  }
  const auto main = WaitForWindow(server, "Фигурон", 0s);
  if (!main) {
    ADD_FAILURE() << "no main window: " << DescribeWindows(server);
    return std::nullopt;
  }
  return FreeModeHelpOnScreen{*help, TrainerOnScreen(server, *main)};
}

// Starts the trainer, sees the splash and the free-mode help page come up with their exact
// titles, closes the help page as a pupil does and returns the main window.
inline std::optional<TrainerOnScreen> StartToFreeMode(const XServer& server,
                                                      const std::string& shots) {
  const auto splash = WaitForWindow(server, "О программе");
  if (!splash) {
    ADD_FAILURE() << "no splash: " << DescribeWindows(server);
    return std::nullopt;
  }
  SaveShot(Grab(server, *splash), shots + "-splash");
  const auto help = WaitForWindow(server, kFreeModeHelpTitle);
  if (!help) {
    ADD_FAILURE() << "no free-mode help page: " << DescribeWindows(server);
    return std::nullopt;
  }
  const auto main = WaitForWindow(server, "Фигурон", 0s);
  if (!main) {
    ADD_FAILURE() << "no main window: " << DescribeWindows(server);
    return std::nullopt;
  }
  TrainerOnScreen trainer(server, *main);
  SaveShot(Grab(server, 0, 0, server.Width(), server.Height()), shots + "-free-mode-help");
  ReadAndClick(server, kFreeModeHelpTitle, kHelpOkButton, trainer.Ratio());
  return trainer;
}

}  // namespace acceptance
