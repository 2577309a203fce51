// The real program under random pupil input through the X server for a bounded time: pointer
// moves, clicks, double clicks and drags over whatever window is on top, menu picks, F1, Escape,
// Enter, Tab and bursts of keys. Meanwhile the working area must repaint what another window
// uncovers, every dialog that comes up must close again, the memory the process holds (its RSS in
// /proc) must not keep growing, and at the end "Выход" must end the program with status 0.
//
// The input comes from a seeded generator: the seed is printed and FIGURON_HAMMER_SEED sets it,
// so a run can be repeated (the program's own reactions, its random targets among them, may still
// differ). FIGURON_HAMMER_SECONDS sets the duration (60 s by default), e.g. 600 for a long run:
//   FIGURON_HAMMER_SECONDS=600 FIGURON_HAMMER_SEED=42 build/default/tests/hammer_xvfbtest
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <QImage>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "acceptance/AcceptanceX.h"
#include "acceptance/TrainerOnScreen.h"
// Xlib after Qt and gtest: its macros (Status, Bool, None) would break their headers.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {

using namespace acceptance;
using Clock = std::chrono::steady_clock;

constexpr int kClientHeight = 554;
constexpr unsigned kCoverColour = 0xFF00FF;  // no window of the trainer shows pure magenta
constexpr long kAllowedGrowthKib = 64 * 1024;
// Under AddressSanitizer freed memory waits in a quarantine of 256 MiB, so the RSS grows whatever
// the program does; there LeakSanitizer judges the memory at exit instead (a leak fails the exit
// status).
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRssMeansMemory = false;
#else
constexpr bool kRssMeansMemory = true;
#endif

unsigned long EnvNumber(const char* name, unsigned long fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::strtoul(value, nullptr, 10) : fallback;
}

// The resident memory of a process in KiB, 0 when it cannot be read.
long RssKib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return 0;
}

// What acceptance/AcceptanceX.h has no call for: a double click, and the window manager's part of
// a person's actions (another window passing over).
void DoubleClickAt(const XServer& server, int x, int y) {
  MovePointer(server, x, y);
  Pause(150ms);
  for (int i = 0; i < 2; ++i) {
    SetButton(server, true);
    Pause(40ms);
    SetButton(server, false);
    Pause(60ms);
  }
  Pause(100ms);
}

// A viewable override-redirect window: an open menu (or a tool tip).
bool PopupShown(const XServer& server) {
  ::Display* display = server.Connection();
  ::Window root = 0, parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
    return false;
  }
  bool shown = false;
  for (unsigned i = 0; i < count && !shown; ++i) {
    XWindowAttributes attributes;
    shown = XGetWindowAttributes(display, children[i], &attributes) &&
            attributes.map_state == IsViewable && attributes.override_redirect;
  }
  if (children != nullptr) XFree(children);
  return shown;
}

// Another window passes over the rectangle and goes away again, leaving it to be repainted.
void PassWindowOver(const XServer& server, int x, int y, int width, int height) {
  ::Display* display = server.Connection();
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  attributes.background_pixel = kCoverColour;  // a 24-bit TrueColor screen
  const ::Window cover =
      XCreateWindow(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(width),
                    static_cast<unsigned>(height), 0, CopyFromParent, InputOutput, CopyFromParent,
                    CWOverrideRedirect | CWBackPixel, &attributes);
  XMapRaised(display, cover);
  XSync(display, False);
  Pause(300ms);
  XDestroyWindow(display, cover);
  XSync(display, False);
}

enum class Action {
  kMove,
  kClick,
  kDoubleClick,
  kDrag,
  kMenuPick,
  kF1,
  kEscape,
  kEnter,
  kTab,
  kKeyBurst,
  kRepaintCheck,
};

const char* NameOf(Action action) {
  static const char* const kNames[] = {"move",      "click",     "double click", "drag",
                                       "menu pick", "F1",        "Escape",       "Enter",
                                       "Tab",       "key burst", "repaint check"};
  return kNames[static_cast<int>(action)];
}

class Hammer {
 public:
  Hammer(const XServer& server, Program& figuron, unsigned seed)
      : server_(server), figuron_(figuron), random_(seed) {
    const char* dir = std::getenv("FIGURON_SHOTS_DIR");
    log_.open(std::string(dir != nullptr ? dir : ".") + "/hammer-" + std::to_string(seed) + ".log");
  }

  void Run(Seconds duration) {
    const auto main = WaitForWindow(server_, "Фигурон", 0s);
    ASSERT_TRUE(main) << DescribeWindows(server_);
    main_ = *main;
    baselineKib_ = peakKib_ = RssKib(figuron_.Pid());
    auto nextSample = Clock::now() + 5s;
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(duration);
    while (Clock::now() < end) {
      ASSERT_TRUE(figuron_.Running())
          << "the program ended under the hammer after " << actions_ << " actions:\n"
          << figuron_.StandardError();
      ASSERT_NO_FATAL_FAILURE(Act());
      ASSERT_NO_FATAL_FAILURE(CloseDueDialogs());
      if (Clock::now() >= nextSample) {
        Sample();
        nextSample = Clock::now() + 5s;
      }
    }
    Sample();
  }

  // Closes whatever dialog is still up; fails for one that no person could close.
  void CloseEveryDialog() {
    for (int round = 0; round < 10; ++round) {
      const std::vector<WindowInfo> dialogs = Dialogs();
      if (dialogs.empty()) return;
      ASSERT_NO_FATAL_FAILURE(Close(dialogs.back()));
    }
    FAIL() << "dialogs keep coming: " << DescribeWindows(server_);
  }

  // "Настройка" → "Выход": the last item of the first menu.
  void Exit() {
    Focus(server_, main_);
    ClickAt(server_, main_.x + 30, main_.y + MenuBarHeight() / 2);
    Pause(400ms);
    PressKey(server_, XK_Up);
    Pause(200ms);
    PressKey(server_, XK_Return);
    Log("exit through the menu");
  }

  std::string Summary() const {
    std::ostringstream out;
    out << actions_ << " actions:";
    for (const auto& [action, count] : counts_) out << " " << NameOf(action) << " " << count << ",";
    out << " dialogs seen:";
    for (const auto& [title, count] : dialogsSeen_) out << " \"" << title << "\" " << count << ",";
    out << " closed by Escape " << closedBy_[0] << ", Enter " << closedBy_[1] << ", close box "
        << closedBy_[2] << ", button " << closedBy_[3] << "; repaint checks " << repaintChecks_
        << "; RSS " << baselineKib_ << " KiB at the start, peak " << peakKib_ << " KiB, last "
        << lastKib_ << " KiB";
    return out.str();
  }

  long GrowthKib() const { return lastKib_ - baselineKib_; }

 private:
  int MenuBarHeight() const { return main_.height - kClientHeight; }

  std::vector<WindowInfo> Dialogs() const {
    std::vector<WindowInfo> dialogs;
    for (const WindowInfo& window : TitledWindows(server_)) {
      if (window.id != main_.id) dialogs.push_back(window);
    }
    return dialogs;
  }

  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  void Log(const std::string& line) { log_ << actions_ << ": " << line << std::endl; }

  // A point inside the window on top; in the main window, inside its client area.
  void PointIn(const WindowInfo& window, int& x, int& y) {
    const int top = window.id == main_.id ? MenuBarHeight() : 0;
    x = window.x + Uniform(0, window.width - 1);
    y = window.y + Uniform(top, window.height - 1);
  }

  Action Pick() {
    static const std::discrete_distribution<int> weights(
        {22, 20, 8, 8, 7, 3, 5, 5, 4, 6, 3});  // in the order of Action
    auto distribution = weights;
    return static_cast<Action>(distribution(random_));
  }

  void Act() {
    const std::vector<WindowInfo> dialogs = Dialogs();
    const WindowInfo top = dialogs.empty() ? main_ : dialogs.back();
    // Each dialog gets a few actions of its own; then the hammer closes it as a person would.
    for (const WindowInfo& dialog : dialogs) {
      if (closeAfter_.emplace(dialog.id, actions_ + Uniform(2, 12)).second) {
        ++dialogsSeen_[dialog.title];
      }
    }
    const Action action = Pick();
    ++actions_;
    ++counts_[action];
    int x = 0, y = 0;
    PointIn(top, x, y);
    std::ostringstream line;
    line << NameOf(action) << " on \"" << top.title << "\"";
    switch (action) {
      case Action::kMove:
        for (int step = Uniform(1, 6); step > 0; --step) {
          PointIn(top, x, y);
          MovePointer(server_, x, y);
        }
        break;
      case Action::kClick:
        line << " at " << x << "," << y;
        ClickAt(server_, x, y);
        break;
      case Action::kDoubleClick:
        line << " at " << x << "," << y;
        DoubleClickAt(server_, x, y);
        break;
      case Action::kDrag: {
        int toX = 0, toY = 0;
        PointIn(top, toX, toY);
        line << " from " << x << "," << y << " to " << toX << "," << toY;
        MovePointer(server_, x, y);
        SetButton(server_, true);
        for (int step = 1; step <= 8; ++step) {
          MovePointer(server_, x + (toX - x) * step / 8, y + (toY - y) * step / 8);
        }
        SetButton(server_, false);
        Pause(100ms);
        break;
      }
      case Action::kMenuPick:
        if (top.id == main_.id) {
          ASSERT_NO_FATAL_FAILURE(MenuPick(line));
        }
        break;
      case Action::kF1:
      case Action::kEscape:
      case Action::kEnter:
      case Action::kTab: {
        static const std::map<Action, unsigned long> kKeys = {{Action::kF1, XK_F1},
                                                              {Action::kEscape, XK_Escape},
                                                              {Action::kEnter, XK_Return},
                                                              {Action::kTab, XK_Tab}};
        Focus(server_, top);
        PressKey(server_, kKeys.at(action));
        break;
      }
      case Action::kKeyBurst: {
        static const unsigned long kBurst[] = {XK_a,    XK_z,    XK_1,         XK_space,
                                               XK_Left, XK_Down, XK_BackSpace, XK_Delete,
                                               XK_Home, XK_End,  XK_Page_Down, XK_Cyrillic_ef};
        Focus(server_, top);
        for (int i = Uniform(3, 15); i > 0; --i) {
          const unsigned long keysym = kBurst[Uniform(0, static_cast<int>(std::size(kBurst)) - 1)];
          const KeyCode code = XKeysymToKeycode(server_.Connection(), keysym);
          if (code == 0) continue;
          XTestFakeKeyEvent(server_.Connection(), code, True, CurrentTime);
          XTestFakeKeyEvent(server_.Connection(), code, False, CurrentTime);
          XSync(server_.Connection(), False);
          Pause(20ms);
        }
        break;
      }
      case Action::kRepaintCheck:
        if (dialogs.empty()) {
          ASSERT_NO_FATAL_FAILURE(CheckRepaint());
        }
        break;
    }
    Log(line.str());
    // A menu left open by a miss is closed, so that no later click lands on one of its items.
    if (PopupShown(server_)) {
      PressKey(server_, XK_Escape);
      if (PopupShown(server_)) PressKey(server_, XK_Escape);
    }
  }

  // One item of either menu, never "Выход" (the fifth item of the first menu).
  void MenuPick(std::ostringstream& line) {
    const bool help = Uniform(0, 1) == 1;
    const int item = help ? Uniform(1, 3) : Uniform(1, 4);
    line << (help ? " Справка " : " Настройка ") << item;
    Focus(server_, main_);
    ClickAt(server_, main_.x + 30, main_.y + MenuBarHeight() / 2);
    Pause(300ms);
    if (!PopupShown(server_)) return;  // the click missed the menu bar
    // A menu reached with Right opens on its first item; one opened by a click on none.
    if (help) PressKey(server_, XK_Right);
    for (int i = help ? 1 : 0; i < item; ++i) PressKey(server_, XK_Down);
    PressKey(server_, XK_Return);
    Pause(300ms);
  }

  // The working area is covered by another window and uncovered again: it must show what it
  // showed before.
  void CheckRepaint() {
    ++repaintChecks_;
    TrainerOnScreen trainer(server_, main_);
    // The pointer away from the area, and time for the outline to go.
    MovePointer(server_, main_.x + main_.width - 5, main_.y + main_.height - 5);
    Pause(800ms);
    const int x = trainer.X(kWorkArea.x), y = trainer.Y(kWorkArea.y);
    const QImage before = Grab(server_, x, y, 501, 434);
    PassWindowOver(server_, x + 50, y + 50, 400, 300);
    Pause(700ms);
    if (!Dialogs().empty()) return;  // something came up meanwhile: nothing to compare
    const QImage after = Grab(server_, x, y, 501, 434);
    if (after != before) {
      const std::string shot = SaveShot(after, "hammer-repaint-" + std::to_string(actions_));
      SaveShot(before, "hammer-repaint-" + std::to_string(actions_) + "-before");
      ASSERT_EQ(CountColour(after, kCoverColour), 0)
          << "the uncovered area was not repainted: " << shot;
      FAIL() << "the uncovered area shows something else: " << shot;
    }
  }

  void CloseDueDialogs() {
    for (const WindowInfo& dialog : Dialogs()) {
      const auto due = closeAfter_.find(dialog.id);
      if (due != closeAfter_.end() && actions_ >= due->second) {
        ASSERT_NO_FATAL_FAILURE(Close(dialog));
      }
    }
  }

  // As a person would try: Escape, Enter, the close box, then the dialog's button.
  void Close(const WindowInfo& dialog) {
    Log("closing \"" + dialog.title + "\"");
    const auto gone = [&] {
      for (const WindowInfo& window : TitledWindows(server_)) {
        if (window.id == dialog.id) return false;
      }
      return true;
    };
    const auto settle = [&] {
      for (int i = 0; i < 20 && !gone(); ++i) Pause(100ms);
      return gone();
    };
    int way = 0;
    for (const unsigned long key : {XK_Escape, XK_Return}) {
      Focus(server_, dialog);
      PressKey(server_, key);
      if (settle()) break;
      ++way;
    }
    if (way == 2) {
      PressCloseBox(server_, dialog);
      Pause(300ms);
      if (!settle()) ++way;
    }
    if (way == 3) {
      ClickAt(server_, dialog.x + ButtonOf(dialog).x, dialog.y + ButtonOf(dialog).y);
      ASSERT_TRUE(settle()) << "\"" << dialog.title << "\" cannot be closed";
    }
    ++closedBy_[way];
    closeAfter_.erase(dialog.id);
  }

  // The closing button of each dialog; of one not known here, the bottom middle.
  static ClientPoint ButtonOf(const WindowInfo& dialog) {
    static const std::map<std::string, ClientPoint> kButtons = {
        {"О программе", kAboutOkButton},      {kFreeModeHelpTitle, kHelpOkButton},
        {kReferenceHelpTitle, kHelpOkButton}, {kMethodsHelpTitle, kHelpOkButton},
        {"Успех!", kContinueButton},          {"Попробуй еще!", kContinueButton},
        {"Победа!", kContinueButton}};
    const auto known = kButtons.find(dialog.title);
    return known != kButtons.end() ? known->second
                                   : ClientPoint{dialog.width / 2, dialog.height - 30};
  }

  void Sample() {
    lastKib_ = RssKib(figuron_.Pid());
    peakKib_ = std::max(peakKib_, lastKib_);
    Log("RSS " + std::to_string(lastKib_) + " KiB");
  }

  const XServer& server_;
  Program& figuron_;
  std::mt19937 random_;
  std::ofstream log_;
  WindowInfo main_;
  int actions_ = 0;
  int repaintChecks_ = 0;
  std::map<Action, int> counts_;
  std::map<std::string, int> dialogsSeen_;
  std::map<XWindow, int> closeAfter_;  // the action after which a dialog is closed
  int closedBy_[4] = {};
  long baselineKib_ = 0, peakKib_ = 0, lastKib_ = 0;
};

TEST(Hammer, RandomInputLeavesAWorkingProgramThatExitsThroughItsMenu) {
  const unsigned seed =
      static_cast<unsigned>(EnvNumber("FIGURON_HAMMER_SEED", std::random_device{}()));
  const auto seconds = static_cast<double>(EnvNumber("FIGURON_HAMMER_SECONDS", 60));
  std::printf("hammer: seed %u (FIGURON_HAMMER_SEED), %.0f s (FIGURON_HAMMER_SECONDS)\n", seed,
              seconds);
  std::fflush(stdout);
  ::testing::Test::RecordProperty("seed", std::to_string(seed));

  XServer server("1024x768x24");
  ASSERT_TRUE(server.Ok());
  Program figuron(server);
  const auto trainer = StartToFreeMode(server, "hammer");
  ASSERT_TRUE(trainer);

  Hammer hammer(server, figuron, seed);
  ASSERT_NO_FATAL_FAILURE(hammer.Run(Seconds(seconds))) << hammer.Summary();
  ASSERT_NO_FATAL_FAILURE(hammer.CloseEveryDialog()) << hammer.Summary();
  SaveShot(Grab(server, trainer->Window()), "hammer-end");
  std::printf("hammer: %s\n", hammer.Summary().c_str());
  if (kRssMeansMemory) {
    EXPECT_LE(hammer.GrowthKib(), kAllowedGrowthKib)
        << "memory keeps growing: " << hammer.Summary();
  }

  hammer.Exit();
  const auto status = figuron.WaitForExit(20s);
  ASSERT_TRUE(status) << "still running after \"Выход\": " << DescribeWindows(server);
  EXPECT_TRUE(status->exited) << "killed by signal " << status->signal << "\n"
                              << figuron.StandardError();
  EXPECT_EQ(status->code, 0) << figuron.StandardError();
}

}  // namespace
