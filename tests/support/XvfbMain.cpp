// Main of the tests that need a real X server: starts a private Xvfb with the screen the test file
// asks for (kXvfbScreen, e.g. "640x480x8"), points Qt's xcb platform at it, runs the tests and
// stops the server again. A test file may also define kQtScaleFactor (e.g. "2") to run the whole
// program at that device pixel ratio.
#include <gtest/gtest.h>
#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "acceptance/AcceptanceX.h"

extern const char* const kXvfbScreen;
// Weak: files that do not define it leave Qt's scale factor alone.
extern const char* const kQtScaleFactor __attribute__((weak));

int main(int argc, char** argv) {
  const acceptance::XServer server(kXvfbScreen);
  if (!server.Ok()) {
    std::fprintf(stderr, "could not start Xvfb\n");
    return 1;
  }
  setenv("DISPLAY", server.Name().c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  if (&kQtScaleFactor != nullptr && kQtScaleFactor != nullptr)
    setenv("QT_SCALE_FACTOR", kQtScaleFactor, 1);
  int result = 1;
  {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    result = RUN_ALL_TESTS();
  }
  return result;
}
