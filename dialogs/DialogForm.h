#pragma once

#include <QDialog>

class QKeyEvent;
class TLMDImageList;
class TLMDMMButton;

// What the trainer's dialogs share: a fixed client area in the button-face colour and the big
// font, a dialog border with only the close box, a closing button with the main window's painted
// faces, Enter as a close key, and a modal show centred over the main window. Closing hides the
// dialog; the form is kept and reused.
class TDialogForm : public QDialog {
  Q_OBJECT

 public:
  // The client area's width; the height stays as made.
  void SetClientWidth(int width);

  // The width the window's frame adds to the client area, as far as the platform tells it.
  int FrameWidth() const;
  // The size the window's frame adds to the client area: the dialog's own once it has been shown,
  // before that its owner's window's.
  QSize FrameExtent() const;

  // Centres the dialog over its owner's window (the screen without one) and shows it modally
  // through the application; returns when the dialog is closed.
  void ShowModalCentred();

  // The closing button's click handler: closes the dialog.
  void LMDMMButton1Click();

  // The form's key handler: Enter closes the dialog like its button; Escape, as in every dialog,
  // closes it too; other keys do nothing.
  void FormKeyDown(QKeyEvent* event);

 protected:
  TDialogForm(QWidget* parent, int client_width, int client_height);

  // A 150 x 40 closing button at (x, y) in the big font with the caption and faces 0 (raised) and
  // 1 (pressed) of list 0 of `faces`, which must outlive the dialog. Its click is
  // LMDMMButton1Click.
  TLMDMMButton* MakeCloseButton(const TLMDImageList* faces, const QString& caption, int x, int y);

  void keyPressEvent(QKeyEvent* event) override;
};
