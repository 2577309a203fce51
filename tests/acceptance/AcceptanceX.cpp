/*
 * Runs a program under test against a private Xvfb server and lets a test act as its user. The
 * usual order is to construct an `XServer`, start a `Program` on its display, wait for a window by
 * title, then send pointer and key events through the XTEST extension and grab pixels from the
 * root window. All X calls share the one connection held by the `XServer`, so it must stay alive
 * while windows, input or screenshots are in use. Programs are followed through their process id,
 * with standard error collected in a temporary file.
 */
#include "acceptance/AcceptanceX.h"

#include <QDir>
// Xlib after Qt: its macros (Status, Bool) would break Qt's headers.
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <thread>

extern char** environ;

namespace acceptance {

namespace {

using Clock = std::chrono::steady_clock;

// Polls `done` every 50 ms until it holds or `timeout` has passed.
bool PollUntil(Seconds timeout, const std::function<bool()>& done) {
  // `done` is tried before the clock is looked at, so it runs at least once even with a zero
  // timeout, and once more after the last sleep. The steady clock keeps the wait unaffected by
  // changes to the system time.
  const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(timeout);
  for (;;) {
    if (done()) return true;
    if (Clock::now() >= end) return false;
    std::this_thread::sleep_for(50ms);
  }
}

// Returns the property's bytes, or an empty string when it is absent, has another type than
// `type`, or is not made of 8-bit items. The length limit of 1 << 16 counts 32-bit units, so up to
// 256 KiB are read.
std::string Property(::Display* display, ::Window window, const char* name, ::Atom type) {
  const ::Atom property = XInternAtom(display, name, False);
  ::Atom actual = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string value;
  if (XGetWindowProperty(display, window, property, 0, 1 << 16, False, type, &actual, &format,
                         &count, &after, &data) == Success &&
      data != nullptr) {
    if (actual != None && format == 8) value.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
  }
  return value;
}

// X errors (a window vanishing while it is looked at) are expected here, not fatal.
int IgnoreXError(::Display*, XErrorEvent*) { return 0; }

// Walks the window tree depth first and stops at the first titled window on each branch, so titled
// children inside a titled window are not listed. A window that is not viewable hides its whole
// subtree. The root is exempt from both tests and serves only as the starting point.
void CollectTitled(const XServer& server, ::Window window, std::vector<WindowInfo>& out) {
  ::Display* display = server.Connection();
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return;
  if (window != DefaultRootWindow(display)) {
    if (attributes.map_state != IsViewable) return;
    const std::string title = TitleOf(server, window);
    if (!title.empty()) {
      WindowInfo info;
      info.id = window;
      info.title = title;
      info.width = attributes.width;
      info.height = attributes.height;
      ::Window child = 0;
      // The attributes give a position relative to the parent, which may be a window manager's
      // frame. Translating the window's own (0, 0) gives root coordinates, which the pointer
      // functions and `Grab` work in.
      XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &info.x, &info.y,
                            &child);
      out.push_back(info);
      return;
    }
  }
  ::Window root = 0, parent = 0;
  ::Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return;
  for (unsigned int i = 0; i < count; ++i) CollectTitled(server, children[i], out);
  if (children != nullptr) XFree(children);
}

int ShiftOf(unsigned long mask) {
  int shift = 0;
  // The test for zero keeps an empty mask from looping forever. A mask of 0xFF00 gives 8.
  while (mask != 0 && (mask & 1) == 0) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

// A channel of `mask` scaled to 0..255.
int Channel(unsigned long pixel, unsigned long mask) {
  if (mask == 0) return 0;
  const int shift = ShiftOf(mask);
  // `max` is the largest value the channel can hold, so a full channel maps to exactly 255. With
  // mask 0xF800 the shift is 11 and `max` is 31; pixel 0x8000 holds 16, which becomes 16 * 255 /
  // 31 = 131.
  const unsigned long max = mask >> shift;
  return static_cast<int>(((pixel & mask) >> shift) * 255 / max);
}

}  // namespace

// --- The X server ----------------------------------------------------------------------------

XServer::XServer(const std::string& screen, const std::vector<std::string>& extra_args) {
  // The pipe carries the display number back from the child: its write end stays open across the
  // exec and is named to Xvfb by `-displayfd`, so the server chooses a free number itself.
  int ready[2];
  if (pipe(ready) != 0) return;
  pid_ = fork();
  if (pid_ < 0) return;
  if (pid_ == 0) {
    close(ready[0]);
    const std::string fd = std::to_string(ready[1]);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDERR_FILENO);
    dup2(null, STDOUT_FILENO);
    std::vector<const char*> argv = {"Xvfb", "-displayfd",   fd.c_str(),  "-screen",
                                     "0",    screen.c_str(), "-nolisten", "tcp"};
    for (const std::string& arg : extra_args) argv.push_back(arg.c_str());
    argv.push_back(nullptr);
    execvp("Xvfb", const_cast<char* const*>(argv.data()));
    // `_exit` ends the child without running the exit handlers or flushing the stdio buffers it
    // inherited from the test process.
    _exit(127);
  }
  // The parent must give up its copy of the write end. Otherwise the read below would never see
  // end of file, and would hang if Xvfb ended without reporting a number.
  close(ready[1]);
  // Xvfb writes the display number and a newline once it accepts connections.
  std::string number;
  char c = 0;
  while (read(ready[0], &c, 1) == 1 && c != '\n') number += c;
  close(ready[0]);
  if (number.empty()) return;
  name_ = ":" + number;
  // Xlib's default handler ends the process on an X error. The handler is global to the process,
  // so it covers every connection, not just this one.
  XSetErrorHandler(IgnoreXError);
  display_ = XOpenDisplay(name_.c_str());
}

XServer::~XServer() {
  // The connection is closed while the server still runs, because Xlib treats a lost connection as
  // fatal to the client. Waiting after the signal keeps the server from staying behind as a
  // zombie.
  if (display_ != nullptr) XCloseDisplay(display_);
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
}

int XServer::Width() const { return DisplayWidth(display_, DefaultScreen(display_)); }
int XServer::Height() const { return DisplayHeight(display_, DefaultScreen(display_)); }
int XServer::Depth() const { return DefaultDepth(display_, DefaultScreen(display_)); }

void XServer::SetXftDpi(int dpi) { SetResources("Xft.dpi:\t" + std::to_string(dpi) + "\n"); }

// Replaces the whole resource string, so a later call, including `SetXftDpi`, discards what an
// earlier one set. The sync makes the server process the change before returning, so a program
// started afterwards finds it.
void XServer::SetResources(const std::string& resources) {
  XChangeProperty(display_, DefaultRootWindow(display_),
                  XInternAtom(display_, "RESOURCE_MANAGER", False), XA_STRING, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(resources.data()),
                  static_cast<int>(resources.size()));
  XSync(display_, False);
}

std::string UnusedDisplayName() {
  std::random_device random;
  // Servers started with -displayfd take the lowest free numbers; these lie far above them.
  std::uniform_int_distribution<int> number(2000, 30000);
  for (;;) {
    const std::string n = std::to_string(number(random));
    struct stat info;
    if (stat(("/tmp/.X11-unix/X" + n).c_str(), &info) != 0 &&
        stat(("/tmp/.X" + n + "-lock").c_str(), &info) != 0)
      return ":" + n;
  }
}

// --- The program -----------------------------------------------------------------------------

std::string FiguronExecutable() {
  const char* other = std::getenv("FIGURON_EXECUTABLE");
  // An empty variable counts as unset and falls back to the path built in at compile time.
  return other != nullptr && *other != '\0' ? other : FIGURON_EXECUTABLE;
}

Program::Program(const XServer& server, const Environment& env,
                 const std::vector<std::string>& args, const std::string& executable) {
  // The first of two equal names wins, so `env` goes first.
  Environment with_server = env;
  with_server.emplace_back("DISPLAY", server.Name());
  with_server.emplace_back("QT_QPA_PLATFORM", "xcb");
  Start(with_server, args, executable);
}

// Starts without a display unless `env` names one, since `Start` drops the inherited DISPLAY and
// WAYLAND_DISPLAY.
Program::Program(const Environment& env, const std::vector<std::string>& args,
                 const std::string& executable) {
  Start(env, args, executable);
}

// Builds the complete environment before forking, so that the child only redirects standard error,
// fills its pointer arrays and executes. When the temporary file cannot be made, no process is
// started.
void Program::Start(const Environment& env, const std::vector<std::string>& args,
                    const std::string& executable) {
  char path[] = "/tmp/figuron-stderr-XXXXXX";
  const int err = mkstemp(path);
  if (err < 0) return;
  stderr_path_ = path;

  std::vector<std::string> environment;
  // An inherited variable is dropped either because it would let the developer's desktop influence
  // display, scaling or language, or because `env` sets it. The fixed list applies to inherited
  // entries only; the same names given in `env` are passed on.
  const auto overridden = [&](const std::string& name) {
    for (const char* drop :
         {"DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
          "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY", "WAYLAND_DISPLAY",
          "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
      if (name == drop) return true;
    for (const auto& [key, value] : env)
      if (name == key) return true;
    return false;
  };
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    if (!overridden(entry.substr(0, entry.find('=')))) environment.push_back(entry);
  }
  for (const auto& [key, value] : env) environment.push_back(key + "=" + value);
  // A desktop that asks for no language, unless the test gives one.
  const auto asks = [&](const std::pair<std::string, std::string>& entry) {
    return entry.first == "LANGUAGE" || entry.first == "LC_ALL" || entry.first == "LC_MESSAGES" ||
           entry.first == "LANG";
  };
  // One language variable in `env` is enough to suppress this default: with only LANGUAGE given,
  // LANG stays unset.
  if (std::none_of(env.begin(), env.end(), asks)) environment.push_back("LANG=C.UTF-8");

  pid_ = fork();
  if (pid_ == 0) {
    dup2(err, STDERR_FILENO);
    std::vector<char*> argv = {const_cast<char*>(executable.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    // `execve` does not search PATH, so `executable` has to be a path. If it fails, the child
    // exits with 127, which `Running` records like any other exit code.
    execve(executable.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  close(err);
}

Program::~Program() {
  // `Running` reaps a program that has already ended, so the signal goes only to a child that has
  // not been waited for and whose process id cannot have been reused.
  if (Running()) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (!stderr_path_.empty()) unlink(stderr_path_.c_str());
}

// Also collects the exit status: a process can be reaped only once, so the first call that finds
// it ended stores the result in `status_`, and later calls answer from there.
bool Program::Running() {
  if (pid_ <= 0 || status_) return false;
  int raw = 0;
  const pid_t done = waitpid(pid_, &raw, WNOHANG);
  if (done == 0) return true;
  ExitStatus status;
  if (done == pid_ && WIFEXITED(raw)) {
    status.exited = true;
    status.code = WEXITSTATUS(raw);
  } else if (done == pid_ && WIFSIGNALED(raw)) {
    status.signal = WTERMSIG(raw);
  }
  status_ = status;
  return false;
}

std::optional<ExitStatus> Program::WaitForExit(Seconds timeout) {
  // On a timeout the program keeps running and the returned status is empty; the polling itself
  // fills `status_` through `Running`.
  PollUntil(timeout, [&] { return !Running(); });
  return status_;
}

// Can be called while the program runs, and then gives what has been written so far.
std::string Program::StandardError() const {
  std::ifstream in(stderr_path_);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// --- Windows ---------------------------------------------------------------------------------

std::string TitleOf(const XServer& server, ::Window window) {
  ::Display* display = server.Connection();
  std::string title =
      Property(display, window, "_NET_WM_NAME", XInternAtom(display, "UTF8_STRING", False));
  // The older WM_NAME is consulted only when there is no UTF-8 title. Its type may vary, so any is
  // accepted and the bytes are returned unconverted.
  if (title.empty()) title = Property(display, window, "WM_NAME", AnyPropertyType);
  return title;
}

std::vector<WindowInfo> TitledWindows(const XServer& server) {
  std::vector<WindowInfo> windows;
  XSync(server.Connection(), False);
  CollectTitled(server, DefaultRootWindow(server.Connection()), windows);
  return windows;
}

std::optional<WindowInfo> WaitForWindow(const XServer& server, const std::string& title,
                                        Seconds timeout) {
  std::optional<WindowInfo> found;
  PollUntil(timeout, [&] {
    // The loop does not stop at a match, so among windows of equal title the last one listed wins.
    // XQueryTree lists siblings from bottom to top, which makes that the uppermost sibling.
    for (const WindowInfo& window : TitledWindows(server))
      if (window.title == title) found = window;
    return found.has_value();
  });
  return found;
}

// A window that is merely unmapped also counts as gone, because `TitledWindows` lists viewable
// windows only.
bool WaitForWindowGone(const XServer& server, const std::string& title, Seconds timeout) {
  return PollUntil(timeout, [&] {
    for (const WindowInfo& window : TitledWindows(server))
      if (window.title == title) return false;
    return true;
  });
}

std::string DescribeWindows(const XServer& server) {
  std::string text;
  for (const WindowInfo& window : TitledWindows(server)) {
    // Entries look like "Main" 640x480+10+20: size first, then the position on the root window.
    if (!text.empty()) text += " | ";
    text += "\"" + window.title + "\" " + std::to_string(window.width) + "x" +
            std::to_string(window.height) + "+" + std::to_string(window.x) + "+" +
            std::to_string(window.y);
  }
  return text.empty() ? "(no titled window)" : text;
}

// --- Hands -----------------------------------------------------------------------------------

void Pause(Seconds seconds) {
  std::this_thread::sleep_for(std::chrono::duration_cast<Clock::duration>(seconds));
}

void MovePointer(const XServer& server, int x, int y) {
  XTestFakeMotionEvent(server.Connection(), -1, x, y, CurrentTime);
  XSync(server.Connection(), False);
  Pause(50ms);
}

std::pair<int, int> PointerPosition(const XServer& server) {
  Window root = 0, child = 0;
  int x = -1, y = -1, window_x = 0, window_y = 0;
  unsigned mask = 0;
  XQueryPointer(server.Connection(), DefaultRootWindow(server.Connection()), &root, &child, &x, &y,
                &window_x, &window_y, &mask);
  return {x, y};
}

// Sends a single press or release without pausing, so a caller can move the pointer between the
// two to drag. Each press needs its own release, or the button stays down for later input.
void SetButton(const XServer& server, bool down, int button) {
  XTestFakeButtonEvent(server.Connection(), static_cast<unsigned>(button), down ? True : False,
                       CurrentTime);
  XSync(server.Connection(), False);
}

void Click(const XServer& server, int button) {
  SetButton(server, true, button);
  Pause(80ms);
  SetButton(server, false, button);
  Pause(100ms);
}

void ClickAt(const XServer& server, int x, int y, int button) {
  // Arriving from a neighbouring pixel, so that the program sees a move to the place.
  MovePointer(server, x + 2, y);
  MovePointer(server, x, y);
  Pause(200ms);
  Click(server, button);
}

void PressKey(const XServer& server, unsigned long keysym) {
  // Only the physical key is sent, not the symbol: a capital letter resolves to the same key as
  // its small letter, so Shift has to come from the overload with a modifier.
  const KeyCode code = XKeysymToKeycode(server.Connection(), keysym);
  XTestFakeKeyEvent(server.Connection(), code, True, CurrentTime);
  XSync(server.Connection(), False);
  Pause(80ms);
  XTestFakeKeyEvent(server.Connection(), code, False, CurrentTime);
  XSync(server.Connection(), False);
  Pause(100ms);
}

// The modifier goes down before the key and up after it, with pauses, so the program sees it held
// during the whole key press.
void PressKey(const XServer& server, unsigned long keysym, unsigned long modifier) {
  const KeyCode held = XKeysymToKeycode(server.Connection(), modifier);
  XTestFakeKeyEvent(server.Connection(), held, True, CurrentTime);
  XSync(server.Connection(), False);
  Pause(50ms);
  PressKey(server, keysym);
  XTestFakeKeyEvent(server.Connection(), held, False, CurrentTime);
  XSync(server.Connection(), False);
  Pause(50ms);
}

// Sends the message a window manager sends when its close button is pressed. It is a request: the
// program may ask the user first or stay open, so callers wait for the window or the process
// separately.
void PressCloseBox(const XServer& server, const WindowInfo& window) {
  ::Display* display = server.Connection();
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window.id;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the event goes to the client that created the window.
  XSendEvent(display, window.id, False, NoEventMask, &event);
  XSync(display, False);
}

void Focus(const XServer& server, const WindowInfo& window) {
  XRaiseWindow(server.Connection(), window.id);
  // The X server accepts focus only for a viewable window; otherwise it raises an error, which
  // `IgnoreXError` swallows, and the focus stays where it was.
  XSetInputFocus(server.Connection(), window.id, RevertToParent, CurrentTime);
  XSync(server.Connection(), False);
  Pause(200ms);
}

// --- Eyes ------------------------------------------------------------------------------------

QImage Grab(const XServer& server, int x, int y, int width, int height) {
  ::Display* display = server.Connection();
  // Reads from the root window, so the picture shows what is on screen, including other windows
  // lying on top. The rectangle must lie within the root window; otherwise the request fails and a
  // null image is returned.
  XImage* shot = XGetImage(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(width),
                           static_cast<unsigned>(height), AllPlanes, ZPixmap);
  if (shot == nullptr) return {};
  QImage image;
  // Pixels can be split into channels only where the visual has colour masks; a palette screen
  // gives a null image.
  if (shot->bits_per_pixel >= 15 && shot->red_mask != 0) {
    image = QImage(width, height, QImage::Format_RGB32);
    for (int row = 0; row < height; ++row)
      for (int column = 0; column < width; ++column) {
        const unsigned long pixel = XGetPixel(shot, column, row);
        image.setPixel(column, row,
                       qRgb(Channel(pixel, shot->red_mask), Channel(pixel, shot->green_mask),
                            Channel(pixel, shot->blue_mask)));
      }
  }
  XDestroyImage(shot);
  return image;
}

QImage Grab(const XServer& server, const WindowInfo& window) {
  return Grab(server, window.x, window.y, window.width, window.height);
}

std::string SaveShot(const QImage& image, const std::string& name) {
  const char* dir = std::getenv("FIGURON_SHOTS_DIR");
  const QString folder =
      dir != nullptr ? QString::fromLocal8Bit(dir) : QStringLiteral("acceptance-shots");
  QDir().mkpath(folder);
  const QString path = folder + QStringLiteral("/") + QString::fromStdString(name) + ".png";
  image.save(path);
  return path.toStdString();
}

// The alpha byte is masked off the image's pixels but not off `rgb`, which therefore has to be
// 0xRRGGBB with a zero top byte to match. A null image counts 0.
int CountColour(const QImage& image, unsigned rgb) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xffffff) == rgb) ++count;
  return count;
}

}  // namespace acceptance
