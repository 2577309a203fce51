#pragma once

#include <QAbstractButton>
#include <QColor>
#include <array>

#include "controls/FocusCue.h"

class TLMDImageList;

// The eight display states of an image-faced button, each with its own face in the state table.
// The first four are the "up" family, the last four the "down" family. A button with no hover
// effect and no group only ever takes msUp, msDisabled and msDown.
enum TMMButtonState {
  msUp,
  msHot,
  msDisabled,
  msUpFocused,
  msDown,
  msDownHot,
  msDownDisabled,
  msDownFocused,
};
inline constexpr int kMMButtonStateCount = 8;

// Which image of which list of the button's image list a state shows.
struct TMMFace {
  int list = -1;
  int index = -1;
};

// An image-faced button: the face of its current state drawn centred, the caption centred on top
// (moved 1 px right and down while held), its background colour around the face's outline.
// Clicks follow QAbstractButton: left press and release inside, or Space while focused; Enter
// while focused clicks too. Tab reaches the button, a mouse press gives it no focus.
class TLMDMMButton : public QAbstractButton {
  Q_OBJECT

 public:
  explicit TLMDMMButton(QWidget* parent = nullptr);

  QString Caption() const { return text(); }
  void SetCaption(const QString& caption) { setText(caption); }

  // Colour shown outside the face (white, the faces' mask colour, is left out when drawn).
  QColor Color() const { return color_; }
  void SetColor(const QColor& color);

  // Colour of the caption's text when the button is enabled; the button-text colour by default.
  QColor FontColor() const { return font_color_; }
  void SetFontColor(const QColor& color);

  // The image list the faces come from; not owned, must outlive the button (nullptr: no face).
  void SetImages(const TLMDImageList* images);
  const TLMDImageList* Images() const { return images_; }

  // State table entries; a state index outside 0..7 throws std::out_of_range.
  TMMFace Face(int state) const;
  void SetFace(int state, TMMFace face);

  // The main window's face settings: images from `images`, the up family showing image 0 and the
  // down family image 1 of list `list`.
  void UseFaces(const TLMDImageList* images, int list);

  // The state the button shows now: msDisabled, msDown while held, otherwise msUp.
  TMMButtonState State() const;

  QSize sizeHint() const override;

 Q_SIGNALS:
  // A completed click (emitted together with QAbstractButton::clicked).
  void Click();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;

 private:
  const TLMDImageList* images_ = nullptr;
  std::array<TMMFace, kMMButtonStateCount> faces_{};
  QColor color_;
  QColor font_color_;
  TFocusCue focus_cue_;
};
