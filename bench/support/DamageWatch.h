#pragma once
// A connection to an X server that hears when windows are drawn into (the DAMAGE extension), with
// a wait for its next event that gives up at a deadline, and a wait for the first drawing that
// meets a given box of a window.
#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>

// A rectangle in a drawable's coordinates.
struct DrawnBox {
  int x = 0, y = 0, width = 0, height = 0;
  bool Meets(const xcb_rectangle_t& r) const {
    return r.x < x + width && x < r.x + r.width && r.y < y + height && y < r.y + r.height;
  }
};

class DamageWatch {
 public:
  explicit DamageWatch(const std::string& display) : x_(xcb_connect(display.c_str(), nullptr)) {
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(x_, &xcb_damage_id);
    if (damage == nullptr || !damage->present) return;
    std::free(xcb_damage_query_version_reply(
        x_, xcb_damage_query_version(x_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    damage_event_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    ok_ = true;
  }
  ~DamageWatch() { xcb_disconnect(x_); }
  DamageWatch(const DamageWatch&) = delete;
  DamageWatch& operator=(const DamageWatch&) = delete;

  bool Ok() const { return ok_; }
  xcb_connection_t* Connection() const { return x_; }
  bool IsDamage(const xcb_generic_event_t* event) const {
    return (event->response_type & 0x7F) == damage_event_;
  }
  // Waits for the server's answer to one request: everything sent before has been processed.
  void RoundTrip() const {
    std::free(xcb_get_input_focus_reply(x_, xcb_get_input_focus(x_), nullptr));
  }
  // The next event (to be freed with std::free), or nullptr when none came before `deadline` or
  // the connection broke.
  xcb_generic_event_t* Next(std::chrono::steady_clock::time_point deadline) const {
    while (true) {
      if (xcb_generic_event_t* event = xcb_poll_for_event(x_)) return event;
      if (xcb_connection_has_error(x_) || std::chrono::steady_clock::now() >= deadline)
        return nullptr;
      pollfd fd{xcb_get_file_descriptor(x_), POLLIN, 0};
      poll(&fd, 1, 5);
    }
  }

  // Hears every drawing request into `drawable` from now on, each with its rectangle (in the
  // root window's coordinates for the root, which hears what is drawn in any window).
  xcb_damage_damage_t WatchEveryDrawing(xcb_drawable_t drawable) const {
    const xcb_damage_damage_t damage = xcb_generate_id(x_);
    xcb_damage_create(x_, damage, drawable, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    RoundTrip();
    return damage;
  }
  // Throws away every event that has come, after a round trip, and empties the damage kept for
  // `damage`: what was drawn before is passed over.
  void PassOver(xcb_damage_damage_t damage) const {
    xcb_damage_subtract(x_, damage, XCB_NONE, XCB_NONE);
    RoundTrip();
    while (xcb_generic_event_t* event = xcb_poll_for_event(x_)) std::free(event);
  }
  // Waits until the server reports a drawing of `damage` that meets `box`, then makes one round
  // trip; false when none came before `deadline`. Other events are handed to `other` (a callable
  // taking the event) before they are freed.
  template <class Other>
  bool WaitForDrawingIn(xcb_damage_damage_t damage, DrawnBox box,
                        std::chrono::steady_clock::time_point deadline, Other&& other) const {
    while (xcb_generic_event_t* event = Next(deadline)) {
      bool drawn = false;
      if (IsDamage(event)) {
        const auto* notify = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
        drawn = notify->damage == damage && box.Meets(notify->area);
      } else {
        other(event);
      }
      std::free(event);
      if (drawn) {
        RoundTrip();
        return true;
      }
    }
    return false;
  }
  bool WaitForDrawingIn(xcb_damage_damage_t damage, DrawnBox box,
                        std::chrono::steady_clock::time_point deadline) const {
    return WaitForDrawingIn(damage, box, deadline, [](const xcb_generic_event_t*) {});
  }

 private:
  xcb_connection_t* x_;
  std::uint8_t damage_event_ = 0;
  bool ok_ = false;
};
