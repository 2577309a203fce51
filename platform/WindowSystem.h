#pragma once

// What the window system under the program lets it do.

// Qt runs on Wayland: the compositor alone places windows and the pointer, the program learns the
// pointer's position only inside its own windows, and Qt draws window frames itself, always with
// close, minimise and maximise buttons.
bool OnWayland();
