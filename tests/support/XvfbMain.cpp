// Main of the tests that need a real X server: starts a private Xvfb with the screen the test file
// asks for (kXvfbScreen, e.g. "640x480x8"), points Qt's xcb platform at it, runs the tests and
// stops the server again.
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

namespace {

bool SocketExists(int display) {
  struct stat info {};
  const std::string path = "/tmp/.X11-unix/X" + std::to_string(display);
  return stat(path.c_str(), &info) == 0;
}

// Starts Xvfb on the first free display from 90 on; returns its pid and display, or -1.
pid_t StartXvfb(int* display_out) {
  for (int display = 90; display < 190; ++display) {
    const std::string lock = "/tmp/.X" + std::to_string(display) + "-lock";
    if (access(lock.c_str(), F_OK) == 0 || SocketExists(display)) continue;
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
      const std::string name = ":" + std::to_string(display);
      std::freopen("/dev/null", "w", stderr);
      execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", kXvfbScreen, "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    for (int waited = 0; waited < 100; ++waited) {
      if (SocketExists(display)) {
        *display_out = display;
        return pid;
      }
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) break;  // lost a race for this display
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
  }
  return -1;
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
