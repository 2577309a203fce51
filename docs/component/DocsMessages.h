#pragma once

#include <QString>

// Shows the document components' messages (errors while a stored page list is read or written)
// in a modal error box over the active window, captioned `caption` (the application's title).
// The front end installs it once, before any form with stored pages is made.
void InstallDocsMessageBox(const QString& caption);
