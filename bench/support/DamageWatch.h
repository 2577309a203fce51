#pragma once
// A connection to an X server that hears when windows are drawn into (the DAMAGE extension), with
// a wait for its next event that gives up at a deadline.
#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>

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

 private:
  xcb_connection_t* x_;
  std::uint8_t damage_event_ = 0;
  bool ok_ = false;
};
