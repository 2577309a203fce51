#pragma once

#include <QFont>

// The window's two fonts. The Windows families are asked for by name; Qt (through fontconfig)
// resolves them to the metric-compatible Liberation families, which carry Cyrillic.

// "Courier New" (Liberation Mono), bold, character height 19 pixels: the big font of the buttons,
// labels and panels.
QFont BigFont();

// "MS Sans Serif" (Liberation Sans), character height `pixel_height` pixels, normal weight.
QFont SansFont(int pixel_height);
