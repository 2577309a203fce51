#pragma once

#include <QStringList>

#include "platform/Sound.h"

// A sound output for tests: records the resource name of each sound the program starts and never
// plays them.
class CountingSoundPlayer : public SoundPlayer {
 public:
  bool HasOutputDevice() override { return true; }
  bool IsPlaying() override { return false; }
  bool Start(const WaveSound& sound) override {
    ++started;
    played.push_back(sound.resource);
    return true;
  }
  int started = 0;
  QStringList played;
};
