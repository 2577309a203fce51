/*
 * Builds fixed-size dialogs with painted buttons and runs them modally, centred over their owner.
 * ShowModalCentred prepares the drawn frame, measures the whole window through FrameExtent, moves
 * it and hands it to the application. While the dialog is up, changeEvent answers a minimise with
 * a queued call to ShowAgainIfMinimised. In TClosingDialogForm the button's click and the keys end
 * in accept() or reject().
 */
#include "dialogs/DialogForm.h"

#include <QKeyEvent>
#include <QPalette>
#include <QScreen>
#include <QTimer>

#include "controls/LMDImageList.h"
#include "controls/LMDMMButton.h"
#include "logic/ButtonFace.h"
#include "logic/Colors.h"
#include "objects/Component.h"
#include "platform/Application.h"
#include "platform/DrawnFrame.h"
#include "platform/Fonts.h"
#include "platform/ModalOnWayland.h"
#include "platform/SystemColors.h"

int AddDrawnButtonFaces(TLMDImageList& images, int width) {
  const figuron::FaceColors system{clBtnFace, clBtnShadow};
  const int list = images.AddList(QStringLiteral("drawnButtons"), width, 40);
  images.Add(list, figuron::MakeButtonFace(width, 40, true, clBtnFace, system), figuron::kWhite);
  images.Add(list, figuron::MakeButtonFace(width, 40, false, clBtnShadow, system), figuron::kWhite);
  return list;
}

TDialogForm::TDialogForm(QWidget* parent, int client_width, int client_height)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, ToQColor(clBtnFace));
  setPalette(palette);
  setAutoFillBackground(true);
  setFont(BigFont());
  setFixedSize(client_width, client_height);
}

void TDialogForm::OwnComponent(QObject* component, const char* name) {
  component->setObjectName(QLatin1String(name));
  Classes::InsertComponent(this, component);
}

void TDialogForm::SetClientWidth(int width) {
  // A drawn frame takes its room from the widget, so its margins are added: a client width of 400
  // with margins of 4 on both sides gives 408. height() goes back unchanged.
  const QMargins drawn = DrawnFrameMargins(this);
  setFixedSize(width + drawn.left() + drawn.right(), height());
}

QSize TDialogForm::FrameExtent() const {
  // Once shown, the dialog knows its own frame. Before that the owner's window, framed by the same
  // window manager, stands in: asking the platform for the dialog's window (winId) would turn the
  // owner's parts into native child windows, which compositors then repaint wrongly. A frame the
  // program draws itself lies inside the widget.
  const QMargins drawn = DrawnFrameMargins(this);
  const QSize inside(drawn.left() + drawn.right(), drawn.top() + drawn.bottom());
  const QSize own = frameGeometry().size() - size();
  // A frameless window keeps a null difference even once shown, so it must return here and not
  // borrow the owner's frame.
  if (!own.isNull() || (windowFlags() & Qt::FramelessWindowHint)) return own + inside;
  const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
  return (owner != nullptr ? owner->frameGeometry().size() - owner->size() : own) + inside;
}

int TDialogForm::FrameWidth() const { return FrameExtent().width(); }

TLMDMMButton* TDialogForm::MakeFacedButton(const TLMDImageList* faces, int list,
                                           const QString& caption, const QRect& geometry) {
  auto* button = new TLMDMMButton(this);
  button->setGeometry(geometry);
  button->SetCaption(caption);
  button->setFont(BigFont());
  button->SetColor(ToQColor(clBtnFace));
  button->UseFaces(faces, list);
  return button;
}

TLMDMMButton* TClosingDialogForm::MakeCloseButton(const TLMDImageList* faces,
                                                  const QString& caption, int x, int y) {
  TLMDMMButton* button = MakeFacedButton(faces, 0, caption, QRect(x, y, 150, 40));
  connect(button, &TLMDMMButton::Click, this, &TClosingDialogForm::LMDMMButton1Click);
  return button;
}

void TDialogForm::ShowModalCentred() {
  // Comes before the measuring, because the margins read below are those of the frame drawn here.
  DrawFrameOnWayland(this);
  const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
  QRect area;
  if (owner != nullptr) {
    area = owner->frameGeometry();
  } else if (const QScreen* screen = this->screen()) {
    area = screen->availableGeometry();
  }
  if (area.isValid()) {
    // move() places the frame.
    const QSize frame = size().shrunkBy(DrawnFrameMargins(this)) + FrameExtent();
    // The drawn margins are in both size() and FrameExtent(), so one share was taken off above.
    // With an owner at x = 100, 800 wide, and a frame 400 wide, x becomes 300; a frame wider than
    // the owner starts to its left.
    move(area.x() + (area.width() - frame.width()) / 2,
         area.y() + (area.height() - frame.height()) / 2);
  }
  TApplication::Instance().ShowModal(this);
}

void TDialogForm::setVisible(bool visible) {
  // Read before the base call, which changes isVisible(); showing a dialog that is already visible
  // marks nothing.
  const bool showing = visible && !isVisible();
  QDialog::setVisible(visible);
  // The window handle is sure to exist only after the base call has shown the dialog.
  if (showing && isVisible() && isModal()) MarkModalOnWayland(windowHandle());
}

void TDialogForm::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // After the window manager has finished minimising: a request made while it still unmaps the
  // windows would be lost.
  if (event->type() == QEvent::WindowStateChange && isMinimized() && isVisible())
    QTimer::singleShot(0, this, &TDialogForm::ShowAgainIfMinimised);
}

void TDialogForm::ShowAgainIfMinimised() {
  // The call was queued, so the dialog may have been closed or restored in the meantime.
  if (!isVisible() || !isMinimized()) return;
  QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
  // The owner is restored first, so that the dialog is then raised over it.
  if (owner != nullptr && owner->isMinimized()) owner->showNormal();
  showNormal();
  raise();
  activateWindow();
}

void TClosingDialogForm::LMDMMButton1Click() { accept(); }

void TClosingDialogForm::FormKeyDown(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      accept();
      break;
    case Qt::Key_Escape:
      reject();
      break;
    default:
      // Key events arrive accepted, so an unused key has to be handed back explicitly.
      event->ignore();
      break;
  }
}

// QDialog's own handler is not called, so Enter accepts directly and does not look for a default
// button.
void TClosingDialogForm::keyPressEvent(QKeyEvent* event) { FormKeyDown(event); }
