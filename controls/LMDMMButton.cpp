#include "controls/LMDMMButton.h"

#include <QKeyEvent>
#include <QPainter>
#include <stdexcept>
#include <string>

#include "controls/AliasedText.h"
#include "controls/LMDImageList.h"
#include "platform/SystemColors.h"

namespace {

void CheckState(int state) {
  if (state < 0 || state >= kMMButtonStateCount)
    throw std::out_of_range("TLMDMMButton: display state " + std::to_string(state) +
                            " outside 0.." + std::to_string(kMMButtonStateCount - 1));
}

}  // namespace

TLMDMMButton::TLMDMMButton(QWidget* parent)
    : QAbstractButton(parent), color_(ToQColor(clBtnFace)), font_color_(ToQColor(clBtnText)) {
  setFocusPolicy(Qt::TabFocus);
  connect(this, &QAbstractButton::clicked, this, &TLMDMMButton::Click);
  // An opaque background colour covers every pixel: Qt need not paint what lies below.
  setAttribute(Qt::WA_OpaquePaintEvent, color_.alpha() == 255);
}

void TLMDMMButton::SetColor(const QColor& color) {
  if (color == color_) return;
  color_ = color;
  setAttribute(Qt::WA_OpaquePaintEvent, color_.alpha() == 255);
  update();
}

void TLMDMMButton::SetFontColor(const QColor& color) {
  if (color == font_color_) return;
  font_color_ = color;
  update();
}

void TLMDMMButton::SetImages(const TLMDImageList* images) {
  images_ = images;
  updateGeometry();
  update();
}

TMMFace TLMDMMButton::Face(int state) const {
  CheckState(state);
  return faces_[static_cast<std::size_t>(state)];
}

void TLMDMMButton::SetFace(int state, TMMFace face) {
  CheckState(state);
  faces_[static_cast<std::size_t>(state)] = face;
  update();
}

void TLMDMMButton::UseFaces(const TLMDImageList* images, int list) {
  for (int state = 0; state < kMMButtonStateCount; ++state)
    faces_[static_cast<std::size_t>(state)] = {list, state < msDown ? 0 : 1};
  SetImages(images);
}

TMMButtonState TLMDMMButton::State() const {
  if (!isEnabled()) return msDisabled;
  return isDown() ? msDown : msUp;
}

QSize TLMDMMButton::sizeHint() const {
  const TMMFace up = faces_[msUp];
  if (images_ != nullptr && up.list >= 0 && up.list < images_->ListCount()) {
    const TMaskedImageList& list = images_->List(up.list);
    return {list.Width(), list.Height()};
  }
  return {75, 25};
}

void TLMDMMButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Every pixel of the button gets the background colour; the face's masked pixels leave it.
  painter.fillRect(rect(), color_);

  // The face of the current state with its top-left at ((W - w) div 2, (H - h) div 2); a table
  // entry that points at no image draws no face.
  const TMMFace face = faces_[State()];
  if (images_ != nullptr && face.list >= 0 && face.list < images_->ListCount()) {
    const TMaskedImageList& list = images_->List(face.list);
    list.Draw(painter, (width() - list.Width()) / 2, (height() - list.Height()) / 2, face.index);
  }

  // The caption, one line centred in the button (moved by (1, 1) while held), without
  // antialiasing so that every text pixel has exactly the pen colour. Disabled, it is classic
  // embossed text: a highlight copy at (+1, +1) under the shadow-coloured caption.
  constexpr int kFlags = Qt::AlignCenter | Qt::TextSingleLine;
  const QRect box = State() == msDown ? rect().translated(1, 1) : rect();
  if (State() == msDisabled) {
    DrawAliasedText(
        painter, rect(), box, kFlags, text(),
        {{QPoint(1, 1), ToQColor(clBtnHighlight)}, {QPoint(0, 0), ToQColor(clBtnShadow)}});
  } else {
    DrawAliasedText(painter, rect(), box, kFlags, text(), {{QPoint(0, 0), font_color_}});
  }
  // The focus shows as dotted lines above and below the caption, on the plate's straight part;
  // the caption may fill the plate's width.
  if (focus_cue_.Shown(*this)) {
    const int ends = height() / 2;
    DrawFocusFrame(painter, rect().adjusted(ends, 7, -ends, -7), false);
  }
}

void TLMDMMButton::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
    if (focus_cue_.KeyUsed()) update();
  }
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
      (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    if (!event->isAutoRepeat()) click();
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

void TLMDMMButton::focusInEvent(QFocusEvent* event) {
  focus_cue_.FocusIn(event->reason());
  QAbstractButton::focusInEvent(event);
}
