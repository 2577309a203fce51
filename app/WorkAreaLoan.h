#pragma once

#include "docs/component/LiveDemo.h"

class TForm1;

// The main window's working area lent to a demonstration: keeps the pupil's picture, outline and
// keyboard point (the whole TWorkArea) and which shape and operation buttons are down. The call
// returned gives them back exactly and repaints the whole area; the pointer stays where it is.
TDemoGiveBack LendWorkArea(TForm1& form);
