#pragma once

#include <QByteArray>

// What the window system under the program lets it do.

// Qt runs on Wayland: the compositor alone places windows and the pointer, the program learns the
// pointer's position only inside its own windows, and Qt draws window frames itself, always with
// close, minimise and maximise buttons.
bool OnWayland();

// The platform list for QT_QPA_PLATFORM when the user named none (`asked` empty) and an X display
// is there (`display`): X11 first, Wayland if X11 cannot be reached; otherwise empty, leaving Qt's
// own choice. Under X11, XWayland included, the program places its dialogs over the main window
// and walks the pointer, which Wayland leaves to the compositor.
QByteArray PreferredPlatforms(const QByteArray& asked, const QByteArray& display);

// Sets QT_QPA_PLATFORM from PreferredPlatforms before the application object is made. A
// -platform argument still wins.
void PreferX11WhenAvailable();
