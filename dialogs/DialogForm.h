#pragma once

#include <QDialog>

#include "platform/MessageBox.h"  // OkCaption, the caption of the buttons that close a dialog

class QKeyEvent;
class TLMDImageList;
class TLMDMMButton;

// Adds to `images` the list "drawnButtons" of the painted buttons' faces, `width` x 40, in the
// system's button colours: face 0 raised, face 1 pressed. Returns the list's index. The main
// window's list serves its big buttons and the dialogs' buttons.
int AddDrawnButtonFaces(TLMDImageList& images, int width);

// What the trainer's dialogs share: a fixed client area in the button-face colour and the big
// font, a dialog border with only the close box, and a modal show centred over the main window.
// A dialog asks the window system for no minimise; where a window manager minimises it anyway
// (openbox offers it on every window, and takes the main window along), it shows itself again at
// once, over the main window. Closing hides the dialog; the form is kept and reused.
class TDialogForm : public QDialog {
  Q_OBJECT

 public:
  // The client area's width; the height stays as made.
  void SetClientWidth(int width);

  // The width the window's frame adds to the client area, as far as the platform tells it.
  int FrameWidth() const;
  // The size the window's frame adds to the client area: the dialog's own once it has been shown,
  // before that its owner's window's; with the frame the program draws on Wayland.
  QSize FrameExtent() const;

  // Centres the dialog over its owner's window (the screen without one) and shows it modally
  // through the application, on Wayland in the frame the program draws; returns when the dialog
  // is closed.
  void ShowModalCentred();

 protected:
  TDialogForm(QWidget* parent, int client_width, int client_height);

  // Names a control as on the form's design; the form owns it, so stored texts can reach it.
  void OwnComponent(QObject* component, const char* name);

  // A painted button at `geometry` in the big font and the button-face colour, with the caption
  // and faces 0 (raised) and 1 (pressed) of list `list` of `faces`, which must outlive the dialog.
  TLMDMMButton* MakeFacedButton(const TLMDImageList* faces, int list, const QString& caption,
                                const QRect& geometry);

  void changeEvent(QEvent* event) override;
  // Shown modally, tells a Wayland compositor so before the first frame places the dialog.
  void setVisible(bool visible) override;

 private:
  // Shows the dialog, and the main window under it, again when a window manager minimised it.
  void ShowAgainIfMinimised();
};

// A dialog closed by its one painted button or by Enter. Those two handlers are the form's
// published ones (stored texts may name them); the about box, which closes otherwise, has none.
class TClosingDialogForm : public TDialogForm {
  Q_OBJECT

 public Q_SLOTS:
  // The closing button's click handler: closes the dialog.
  void LMDMMButton1Click();

  // The form's key handler: Enter closes the dialog like its button; Escape, as in every dialog,
  // closes it too; other keys do nothing.
  void FormKeyDown(QKeyEvent* event);

 protected:
  using TDialogForm::TDialogForm;

  // A 150 x 40 closing button at (x, y) in the big font with the caption and faces 0 (raised) and
  // 1 (pressed) of list 0 of `faces`, which must outlive the dialog. Its click is
  // LMDMMButton1Click.
  TLMDMMButton* MakeCloseButton(const TLMDImageList* faces, const QString& caption, int x, int y);

  void keyPressEvent(QKeyEvent* event) override;
};
