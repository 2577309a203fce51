/*
 * Fakes input through XTest on the server object's own connection; the senders only flush, so a
 * caller that needs the events handled calls Sync afterwards.
 */
#include "bench/support/ProgramOnXvfb.h"

// Xlib's XTest last: its macros must not reach the headers above.
#include <X11/extensions/XTest.h>

void ProgramOnXvfb::MovePointerNow(int x, int y) const {
  // Screen -1 means the one the pointer is on.
  XTestFakeMotionEvent(server_.Connection(), -1, x, y, CurrentTime);
  XFlush(server_.Connection());
}

void ProgramOnXvfb::ClickNow() const {
  XTestFakeButtonEvent(server_.Connection(), 1, True, CurrentTime);
  XTestFakeButtonEvent(server_.Connection(), 1, False, CurrentTime);
  XFlush(server_.Connection());
}

void ProgramOnXvfb::PressKeyNow(unsigned long keysym) const {
  // A keycode names a key and no modifier is pressed, so XK_A arrives as XK_a.
  const unsigned code = XKeysymToKeycode(server_.Connection(), keysym);
  XTestFakeKeyEvent(server_.Connection(), code, True, CurrentTime);
  XTestFakeKeyEvent(server_.Connection(), code, False, CurrentTime);
  XFlush(server_.Connection());
}

// False keeps the events already queued on this connection.
void ProgramOnXvfb::Sync() const { XSync(server_.Connection(), False); }
