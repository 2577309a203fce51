#pragma once
// Acceptance tests through the built program: a private X server, the `figuron` executable as a
// separate process on it, a person's hands (XTest pointer and keys, with pauses of a reader) and a
// person's eyes (titles and mapped windows as the X server holds them, screenshot pixels, the exit
// status). Nothing here reads the program's memory: every judgement comes from the X server.
//
//   acceptance::XServer server("1024x768x24");
//   acceptance::Program figuron(server);
//   auto splash = acceptance::WaitForWindow(server, "О программе");
//   QImage shot = acceptance::Grab(server, *splash);
//   acceptance::ClickAt(server, x, y);
//   EXPECT_EQ(figuron.WaitForExit(10s)->code, 0);
#include <sys/types.h>

#include <QImage>
#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Xlib's types, without its macros (they clash with Qt's and the tests').
struct _XDisplay;

namespace acceptance {

using XWindow = unsigned long;
using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

// How long a person reads a message before pressing its button.
inline constexpr Seconds kReadingPause = 3s;

// A private Xvfb with one screen, e.g. "1024x768x24" or "640x480x8", on a display number it picks
// itself (or the one `extra_args` name, e.g. UnusedDisplayName()), and this process's connection
// to it. Stopped when destroyed.
class XServer {
 public:
  explicit XServer(const std::string& screen, const std::vector<std::string>& extra_args = {});
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  bool Ok() const { return display_ != nullptr; }
  const std::string& Name() const { return name_; }  // ":<n>", for DISPLAY
  _XDisplay* Connection() const { return display_; }
  int Width() const;
  int Height() const;
  int Depth() const;

  // The desktop's own scaling as an X desktop sets it: "Xft.dpi" in the root window's resources
  // (96 is 100 %, 144 is 150 %, 192 is 200 %). Programs started afterwards read it.
  void SetXftDpi(int dpi);
  // The root window's resources (RESOURCE_MANAGER) as a whole, e.g. "Xft.dpi:\t192\n".
  void SetResources(const std::string& resources);

 private:
  pid_t pid_ = -1;
  std::string name_;
  _XDisplay* display_ = nullptr;
};

// The name (":<n>") of a display number that no X server serves now and none started with
// -displayfd will take soon: a random high one whose socket and lock file do not exist.
std::string UnusedDisplayName();

// How a process ended: its exit code, or the signal that killed it.
struct ExitStatus {
  bool exited = false;  // true: ended by exit() with `code`
  int code = -1;
  int signal = 0;  // the terminating signal when !exited
};

// The path of the built `figuron` executable (set by the build), or FIGURON_EXECUTABLE from the
// environment when set (to try another build of the program).
std::string FiguronExecutable();

// A program started on `server` as its own process, with `env` added to (or overriding) this
// process's environment; QT_QPA_PLATFORM is xcb and DISPLAY the server, scale settings of this
// process's environment are removed, and so are its language settings (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG): LANG is C.UTF-8, a desktop that asks for no language (the trainer speaks
// Russian), unless `env` sets one of them. Its standard error is kept; killed when destroyed if
// still running.
class Program {
 public:
  using Environment = std::vector<std::pair<std::string, std::string>>;
  explicit Program(const XServer& server, const Environment& env = {},
                   const std::vector<std::string>& args = {},
                   const std::string& executable = FiguronExecutable());
  // A program whose display is only what `env` names: DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM
  // of this process's environment are removed, and no server is given.
  Program(const Environment& env, const std::vector<std::string>& args,
          const std::string& executable = FiguronExecutable());
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  pid_t Pid() const { return pid_; }
  bool Running();
  // Waits until the process ends; std::nullopt when it still runs after `timeout`.
  std::optional<ExitStatus> WaitForExit(Seconds timeout);
  // What the process has written to standard error so far.
  std::string StandardError() const;

 private:
  void Start(const Environment& env, const std::vector<std::string>& args,
             const std::string& executable);

  pid_t pid_ = -1;
  std::optional<ExitStatus> status_;
  std::string stderr_path_;
};

// A viewable window that carries a title, with its place on the screen (root coordinates of its
// inside, without any frame a window manager adds).
struct WindowInfo {
  XWindow id = 0;
  std::string title;  // _NET_WM_NAME (UTF-8), else WM_NAME
  int x = 0, y = 0, width = 0, height = 0;
};

// The title the window system holds for `window`: _NET_WM_NAME, else WM_NAME, else "".
std::string TitleOf(const XServer& server, XWindow window);
// Every viewable window with a non-empty title, found anywhere in the window tree (so that
// frames of a window manager do not hide them), in stacking order, bottom first.
std::vector<WindowInfo> TitledWindows(const XServer& server);
// Waits until a viewable window titled exactly `title` exists.
std::optional<WindowInfo> WaitForWindow(const XServer& server, const std::string& title,
                                        Seconds timeout = 20s);
// Waits until no viewable window is titled `title`; false on timeout.
bool WaitForWindowGone(const XServer& server, const std::string& title, Seconds timeout = 10s);
// The titles of TitledWindows, joined by " | ", for failure messages.
std::string DescribeWindows(const XServer& server);

// A person's pace.
void Pause(Seconds seconds);

// Pointer and keys through XTest, as a person's mouse and keyboard would send them.
void MovePointer(const XServer& server, int x, int y);
// Where the pointer is now, in root coordinates, whoever moved it.
std::pair<int, int> PointerPosition(const XServer& server);
void Click(const XServer& server, int button = 1);
// Presses mouse button `button` down and leaves it held, or lets it go, e.g. around the moves of
// a drag.
void SetButton(const XServer& server, bool down, int button = 1);
// Moves there, waits a moment as a hand does, clicks.
void ClickAt(const XServer& server, int x, int y, int button = 1);
// Presses and releases the key of `keysym` (e.g. XK_F1, XK_Return) in the focused window.
void PressKey(const XServer& server, unsigned long keysym);
// The same with the key of `modifier` (e.g. XK_Shift_L) held down around it.
void PressKey(const XServer& server, unsigned long keysym, unsigned long modifier);
// Gives `window` the keyboard focus and raises it, as a window manager does when a person clicks
// its frame (there is none on a bare Xvfb).
void Focus(const XServer& server, const WindowInfo& window);

// What a window manager's close box sends to `window` (WM_DELETE_WINDOW), as a person's click on
// it would; works with no window manager running.
void PressCloseBox(const XServer& server, const WindowInfo& window);

// What the screen shows: the rectangle of the root window, or one window's inside, as RGB32.
// Works on 15/16/24/32-bit screens; gives a null image on others.
QImage Grab(const XServer& server, int x, int y, int width, int height);
QImage Grab(const XServer& server, const WindowInfo& window);
// Keeps a screenshot for people to look at: <dir>/<name>.png, dir from FIGURON_SHOTS_DIR, else
// the working directory's "acceptance-shots". Returns the path.
std::string SaveShot(const QImage& image, const std::string& name);

// Pixels of `image` that are exactly `rgb` (0xRRGGBB).
int CountColour(const QImage& image, unsigned rgb);

}  // namespace acceptance
