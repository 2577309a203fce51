#pragma once

#include <QFont>

// The window's two fonts: the Windows families or their metric-compatible Liberation stand-ins,
// which carry Cyrillic. Where a stand-in is installed it is asked for by its own name; elsewhere
// the Windows name is, and fontconfig finds what it has for it.

// "Courier New" (Liberation Mono), bold, character height 19 pixels: the big font of the buttons,
// labels and panels.
QFont BigFont();

// "MS Sans Serif" (Liberation Sans), character height `pixel_height` pixels, normal weight.
QFont SansFont(int pixel_height);
