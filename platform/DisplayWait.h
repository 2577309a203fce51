#pragma once

// Before the application object exists: the displays Qt would connect to, and a wait for one of
// them to answer, for a program started together with its display server (a kiosk's script, a
// session start). Qt itself aborts the process when no platform it tries can connect.

#include <QByteArray>
#include <QString>
#include <chrono>
#include <vector>

struct xcb_connection_t;

// How long the program waits for its display before it gives up.
inline constexpr std::chrono::seconds kDisplayPatience{10};

// The platform and the X display Qt will be given: -platform and -display on the command line (the
// last of each, with one or two dashes, as Qt reads them) win over QT_QPA_PLATFORM and DISPLAY.
void QtPlatformAndDisplay(int argc, char** argv, QByteArray* platform, QByteArray* display);

// What decides the displays Qt tries.
struct DisplayEnvironment {
  QByteArray platforms;  // the platform list as QtPlatformAndDisplay gives it; empty: Qt's own
  QByteArray x_display;  // the X display as QtPlatformAndDisplay gives it
  QByteArray wayland_display;   // WAYLAND_DISPLAY
  QByteArray runtime_dir;       // XDG_RUNTIME_DIR
  QByteArray session_type;      // XDG_SESSION_TYPE
  bool wayland_socket = false;  // WAYLAND_SOCKET is set: a connection handed over by the parent

  // As this process has it, with the command line `argc`, `argv`.
  static DisplayEnvironment Read(int argc, char** argv);
};

// One display that Qt may connect to, for one platform that it would try.
struct DisplayCandidate {
  enum Kind {
    kX11,      // an X server, by its display name
    kWayland,  // a Wayland compositor, by the path of its socket
    kOther,    // a platform that needs no display server (offscreen, ...) or is not known here
  };
  Kind kind = kOther;
  // The X display's name or the Wayland socket's path; empty where the environment names none
  // (DISPLAY, or XDG_RUNTIME_DIR for a socket by name, is not set), so that it can never answer.
  // For kOther, the platform's name.
  QByteArray name;

  bool operator==(const DisplayCandidate&) const = default;
};

// The displays Qt tries, in its order: those of the listed platforms, or, where none is listed,
// Wayland's where WAYLAND_DISPLAY is set or the session is a Wayland one, then X11's.
std::vector<DisplayCandidate> DisplaysToTry(const DisplayEnvironment& environment);

// The one line for standard error when none of `tried` answered, in the trainer's language and,
// when that is another, in English after it: which displays were tried, and that DISPLAY or
// WAYLAND_DISPLAY must name a running one.
QString NoDisplayMessage(const std::vector<DisplayCandidate>& tried);

// Waits for one of the candidates to answer: an X server takes a connection, a Wayland
// compositor's socket accepts one; a platform without a display server answers at once. The X
// connection is kept until Release(): an X server resets when its last client leaves, and one
// that has no other client yet is not to be reset between this wait and Qt's own connection.
class DisplayWait {
 public:
  explicit DisplayWait(std::vector<DisplayCandidate> candidates);
  ~DisplayWait();
  DisplayWait(const DisplayWait&) = delete;
  DisplayWait& operator=(const DisplayWait&) = delete;

  // Tries at once, then after pauses growing from 50 ms to 1 s, until one answers (true) or
  // `limit` has passed (false); false at once when no candidate names a display at all.
  bool Wait(std::chrono::milliseconds limit);
  // Closes the connection kept, once the application has its own.
  void Release();
  const std::vector<DisplayCandidate>& Candidates() const { return candidates_; }

 private:
  bool TryOnce();

  std::vector<DisplayCandidate> candidates_;
  xcb_connection_t* x_ = nullptr;
};
