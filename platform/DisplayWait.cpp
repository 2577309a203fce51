/*
 * Works out from the command line and the environment which displays Qt will try, and probes them
 * until one answers or time runs out. DisplayEnvironment::Read gathers the settings, DisplaysToTry
 * turns them into an ordered list without duplicates, and DisplayWait goes through that list in
 * rounds. An empty candidate name stands for a missing setting: the probes skip it, and the
 * failure message names the variable that is not set. A successful X probe stays open in x_ until
 * Release or the destructor closes it.
 */
#include "platform/DisplayWait.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <thread>

#include "platform/Translations.h"

namespace {

DisplayCandidate X11Display(const QByteArray& name) { return {DisplayCandidate::kX11, name}; }

// The socket libwayland connects to: WAYLAND_DISPLAY (wayland-0 when unset), below
// XDG_RUNTIME_DIR unless it is a path of its own.
DisplayCandidate WaylandSocket(const DisplayEnvironment& environment) {
  // An inherited connection has no path to probe, so it goes in as kOther, which TryOnce takes as
  // answered.
  if (environment.wayland_socket) return {DisplayCandidate::kOther, "wayland"};
  const QByteArray name =
      environment.wayland_display.isEmpty() ? QByteArray("wayland-0") : environment.wayland_display;
  // With the runtime directory /run/user/1000, wayland-1 becomes /run/user/1000/wayland-1, while
  // /tmp/w stays as it is.
  if (name.startsWith('/')) return {DisplayCandidate::kWayland, name};
  if (environment.runtime_dir.isEmpty()) return {DisplayCandidate::kWayland, {}};
  return {DisplayCandidate::kWayland, environment.runtime_dir + '/' + name};
}

// Whether a Unix socket at `path` takes a connection; the connection is closed again.
bool SocketAnswers(const QByteArray& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // sun_path needs room for a closing zero, which the zeroed address supplies: of its 108 bytes on
  // Linux a path may fill 107.
  if (path.size() >= static_cast<qsizetype>(sizeof(address.sun_path))) return false;
  std::memcpy(address.sun_path, path.constData(), path.size());
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  // Only a connection proves a listener, since a socket file can outlast the compositor that made
  // it.
  const bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
  close(fd);
  return connected;
}

// The texts of the message, in the trainer's language or in English.
using Translate = QString (*)(const char* source);
QString InTrainersLanguage(const char* source) {
  return QCoreApplication::translate("DisplayWait", source);
}
QString InEnglishToo(const char* source) { return InEnglish("DisplayWait", source); }

QString Described(const DisplayCandidate& candidate, Translate text) {
  const QString name = QString::fromLocal8Bit(candidate.name);
  switch (candidate.kind) {
    case DisplayCandidate::kX11:
      if (name.isEmpty())
        return text(QT_TRANSLATE_NOOP("DisplayWait", "X-дисплей (переменная DISPLAY не задана)"));
      return text(QT_TRANSLATE_NOOP("DisplayWait", "X-дисплей %1")).arg(name);
    case DisplayCandidate::kWayland:
      if (name.isEmpty())
        return text(QT_TRANSLATE_NOOP("DisplayWait",
                                      "сокет Wayland (переменная XDG_RUNTIME_DIR не задана)"));
      return text(QT_TRANSLATE_NOOP("DisplayWait", "сокет Wayland %1")).arg(name);
    case DisplayCandidate::kOther:
      break;
  }
  return name;
}

// The message with the displays tried, in the language of `text`.
QString NoDisplayMessage(const std::vector<DisplayCandidate>& tried, Translate text) {
  QStringList described;
  for (const DisplayCandidate& candidate : tried) described << Described(candidate, text);
  return text(QT_TRANSLATE_NOOP("DisplayWait",
                                "не удалось подключиться к дисплею: %1; переменная DISPLAY или "
                                "WAYLAND_DISPLAY должна указывать на работающий дисплей."))
      .arg(described.join(QStringLiteral(", ")));
}

}  // namespace

void QtPlatformAndDisplay(int argc, char** argv, QByteArray* platform, QByteArray* display) {
  *platform = qgetenv("QT_QPA_PLATFORM");
  *display = qgetenv("DISPLAY");
  // An option in last place has no value and is skipped; ++i steps over a value so that it is not
  // read as an option.
  for (int i = 1; i + 1 < argc; ++i) {
    QByteArray arg(argv[i]);
    if (arg.startsWith("--")) arg.remove(0, 1);
    if (arg == "-platform")
      *platform = argv[++i];
    else if (arg == "-display")
      *display = argv[++i];
  }
}

DisplayEnvironment DisplayEnvironment::Read(int argc, char** argv) {
  DisplayEnvironment environment;
  QtPlatformAndDisplay(argc, argv, &environment.platforms, &environment.x_display);
  environment.wayland_display = qgetenv("WAYLAND_DISPLAY");
  environment.runtime_dir = qgetenv("XDG_RUNTIME_DIR");
  environment.session_type = qgetenv("XDG_SESSION_TYPE");
  environment.wayland_socket = !qEnvironmentVariableIsEmpty("WAYLAND_SOCKET");
  return environment;
}

std::vector<DisplayCandidate> DisplaysToTry(const DisplayEnvironment& environment) {
  std::vector<DisplayCandidate> candidates;
  // Different entries can lead to one display: "wayland;wayland-egl" gives a single socket, probed
  // once a round.
  const auto add = [&](const DisplayCandidate& candidate) {
    if (std::find(candidates.begin(), candidates.end(), candidate) == candidates.end())
      candidates.push_back(candidate);
  };
  if (environment.platforms.isEmpty()) {
    // Qt's own choice on Linux: Wayland first in a Wayland session, X11 (its default) last.
    if (!environment.wayland_display.isEmpty() || environment.session_type == "wayland")
      add(WaylandSocket(environment));
    // Added even without a name, so that the message can say DISPLAY is not set.
    add(X11Display(environment.x_display));
    return candidates;
  }
  for (const QByteArray& entry : environment.platforms.split(';')) {
    // A platform may carry options after a colon ("xcb:foo").
    const QByteArray platform = entry.split(':').first().trimmed();
    if (platform.isEmpty()) continue;
    if (platform == "xcb")
      add(X11Display(environment.x_display));
    else if (platform.startsWith("wayland"))
      add(WaylandSocket(environment));
    else
      add({DisplayCandidate::kOther, platform});
  }
  return candidates;
}

QString NoDisplayMessage(const std::vector<DisplayCandidate>& tried) {
  const QString own = NoDisplayMessage(tried, InTrainersLanguage);
  const QString english = NoDisplayMessage(tried, InEnglishToo);
  return own == english ? own : own + QStringLiteral(" / ") + english;
}

DisplayWait::DisplayWait(std::vector<DisplayCandidate> candidates)
    : candidates_(std::move(candidates)) {}

DisplayWait::~DisplayWait() { Release(); }

void DisplayWait::Release() {
  // Clearing x_ lets the destructor run after an explicit call without closing the connection
  // twice.
  if (x_ != nullptr) xcb_disconnect(x_);
  x_ = nullptr;
}

bool DisplayWait::TryOnce() {
  for (const DisplayCandidate& candidate : candidates_) {
    switch (candidate.kind) {
      case DisplayCandidate::kOther:
        // Qt gets as far as this platform only if those before it failed; it needs no server.
        return true;
      case DisplayCandidate::kX11: {
        // libxcb would read an empty name as a request to use DISPLAY.
        if (candidate.name.isEmpty()) break;
        xcb_connection_t* x = xcb_connect(candidate.name.constData(), nullptr);
        // xcb_connect returns an object even on failure, so the error has to be asked for, and the
        // failed object still has to be disconnected.
        if (!xcb_connection_has_error(x)) {
          x_ = x;
          return true;
        }
        xcb_disconnect(x);
        break;
      }
      case DisplayCandidate::kWayland:
        if (!candidate.name.isEmpty() && SocketAnswers(candidate.name)) return true;
        break;
    }
  }
  return false;
}

bool DisplayWait::Wait(std::chrono::milliseconds limit) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + limit;
  // Without a single name no later round could differ from the first, so Wait gives up after one.
  const bool any_named = std::any_of(candidates_.begin(), candidates_.end(),
                                     [](const DisplayCandidate& c) { return !c.name.isEmpty(); });
  std::chrono::milliseconds pause{50};
  for (;;) {
    // Trying comes before the time check, so a limit of zero still gets one attempt.
    if (TryOnce()) return true;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (!any_named || left <= left.zero()) return false;
    // Cutting the pause to the time left puts the last attempt at the deadline: a limit of 120 ms
    // gives tries at about 0, 50 and 120 ms.
    std::this_thread::sleep_for(std::min(pause, left));
    pause = std::min(pause * 2, std::chrono::milliseconds{1000});
  }
}
