#pragma once

#include "dialogs/DialogForm.h"
#include "objects/Component.h"

class TLMDImageList;
class TLMDLabel;
class TLMDMMButton;
class TLMDSimpleLabel;

// The hint dialog: a fixed heading, the simplest order of operations for the current target in a
// bevelled label, and an "ОК" button. Made once and reused for every hint.
class TForm2 : public TClosingDialogForm, public TCustomForm {
  Q_OBJECT
  Q_INTERFACES(TCustomForm)

 public:
  // `faces` is the main window's face list (list 0: raised and pressed 150 x 40 faces); it must
  // outlive the dialog.
  explicit TForm2(const TLMDImageList* faces, QWidget* parent = nullptr);

  TLMDSimpleLabel* LMDSimpleLabel1;  // the heading
  TLMDLabel* LMDLabel1;              // the hint text
  TLMDMMButton* LMDMMButton1;        // ОК

  // Puts the hint of `task` and `variant` into LMDLabel1, with the stamps' places in what a
  // screen reader reads of it, and shows the dialog modally; returns when it is closed. Throws
  // std::out_of_range, before showing anything, for a task or variant outside 1..5.
  void ShowHintFor(int task, int variant);
};
