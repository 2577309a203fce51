#pragma once
// Desktops people run, for the acceptance tests: a window manager (openbox) on the private X
// server, and Wayland compositors (weston, and GNOME's mutter) shown in a window of the private X
// server, whose input comes from XTest there; weston's screen is read with its own screenshooter,
// mutter's from the X server.
//
// Both run with their X11 back ends rather than headless: weston's headless back end has no seat,
// so no window is ever activated and no pointer or key reaches a client, and headless mutter takes
// input and gives its screen only over D-Bus and PipeWire.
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

// A Wayland compositor in a 1024 x 768 window of `server`, with its own runtime folder and socket.
// Clients started with ClientEnv run on it as native Wayland clients.
class WaylandCompositor {
 public:
  virtual ~WaylandCompositor() {
    compositor_.reset();
    if (!runtime_dir_.empty()) std::system(("rm -rf '" + runtime_dir_ + "'").c_str());
  }
  WaylandCompositor(const WaylandCompositor&) = delete;
  WaylandCompositor& operator=(const WaylandCompositor&) = delete;

  bool Ok() const { return output_.has_value() && compositor_ != nullptr; }
  std::string StandardError() const { return compositor_ ? compositor_->StandardError() : ""; }

  // The environment of a Wayland client of this compositor.
  std::vector<std::pair<std::string, std::string>> ClientEnv() const {
    return {{"XDG_RUNTIME_DIR", runtime_dir_},
            {"WAYLAND_DISPLAY", kSocket},
            {"QT_QPA_PLATFORM", "wayland"}};
  }

  // What the compositor shows, in its output's coordinates; kept as <name>.png when a name is
  // given.
  QImage Screenshot(const std::string& name = "") const {
    QImage shot = Take().convertToFormat(QImage::Format_RGB32);
    if (!name.empty() && !shot.isNull()) SaveShot(shot, name);
    return shot;
  }

  // The pointer, moved and clicked through XTest on the X server, in the compositor's output
  // coordinates.
  void MoveTo(int x, int y) const { MovePointer(server_, output_->x + x, output_->y + y); }
  void ClickAt(int x, int y) const { acceptance::ClickAt(server_, output_->x + x, output_->y + y); }
  void Key(unsigned long keysym) const { PressKey(server_, keysym); }

 protected:
  inline static const std::string kSocket = "figuron-wayland";

  WaylandCompositor(const XServer& server, const std::string& name) : server_(server) {
    std::string pattern = "/tmp/figuron-" + name + "-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) return;
    runtime_dir_ = pattern;
    chmod(runtime_dir_.c_str(), 0700);
  }

  // Starts the compositor; ready when its socket is there and its output window, titled
  // `output_title`, is shown.
  void Start(const std::string& executable, const std::vector<std::string>& args,
             std::vector<std::pair<std::string, std::string>> env,
             const std::string& output_title) {
    if (runtime_dir_.empty()) return;
    env.emplace_back("XDG_RUNTIME_DIR", runtime_dir_);
    compositor_ = std::make_unique<Program>(server_, env, args, executable);
    output_ = WaitForWindow(server_, output_title, 20s);
    struct stat info;
    for (int i = 0; i < 100 && stat((runtime_dir_ + "/" + kSocket).c_str(), &info) != 0; ++i)
      Pause(100ms);
    Pause(2s);
    // weston's X11 back end takes the pointer's place from the X server when it enters the window
    // and follows relative motion after that, so the pointer comes in once from outside.
    if (output_) {
      MovePointer(server_, output_->x + output_->width + 50, output_->y + output_->height + 50);
      MovePointer(server_, output_->x + output_->width / 2, output_->y + output_->height / 2);
      Pause(200ms);
    }
  }

  virtual QImage Take() const = 0;

  const XServer& server_;
  std::string runtime_dir_;
  std::optional<WindowInfo> output_;

 private:
  std::unique_ptr<Program> compositor_;
};

// weston with its X11 back end and its desktop shell; its screen is what weston-screenshooter (the
// compositor's own copy of its output) gives.
class Weston : public WaylandCompositor {
 public:
  explicit Weston(const XServer& server) : WaylandCompositor(server, "weston") {
    Start("/usr/bin/weston",
          {"--backend=x11-backend.so", "--use-pixman", "--debug", "--width=1024", "--height=768",
           "--socket=" + kSocket, "--idle-time=0"},
          {}, "Weston Compositor - screen0");
  }

 private:
  QImage Take() const override {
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
    return shot;
  }
};

// GNOME's compositor, mutter, nested in a window of the X server, with a D-Bus session of its own
// and settings only in memory; its screen is read from that window.
class Mutter : public WaylandCompositor {
 public:
  explicit Mutter(const XServer& server) : WaylandCompositor(server, "mutter") {
    if (runtime_dir_.empty()) return;
    const std::string bus = "unix:path=" + runtime_dir_ + "/bus";
    bus_ = std::make_unique<Program>(
        server, std::vector<std::pair<std::string, std::string>>{},
        std::vector<std::string>{"--session", "--nofork", "--address=" + bus},
        "/usr/bin/dbus-daemon");
    struct stat info;
    for (int i = 0; i < 50 && stat((runtime_dir_ + "/bus").c_str(), &info) != 0; ++i) Pause(100ms);
    Start("/usr/bin/mutter", {"--nested", "--wayland", "--no-x11", "--wayland-display=" + kSocket},
          {{"DBUS_SESSION_BUS_ADDRESS", bus},
           {"MUTTER_DEBUG_DUMMY_MODE_SPECS", "1024x768"},
           {"HOME", runtime_dir_},
           {"GSETTINGS_BACKEND", "memory"}},
          "mutter");
  }

 private:
  QImage Take() const override { return output_ ? Grab(server_, *output_) : QImage(); }

  std::unique_ptr<Program> bus_;
};

}  // namespace acceptance
