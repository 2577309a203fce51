#pragma once

class TDocs;

// Plays the selected page's demonstration (its MacroDemo, through TDocs::Demo) on the live
// windows. Unlike a plain macro run, the pauses of the walks let the windows repaint and follow
// the pointer, and the person stays in charge: a click or a key of theirs stops the run at once
// and reaches nothing else, and closing a window stops it too. What the steps did so far stays.
enum class TDemoEnd { Finished, Stopped };

// Errors of the steps (the library's exceptions) are raised out of the call, as from Demo.
TDemoEnd RunLiveDemo(TDocs* docs);
