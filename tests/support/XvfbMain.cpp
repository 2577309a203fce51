// Main of the tests that need a real X server: starts a private Xvfb with the screen the test file
// asks for (kXvfbScreen, e.g. "640x480x8"), points Qt's xcb platform at it, runs the tests and
// stops the server again. A test file may also define kQtScaleFactor (e.g. "2") to run the whole
// program at that device pixel ratio.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

extern const char* const kXvfbScreen;
// Weak: files that do not define it leave Qt's scale factor alone.
extern const char* const kQtScaleFactor __attribute__((weak));

namespace {

// Starts Xvfb on a display it picks itself (so programs started at the same time never share
// one) and waits until it is ready; returns its pid and display, or -1.
pid_t StartXvfb(int* display_out) {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    close(ready[0]);
    const std::string fd = std::to_string(ready[1]);
    std::freopen("/dev/null", "w", stderr);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", kXvfbScreen, "-nolisten",
           "tcp", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(ready[1]);
  // Xvfb writes the display number and a newline once it accepts connections.
  std::string number;
  char c = 0;
  while (read(ready[0], &c, 1) == 1 && c != '\n') number += c;
  close(ready[0]);
  if (number.empty()) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return -1;
  }
  *display_out = std::stoi(number);
  return pid;
}

}  // namespace

int main(int argc, char** argv) {
  int display = -1;
  const pid_t server = StartXvfb(&display);
  if (server < 0) {
    std::fprintf(stderr, "could not start Xvfb\n");
    return 1;
  }
  setenv("DISPLAY", (":" + std::to_string(display)).c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  if (&kQtScaleFactor != nullptr && kQtScaleFactor != nullptr)
    setenv("QT_SCALE_FACTOR", kQtScaleFactor, 1);
  int result = 1;
  {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    result = RUN_ALL_TESTS();
  }
  kill(server, SIGTERM);
  waitpid(server, nullptr, 0);
  return result;
}
