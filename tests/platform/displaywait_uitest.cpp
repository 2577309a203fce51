// The displays the program waits for before Qt connects, and the wait itself on a Wayland socket
// that comes late (the X server's side is tested through the built program in
// acceptance/startup_xvfbtest.cpp).
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstring>
#include <optional>
#include <ostream>
#include <thread>
#include <vector>

#include "platform/DisplayWait.h"

// GoogleTest finds PrintTo through the argument's namespace, so it must stay outside the unnamed
// namespace below. The names are indexed by the value of kind and must keep the order of that
// enumeration.
void PrintTo(const DisplayCandidate& candidate, std::ostream* out) {
  static const char* const kKinds[] = {"X11", "Wayland", "other"};
  *out << kKinds[candidate.kind] << " '" << candidate.name.constData() << "'";
}

namespace {

using Kind = DisplayCandidate::Kind;

TEST(DisplaysToTry, ThoseOfThePlatformsQtWouldTryInItsOrder) {
  // The environment is filled by position: platform list, X display, Wayland socket, runtime
  // folder, session type, and whether a connection was handed over. A bare socket name is joined
  // to the runtime folder, so "wayland-1" gives "/run/user/7/wayland-1", with "wayland-0" where
  // none is named, while a full path stands as it is. In the last row "xcb:nograb" and "xcb" come
  // down to one X11 entry.
  const struct {
    const char* what;
    DisplayEnvironment environment;
    std::vector<DisplayCandidate> tried;
  } cases[] = {
      {"X11 first, as the program asks where DISPLAY is set",
       {"xcb;wayland", ":5", "", "/run/user/7", ""},
       {{Kind::kX11, ":5"}, {Kind::kWayland, "/run/user/7/wayland-0"}}},
      {"nothing set: Qt's default, X11, with no display named",
       {"", "", "", "/run/user/7", ""},
       {{Kind::kX11, ""}}},
      {"Qt's own choice in a Wayland session: Wayland first",
       {"", "", "wayland-1", "/run/user/7", ""},
       {{Kind::kWayland, "/run/user/7/wayland-1"}, {Kind::kX11, ""}}},
      {"a Wayland session without a runtime folder names no socket",
       {"", "", "", "", "wayland"},
       {{Kind::kWayland, ""}, {Kind::kX11, ""}}},
      {"a socket given as a path",
       {"wayland", "", "/tmp/w/s", "", ""},
       {{Kind::kWayland, "/tmp/w/s"}}},
      {"a connection handed over needs no socket",
       {"wayland-egl", "", "", "", "", true},
       {{Kind::kOther, "wayland"}}},
      {"offscreen needs no server", {"offscreen", ":5", "", "", ""}, {{Kind::kOther, "offscreen"}}},
      {"options after the name, a fallback, a repetition",
       {"xcb:nograb;xcb;minimal", ":1.0", "", "", ""},
       {{Kind::kX11, ":1.0"}, {Kind::kOther, "minimal"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(DisplaysToTry(c.environment), c.tried) << c.what;
}

std::optional<QByteArray> Saved(const char* name) {
  // An unset variable is kept apart from an empty one, so that Restore can unset it again instead
  // of leaving it empty.
  if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
  return qgetenv(name);
}

void Restore(const char* name, const std::optional<QByteArray>& value) {
  if (value)
    qputenv(name, *value);
  else
    qunsetenv(name);
}

TEST(QtPlatformAndDisplay, TheLastArgumentOfEachWinsOverTheEnvironment) {
  // The environment belongs to the whole process, so both values are put back at the end for the
  // tests that follow. The checks in between are EXPECTs, which do not return early and skip that.
  const std::optional<QByteArray> before[] = {Saved("QT_QPA_PLATFORM"), Saved("DISPLAY")};
  qputenv("QT_QPA_PLATFORM", "wayland");
  qputenv("DISPLAY", ":3");
  // Writable arrays, because argv takes char* and string literals are const. Options come with one
  // dash and with two, and the last has no value after it.
  char program[] = "figuron", platform[] = "--platform", xcb[] = "xcb", display[] = "-display",
       first[] = ":4", again[] = "-display", last[] = ":5", dangling[] = "-platform";
  char* argv[] = {program, platform, xcb, display, first, again, last, dangling, nullptr};
  QByteArray chosen_platform, chosen_display;
  // The trailing "-platform" has nothing to take, so the earlier "xcb" stands. "-display" appears
  // twice, and ":5" replaces ":4".
  QtPlatformAndDisplay(8, argv, &chosen_platform, &chosen_display);
  EXPECT_EQ(chosen_platform, "xcb");
  EXPECT_EQ(chosen_display, ":5");
  // With a count of 1 only the program name is seen, so both values come from the environment,
  // replacing those of the call before.
  QtPlatformAndDisplay(1, argv, &chosen_platform, &chosen_display);
  EXPECT_EQ(chosen_platform, "wayland");
  EXPECT_EQ(chosen_display, ":3");
  Restore("QT_QPA_PLATFORM", before[0]);
  Restore("DISPLAY", before[1]);
}

// A listening Unix socket at `path`; closed when destroyed.
class Listener {
 public:
  explicit Listener(const QByteArray& path) : fd_(socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copies the path without its terminator; the zeroed structure supplies it.
    std::memcpy(address.sun_path, path.constData(), path.size());
    // bind creates the socket file and listen makes connecting to it succeed. The backlog
    // completes a connection by itself, so no accept is needed.
    listening_ = bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                 listen(fd_, 4) == 0;
  }
  ~Listener() { close(fd_); }
  bool Listening() const { return listening_; }

 private:
  int fd_;
  bool listening_ = false;
};

TEST(DisplayWait, WaitsForACompositorsSocketThatComesLate) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("wayland-0")));
  // Optional, so that the thread decides when the socket comes into being. Declared after the
  // folder, it is closed before the folder is removed.
  std::optional<Listener> socket;
  std::thread compositor([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    socket.emplace(path);
  });
  const bool answered = DisplayWait({{Kind::kWayland, path}}).Wait(kDisplayPatience);
  // The thread writes socket, so it must have ended before the main thread reads it.
  compositor.join();
  ASSERT_TRUE(socket->Listening());
  EXPECT_TRUE(answered) << "the socket came after 300 ms";
}

TEST(DisplayWait, GivesUpWhenNothingAnswersOrNothingIsNamed) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("wayland-0")));
  // Nothing ever creates this path. The short limit of 300 ms replaces kDisplayPatience because
  // this wait can end only by running out.
  EXPECT_FALSE(DisplayWait({{Kind::kWayland, path}}).Wait(std::chrono::milliseconds(300)));
  EXPECT_FALSE(DisplayWait({{Kind::kX11, ""}, {Kind::kWayland, ""}}).Wait(kDisplayPatience));
  // A platform without a display server answers at once, even after one that does not.
  EXPECT_TRUE(DisplayWait({{Kind::kX11, ""}, {Kind::kOther, "offscreen"}}).Wait(kDisplayPatience));
}

}  // namespace
