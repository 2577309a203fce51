#pragma once
// Desktops people run, for the acceptance tests: a window manager (openbox) on the private X
// server, and a Wayland compositor (weston) shown in a window of the private X server, whose input
// comes from XTest there and whose screen is read with weston's own screenshooter.
//
// weston runs with its X11 back end rather than the headless one: weston's headless back end has
// no seat, so no window is ever activated and no pointer or key reaches a client.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <QRect>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "acceptance/AcceptanceX.h"

namespace acceptance {

// The smallest rectangle holding every pixel of `image` that is exactly `rgb`.
inline std::optional<QRect> BoundsOf(const QImage& image, unsigned rgb) {
  int left = image.width(), top = image.height(), right = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xffffff) == rgb) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  if (right < 0) return std::nullopt;
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

inline std::string Text(const std::optional<QRect>& r) {
  if (!r) return "none";
  return std::to_string(r->width()) + "x" + std::to_string(r->height()) + "+" +
         std::to_string(r->x()) + "+" + std::to_string(r->y());
}

// The openbox window manager on `server`, running once it has announced itself on the root
// window.
class Openbox {
 public:
  explicit Openbox(const XServer& server)
      : server_(server), program_(server, {}, {"--sm-disable"}, "/usr/bin/openbox") {
    for (int i = 0; i < 100 && !Running(); ++i) Pause(100ms);
  }
  bool Running() { return program_.Running() && !TitledWindows(server_).empty(); }

 private:
  const XServer& server_;
  Program program_;
};

// weston with its X11 back end in a 1024 x 768 window of `server`, its own runtime folder and
// socket. Clients started with ClientEnv run on it as Wayland clients.
class Weston {
 public:
  explicit Weston(const XServer& server) : server_(server) {
    char dir[] = "/tmp/figuron-weston-XXXXXX";
    if (mkdtemp(dir) == nullptr) return;
    runtime_dir_ = dir;
    chmod(dir, 0700);
    weston_ = std::make_unique<Program>(
        server, std::vector<std::pair<std::string, std::string>>{{"XDG_RUNTIME_DIR", dir}},
        std::vector<std::string>{"--backend=x11-backend.so", "--use-pixman", "--debug",
                                 "--width=1024", "--height=768", "--socket=" + kSocket,
                                 "--idle-time=0"},
        "/usr/bin/weston");
    // Ready when its socket is there and its window is shown; the shell's panel follows.
    output_ = WaitForWindow(server, "Weston Compositor - screen0", 20s);
    struct stat info;
    for (int i = 0; i < 100 && stat((runtime_dir_ + "/" + kSocket).c_str(), &info) != 0; ++i)
      Pause(100ms);
    Pause(2s);
    // weston's X11 back end takes the pointer's place from the X server when it enters the window
    // and follows relative motion after that, so the pointer comes in once from outside.
    if (output_) {
      MovePointer(server, output_->x + output_->width + 50, output_->y + output_->height + 50);
      MovePointer(server, output_->x + output_->width / 2, output_->y + output_->height / 2);
      Pause(200ms);
    }
  }
  ~Weston() {
    weston_.reset();
    if (!runtime_dir_.empty()) std::system(("rm -rf '" + runtime_dir_ + "'").c_str());
  }
  bool Ok() const { return output_.has_value() && weston_ != nullptr; }
  std::string StandardError() const { return weston_ ? weston_->StandardError() : ""; }

  // The environment of a Wayland client of this compositor.
  std::vector<std::pair<std::string, std::string>> ClientEnv() const {
    return {{"XDG_RUNTIME_DIR", runtime_dir_},
            {"WAYLAND_DISPLAY", kSocket},
            {"QT_QPA_PLATFORM", "wayland"}};
  }

  // What the compositor shows, taken by weston-screenshooter (the compositor's own copy of its
  // output); kept as <name>.png when a name is given.
  QImage Screenshot(const std::string& name = "") const {
    const std::string dir = runtime_dir_ + "/shots";
    std::system(("rm -rf '" + dir + "' && mkdir -p '" + dir + "'").c_str());
    const std::string command = "cd '" + dir + "' && XDG_RUNTIME_DIR='" + runtime_dir_ +
                                "' WAYLAND_DISPLAY=" + kSocket + " weston-screenshooter";
    QImage shot;
    if (std::system(command.c_str()) == 0) {
      if (DIR* folder = opendir(dir.c_str())) {
        while (dirent* entry = readdir(folder))
          if (std::string(entry->d_name).size() > 4 && entry->d_name[0] != '.')
            shot.load(QString::fromStdString(dir + "/" + entry->d_name));
        closedir(folder);
      }
    }
    shot = shot.convertToFormat(QImage::Format_RGB32);
    if (!name.empty() && !shot.isNull()) SaveShot(shot, name);
    return shot;
  }

  // The pointer, moved and clicked through XTest on the X server, in the compositor's output
  // coordinates.
  void MoveTo(int x, int y) const { MovePointer(server_, output_->x + x, output_->y + y); }
  void ClickAt(int x, int y) const { acceptance::ClickAt(server_, output_->x + x, output_->y + y); }
  void Key(unsigned long keysym) const { PressKey(server_, keysym); }

 private:
  inline static const std::string kSocket = "figuron-wayland";
  const XServer& server_;
  std::string runtime_dir_;
  std::unique_ptr<Program> weston_;
  std::optional<WindowInfo> output_;
};

}  // namespace acceptance
