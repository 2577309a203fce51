#pragma once

#include <functional>

class TDocs;

// Plays the selected page's demonstration (its MacroDemo, through TDocs::Demo) on the live
// windows. Unlike a plain macro run, the pauses of the walks let the windows repaint and follow
// the pointer, and the person stays in charge: a click or a key of theirs stops the run at once
// and reaches nothing else, and closing a window stops it too.
enum class TDemoEnd { Finished, Stopped };

// What a demonstration borrows of the person's state on the windows it plays on: called before
// the first step, a borrow keeps that state and returns the call that gives it back exactly.
using TDemoGiveBack = std::function<void()>;
using TDemoBorrow = std::function<TDemoGiveBack()>;

// With a borrow, the state is given back once the run is over: when the steps have all run, after
// a rest of 3 s on their last picture; at once when the person stops the run (also during the
// rest, which then counts as a stop) or a step fails. Without a borrow, what the steps did stays.
// Either way the pointer stays where the steps left it, and a drawn one (where the real pointer
// cannot be moved) goes. Errors of the steps (the library's exceptions) are raised out of the
// call, as from Demo.
TDemoEnd RunLiveDemo(TDocs* docs, const TDemoBorrow& borrow = nullptr);
