#pragma once

#include <QString>
#include <array>

#include "logic/Series.h"

class QWidget;
class TImage;
class TLMDProgress;

// Gives every control of the main window the name a screen reader speaks: the shape buttons the
// shape, the operation and big buttons their captions, the clock its meaning, the working area,
// the meter and the panels their role; labels speak their current caption. The controls are found
// in `window` by their names on the window's design. Calling it again is harmless.
//
// RenewAccessibleInterfaces teaches Qt's accessibility the trainer's own controls (speed buttons as
// two-state buttons, labels as static text, the meter as a progress bar, images and the working
// area as pictures, panels as groups, the verdict as a dialog, the announcer's parts as a status
// bar and a notification), which Qt would otherwise present as bare clients.
void NameControlsForScreenReaders(QWidget& window);

// The digit keys that choose the shapes (1-5) and the operations (6-9), in their buttons' order;
// each selection button's description tells its place and key ("фигура 2 из 5, клавиша 2").
inline constexpr int kFirstShapeKey = 1;
inline constexpr int kFirstOperationKey = 6;

// The three lamps of the session clock.
struct ScreenReaderLamps {
  TImage* green;
  TImage* yellow;
  TImage* red;
};
// The lamps' names say whether each is lit after `session_seconds` of the session; a screen reader
// hears a lamp go on or off.
void AnnounceLamps(const ScreenReaderLamps& lamps, int session_seconds);

// What the meter tells a screen reader besides its value: in a series the current task and how
// each went ("задание 2 из 5; 1 — выполнено, 2 — текущее, 3 — не начато, …"), else "свободный
// режим". `statuses` is indexed by task number 1..5.
QString SeriesProgressText(
    int value, int task_number,
    const std::array<figuron::TaskStatus, figuron::kSeriesTasks + 1>& statuses);
// Sets that text, for the meter's value, as the meter's description, announced when it changes;
// the meter's accessible value becomes the number of tasks solved (0 in free mode).
void DescribeSeriesProgress(
    TLMDProgress& meter, int task_number,
    const std::array<figuron::TaskStatus, figuron::kSeriesTasks + 1>& statuses);

// Drops the accessible interfaces of `window` and every widget in it, so that the next question
// makes them anew. While a screen reader runs, Qt makes an interface for each widget as soon as it
// gets its parent, in the middle of its construction, and keeps it: such an interface knows only
// the base class (a bare client, whatever the control is). Called once the forms are made; it
// also installs the trainer's interfaces (see above).
void RenewAccessibleInterfaces(QWidget* window);
