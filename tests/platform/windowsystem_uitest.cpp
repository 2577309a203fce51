// Which window system the trainer asks Qt for.
#include <gtest/gtest.h>

#include "platform/WindowSystem.h"

TEST(PreferredPlatforms, X11FirstWhereADisplayIsThereAndNothingWasAsked) {
  const struct {
    const char *asked, *display, *chosen;
  } cases[] = {
      {"", ":0", "xcb;wayland"},  // a Wayland session with XWayland, or plain X11
      {"", "", ""},               // Wayland alone (or no display): Qt's own choice
      {"wayland", ":0", ""},      // the user's choice stands
      {"xcb", ":0", ""},
      {"offscreen", "", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PreferredPlatforms(c.asked, c.display), QByteArray(c.chosen))
        << "asked '" << c.asked << "', display '" << c.display << "'";
}
