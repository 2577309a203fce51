#include "dialogs/DialogForm.h"

#include <QKeyEvent>
#include <QPalette>
#include <QScreen>

#include "app/Application.h"
#include "controls/LMDMMButton.h"
#include "docs/objects/Component.h"
#include "platform/Fonts.h"
#include "platform/SystemColors.h"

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

void TDialogForm::SetClientWidth(int width) { setFixedSize(width, height()); }

int TDialogForm::FrameWidth() {
  // The platform window reports its frame once it exists; a window manager may add it later.
  if (!testAttribute(Qt::WA_WState_Created)) winId();
  return frameGeometry().width() - width();
}

TLMDMMButton* TClosingDialogForm::MakeCloseButton(const TLMDImageList* faces,
                                                  const QString& caption, int x, int y) {
  auto* button = new TLMDMMButton(this);
  button->setGeometry(x, y, 150, 40);
  button->SetCaption(caption);
  button->setFont(BigFont());
  button->SetColor(ToQColor(clBtnFace));
  button->UseFaces(faces, 0);
  connect(button, &TLMDMMButton::Click, this, &TClosingDialogForm::LMDMMButton1Click);
  return button;
}

void TDialogForm::ShowModalCentred() {
  const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
  QRect area;
  if (owner != nullptr) {
    area = owner->frameGeometry();
  } else if (const QScreen* screen = this->screen()) {
    area = screen->availableGeometry();
  }
  if (area.isValid()) {
    // move() places the frame.
    FrameWidth();
    const QSize frame = frameGeometry().size();
    move(area.x() + (area.width() - frame.width()) / 2,
         area.y() + (area.height() - frame.height()) / 2);
  }
  TApplication::Instance().ShowModal(this);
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
      event->ignore();
      break;
  }
}

void TClosingDialogForm::keyPressEvent(QKeyEvent* event) { FormKeyDown(event); }
