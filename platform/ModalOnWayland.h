#pragma once

class QWindow;

// Tells a Wayland compositor that `window`, just shown, is a modal dialog of its transient parent,
// where the compositor offers a way to say so: the GTK shell protocol, which mutter reads (it then
// places the dialog over its parent, keeps it there and offers no minimise for it). Qt itself
// tells only the transient parent, which mutter places as any window. Does nothing on X11, on
// other compositors, or for a window without a transient parent.
void MarkModalOnWayland(QWindow* window);
