#pragma once

#include <QIcon>

// The program's main icon MAINICON (32 x 32, 16 colours) for the window and the task bar, made
// from its embedded picture. As with every transparent picture of the program, the colour of
// the picture's bottom-left pixel is its background and becomes transparent. A null icon when
// the picture is missing (logged).
QIcon ApplicationIcon();
