#pragma once

#include <QString>

#include "dialogs/DialogForm.h"
#include "objects/Component.h"

class TImage;
class TLMDImageList;
class TLMDMMButton;
class TLMDSimpleLabel;

// The verdict dialog: a big bold text of one or more lines, a system icon chosen by a message-box
// style code and a "Продолжить" button. Made once and reused; each call fits the width to the
// text's longest line.
class TForm8 : public TClosingDialogForm, public TCustomForm {
  Q_OBJECT
  Q_INTERFACES(TCustomForm)

 public:
  // `faces` is the main window's face list (list 0: raised and pressed 150 x 40 faces); it must
  // outlive the dialog.
  explicit TForm8(const TLMDImageList* faces, QWidget* parent = nullptr);

  TImage* Image1;                    // the icon, 32 x 32
  TLMDSimpleLabel* LMDSimpleLabel1;  // the text
  TLMDMMButton* LMDMMButton1;        // Продолжить

  // Message-box icon styles understood by InitializeAndShow.
  static constexpr int kIconError = 16;
  static constexpr int kIconQuestion = 32;
  static constexpr int kIconWarning = 48;
  static constexpr int kIconInformation = 64;

  // Shows `text` (lines separated by CR LF, each centred) under `caption` with the icon for
  // `icon_code`, the client width fitted to the longest line, modally; returns when the pupil has
  // closed the dialog. Any icon code but the four above shows no icon.
  void InitializeAndShow(const QString& text, const QString& caption, int icon_code);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowIcon(int icon_code);
};
