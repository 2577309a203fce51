#pragma once

// The random generator's event sources on the user-interface thread: an application-wide filter
// that times every mouse event, one that times every key event, and a timer. Each stirs the
// unit-level pool (RNDGen.h) with the counter's advance since its own previous event.

namespace rndgen {

// The timer's interval in milliseconds. The generator asks for 1 ms, but the window-less timer of
// the desktop it was made for never ticks more often than every 10 ms; so does this one, which
// keeps the idle program from waking a thousand times a second. Its ticks may come a little late
// (a coarse timer): only the counter's advance between them is stirred in.
inline constexpr int kEntropyTimerInterval = 10;

// Installs the mouse filter, then the key filter, then starts the timer, all on the
// application object. Does nothing when already installed. Throws std::logic_error when no
// QCoreApplication exists or when called off its thread.
void InstallEntropyHooks();
// Removes the key filter, the mouse filter and the timer, if installed (on the thread that
// installed them, else std::logic_error).
void RemoveEntropyHooks();
// Whether the event sources are installed.
bool HooksInstalled();

// Unit start-up: seeds the unit pool from this machine and installs the event sources, with the
// pool busy meanwhile. main() calls it right after constructing QApplication, before any window
// is created. Throws std::logic_error like InstallEntropyHooks, before touching the pool.
void RNDGenStartup();
// Unit shut-down: marks the pool busy and removes the event sources. main() calls it after exec()
// returns.
void RNDGenShutdown();

}  // namespace rndgen
