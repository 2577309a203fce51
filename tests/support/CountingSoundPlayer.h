#pragma once

#include "platform/Sound.h"

// A sound output for tests: counts the sounds the program starts and never plays them.
class CountingSoundPlayer : public SoundPlayer {
 public:
  bool HasOutputDevice() override { return true; }
  bool IsPlaying() override { return false; }
  bool Start(const WaveSound&) override {
    ++started;
    return true;
  }
  int started = 0;
};
