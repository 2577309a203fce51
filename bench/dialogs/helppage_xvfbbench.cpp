// Opening the help page as a pupil does it: F1 pressed through the X server (XTest) in the main
// window of the built trainer, started as its own process on an Xvfb of its own and brought to
// free mode through input, until the X server has reported the page's dialog drawn (then one round
// trip); Enter closes it again. Beside the time to the drawn page, the trainer's CPU time from F1
// until the dialog is gone. The yardstick, in the same run, is its own executable on a server of
// its own: a bare dialog of the same size showing the same page (written out here from the
// trainer's own help dialog), opened by F1 and closed by Enter the same way. Many rounds, the two
// in turn; medians, quartiles, and ratios taken round by round. All the programs and servers share
// one processor (see ShareProcessors).
//
//   helppage_xvfbbench [rounds [openings per round]]
#include <X11/keysym.h>
#include <xcb/xcb.h>
#include <QApplication>
#include <QFile>
#include <QTextEdit>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

#include "bench/support/ProgramOnXvfb.h"
#include "bench/support/Rounds.h"
#include "bench/support/Samples.h"
#include "bench/support/TrainerOnXvfb.h"
#include "controls/LMDImageList.h"
#include "dialogs/DialogForm.h"
#include "dialogs/Unit7.h"
#include "docs/component/DocsComponent.h"
#include "logic/Names.h"

namespace {

using Clock = std::chrono::steady_clock;

// The page F1 opens, as the trainer's help dialog shows it, written as HTML into `path`; false
// when it could not be written. Made with the dialog itself on Qt's offscreen platform.
bool WriteReferencePage(const std::string& path, int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  TLMDImageList faces;
  AddDrawnButtonFaces(faces, 150);
  TForm7 dialog(&faces);
  dialog.Docs1->SetSelIndex(figuron::kReferenceHelp.index);
  QFile file(QString::fromStdString(path));
  const bool written =
      file.open(QIODevice::WriteOnly) && file.write(dialog.RichEdit1->toHtml().toUtf8()) > 0;
  qunsetenv("QT_QPA_PLATFORM");
  return written;
}

// Openings of a dialog by F1 in the window `host` of `program` and its closing by Enter, watched
// through the windows the X server maps and unmaps and what it reports drawn in them.
class Openings {
 public:
  Openings(ProgramOnXvfb& program, xcb_window_t host) : program_(program), host_(host) {
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(X(), program_.Root(), XCB_CW_EVENT_MASK, &mask);
    program_.Watch().RoundTrip();
  }

  // Its time from F1 to the dialog drawn on the server, and the program's CPU time from F1 until
  // the dialog is gone.
  std::optional<Timing> Once() {
    GiveHostTheKeyboard();
    for (const auto& [window, damage] : damages_) program_.Watch().PassOver(damage);
    while (xcb_generic_event_t* stale = xcb_poll_for_event(X())) std::free(stale);
    const double cpu = program_.CpuSeconds();
    const auto start = Clock::now();
    const auto deadline = start + std::chrono::seconds(5);
    program_.PressKeyNow(XK_F1);
    const xcb_window_t dialog = WaitFor(XCB_MAP_NOTIFY, deadline);
    if (dialog == XCB_WINDOW_NONE) return std::nullopt;
    // A dialog met for the first time is watched from now on; its first frame may be missed.
    const bool known = damages_.contains(dialog);
    if (!known) damages_[dialog] = program_.Watch().WatchEveryDrawing(dialog);
    const bool drawn = program_.Watch().WaitForDrawingIn(
        damages_[dialog], {0, 0, 1 << 15, 1 << 15}, known ? deadline : Clock::now() + kFirstFrame);
    if (known && !drawn) return std::nullopt;
    Timing opening;
    opening.wall_ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    // The dialog gets the keyboard as a window manager would give it, then Enter closes it.
    GiveTheKeyboard(dialog);
    program_.PressKeyNow(XK_Return);
    if (WaitFor(XCB_UNMAP_NOTIFY, deadline) != dialog) return std::nullopt;
    // The program's work of the closing is done when its window has the keyboard again, or after
    // a moment where it does not take it back itself.
    HostHasKeyboard(Clock::now() + kClosing);
    opening.cpu_ms = (program_.CpuSeconds() - cpu) * 1000;
    return opening;
  }

 private:
  static constexpr auto kFirstFrame = std::chrono::milliseconds(500);
  static constexpr auto kClosing = std::chrono::milliseconds(30);

  xcb_connection_t* X() const { return program_.Watch().Connection(); }

  // The window of the next event of `type` (map or unmap notify), none by `deadline`.
  xcb_window_t WaitFor(std::uint8_t type, Clock::time_point deadline) {
    while (xcb_generic_event_t* event = program_.Watch().Next(deadline)) {
      const bool found = (event->response_type & 0x7F) == type;
      // Map and unmap notify events both carry the window at the same place.
      const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
      std::free(event);
      if (found) return window;
    }
    return XCB_WINDOW_NONE;
  }

  bool HasKeyboard(xcb_window_t window, Clock::time_point deadline) const {
    while (true) {
      xcb_get_input_focus_reply_t* focus =
          xcb_get_input_focus_reply(X(), xcb_get_input_focus(X()), nullptr);
      const bool has = focus != nullptr && focus->focus == window;
      std::free(focus);
      if (has || Clock::now() >= deadline) return has;
      poll(nullptr, 0, 1);
    }
  }
  bool HostHasKeyboard(Clock::time_point deadline) const { return HasKeyboard(host_, deadline); }

  // As a window manager does when a person clicks the window's frame (there is none here).
  void GiveTheKeyboard(xcb_window_t window) const {
    xcb_set_input_focus(X(), XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
    program_.Watch().RoundTrip();
  }
  void GiveHostTheKeyboard() const {
    if (HostHasKeyboard(Clock::now())) return;
    GiveTheKeyboard(host_);
    acceptance::Pause(std::chrono::milliseconds(20));
  }

  ProgramOnXvfb& program_;
  xcb_window_t host_;
  std::map<xcb_window_t, xcb_damage_damage_t> damages_;
};

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
  const int per_round = argc > 2 ? std::atoi(argv[2]) : 10;
  const std::string page = BenchTempDir("page") + "/reference.html";
  if (!WriteReferencePage(page, 1, argv)) {
    std::fprintf(stderr, "could not write the help page for the yardstick\n");
    return 1;
  }
  ShareProcessors(1);
  TrainerOnXvfb trainer;
  ProgramOnXvfb bare(BARE_DIALOG_EXE, {page});
  const auto bare_window = acceptance::WaitForWindow(bare.Server(), "bare dialog");
  if (!trainer.ReachFreeMode() || !bare_window) {
    std::fprintf(stderr, "a program was not ready\n");
    return 1;
  }
  Openings trainer_openings(trainer.Program(), trainer.Screen().Window().id);
  Openings bare_openings(bare, bare_window->id);
  MeasuredPath sides[] = {
      {"the trainer's help page", [&] { return trainer_openings.Once(); }, {}, {}},
      {"bare dialog, same page", [&] { return bare_openings.Once(); }, {}, {}}};
  if (!RunInterleaved(sides, rounds, per_round)) return 1;

  std::printf(
      "The help page, F1 to the page drawn on the server and the program's CPU time from F1 until\n"
      "it is closed by Enter; means of %d openings a round, medians (quartiles) of %d rounds:\n",
      per_round, rounds);
  PrintPaths(sides);
  std::printf("Round by round:\n");
  PrintRatio(sides[0], sides[1]);
  return 0;
}
