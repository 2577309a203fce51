#pragma once

#include <QString>

class QDialog;
class QObject;
class QWidget;

// The application object of the trainer: its title, the quit request of the display checks, and
// modal dialogs that honour that request. A request to quit takes effect at the first turn of any
// message loop: Run returns at once, and a dialog shown in the meantime closes without waiting.
class TApplication {
 public:
  static TApplication& Instance();

  // Readies the application for a run, forgetting an earlier quit request (tests run several
  // start-ups in one process).
  void Initialize();
  QString Title() const { return title_; }
  void SetTitle(const QString& title);

  // Asks the message loop to end; may be called before Run.
  void Terminate();
  bool Terminated() const { return terminated_; }

  // Shows the main form and runs the message loop until it closes or Terminate is called. Returns
  // the loop's exit code (0 when the loop never ran).
  int Run(QWidget* main_form);

  // Shows a dialog modally and returns its result; returns 0 at once when a quit was requested.
  int ShowModal(QDialog* dialog);

  // The application as a component, named "Application": it owns every form, in the order the
  // forms are given to AddForm, so a name path may start with a form's name.
  QObject* Component();
  void AddForm(QObject* form);

 private:
  QString title_;
  bool terminated_ = false;
};
