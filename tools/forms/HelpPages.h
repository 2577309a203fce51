#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

class THelpDialogStandIn;

// What the build makes a help page of: its rich text and, for a page with a demonstration (its
// MacroDemo), the demonstration's file. A demonstration holds one step a line, the command's
// stored name and its one parameter, e.g. "mcMouseToControl Form1.SpeedButton4", "mcSleep 500".
struct TPageData {
  QByteArray rtf;
  QString demo_path;  // empty when the page has no demonstration
  QByteArray demo;
};

// A demonstration line that cannot be read: "<file>:<line>: <what>".
struct TDemoError {
  QString text;
};

// Gives the dialog its stored caption and one page per entry (each with default settings, so only
// its text and demonstration are stored), selects page 0 and binds the view. Raises TDemoError.
void FillHelpDialog(THelpDialogStandIn& dialog, const QString& caption,
                    const std::vector<TPageData>& pages);
