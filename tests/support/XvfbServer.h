#pragma once
// A private Xvfb for one test or benchmark program: started on a display it picks itself (so
// programs started at the same time never share one), stopped by the caller.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

// Starts Xvfb with `screen` (e.g. "1024x768x24") and waits until it accepts connections; returns
// its pid and writes its display number, or returns -1.
inline pid_t StartXvfb(const char* screen, int* display_out) {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    close(ready[0]);
    const std::string fd = std::to_string(ready[1]);
    std::freopen("/dev/null", "w", stderr);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten", "tcp",
           static_cast<char*>(nullptr));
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

inline void StopXvfb(pid_t pid) {
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}
