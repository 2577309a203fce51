#pragma once

class TForm1;

// Gives every control of the main window the name a screen reader speaks: the shape buttons the
// shape, the operation and big buttons their captions, the lamps and the clock their meaning, the
// working area, the meter and the panels their role, the labels their current caption. Calling it
// again is harmless.
//
// Linking this file also teaches Qt's accessibility the trainer's own controls (speed buttons as
// toggle buttons, labels as static text, the meter as a progress bar, images and the working area
// as pictures, panels as groups), which Qt would otherwise present as bare clients.
void NameControlsForScreenReaders(TForm1& form);
