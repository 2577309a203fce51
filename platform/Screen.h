#pragma once

#include <optional>

// What the start-up display checks need to know about the display.
struct ScreenInfo {
  int bitsPerPixel = 0;
  int width = 0;
  int height = 0;
};

// The primary screen's bits per pixel and size in device pixels, or the override when one is set.
// Without any screen (no display at all) every field is 0, which fails every display check.
ScreenInfo CurrentScreenInfo();

// Makes CurrentScreenInfo answer `info` (tests); std::nullopt returns to the real screen.
void SetScreenInfoOverride(std::optional<ScreenInfo> info);
