// Every caption of the trainer's painted buttons and labels, in every state a pupil brings the
// forms to, lies inside its control's inner face, at pixel ratios 1 and 2: on an image-faced button
// on the plate (the face inside its outline) with at least the rim's width of plate beside it on
// every row, so clear of the rounded ends, held down or not; on a speed button, a panel or a push
// button inside the box within its frame; on a label inside its text box, drawn with room to spare
// so that nothing the box cuts off goes unseen. The captions are read from the forms as they
// stand, made in each language the trainer speaks.
#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "app/Unit1.h"
#include "controls/LMDLabel.h"
#include "controls/LMDMMButton.h"
#include "controls/Label.h"
#include "controls/Panel.h"
#include "controls/SpeedButton.h"
#include "dialogs/CoreTexts.h"
#include "logic/Names.h"
#include "platform/Languages.h"
#include "platform/Translations.h"
#include "support/CountingSoundPlayer.h"
#include "support/ModalCloser.h"
#include "support/Pupil.h"
#include "support/Rendered.h"
#include "support/TrainerFixture.h"

namespace {

constexpr int kRatios[] = {1, 2};
// The width of a face's rim, the band between its outer outline and the plate's, in window pixels.
constexpr int kRimWidth = 4;
// How far a label is grown beyond its box to show what the box cuts off.
constexpr int kRoom = 40;

// A control that shows a caption, and how to take the caption away and give it back.
struct Captioned {
  QWidget* control = nullptr;
  QString caption;
  std::function<void(const QString&)> set;
  TCustomLabel* label = nullptr;  // when the control is a label
  // For controls other than image-faced buttons: the box the caption's ink must stay inside, in
  // the control's coordinates.
  QRect box;
};

std::optional<Captioned> CaptionedControl(QWidget* control) {
  Captioned c{control, {}, {}, nullptr, control->rect()};
  if (auto* button = qobject_cast<TLMDMMButton*>(control)) {
    c.caption = button->Caption();
    c.set = [button](const QString& text) { button->SetCaption(text); };
  } else if (auto* button = qobject_cast<TSpeedButton*>(control)) {
    c.caption = button->Caption();
    c.set = [button](const QString& text) { button->SetCaption(text); };
    c.box = control->rect().adjusted(2, 2, -2, -2);  // inside the two bevel rings
  } else if (auto* label = qobject_cast<TCustomLabel*>(control)) {
    c.caption = label->Caption();
    c.set = [label](const QString& text) { label->SetCaption(text); };
    c.label = label;
    if (auto* framed = qobject_cast<TLMDLabel*>(control)) c.box = framed->TextRect();
  } else if (auto* panel = qobject_cast<TPanel*>(control)) {
    c.caption = panel->Caption();
    c.set = [panel](const QString& text) { panel->SetCaption(text); };
    c.box = control->rect().adjusted(1, 1, -1, -1);  // inside the bevel
  } else if (auto* button = qobject_cast<QPushButton*>(control)) {
    c.caption = button->text();
    c.set = [button](const QString& text) { button->setText(text); };
    QStyleOptionButton option;
    option.initFrom(button);
    c.box = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
  } else {
    return std::nullopt;
  }
  if (c.caption.isEmpty()) return std::nullopt;
  return c;
}

// A set of a control's device pixels.
struct Mask {
  explicit Mask(QSize size)
      : width(size.width()), height(size.height()), on(std::size_t(width * height), 0) {}
  bool At(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height && on[std::size_t(y * width + x)];
  }
  void Set(int x, int y) { on[std::size_t(y * width + x)] = 1; }
  int width, height;
  std::vector<char> on;
};

// The pixels where the control shows its caption: those that differ from it drawn without.
Mask Ink(const Captioned& c, int ratio) {
  const QImage with = Rendered(*c.control, ratio);
  c.set(QString());
  const QImage without = Rendered(*c.control, ratio);
  c.set(c.caption);
  Mask ink(with.size());
  for (int y = 0; y < with.height(); ++y)
    for (int x = 0; x < with.width(); ++x)
      if (with.pixel(x, y) != without.pixel(x, y)) ink.Set(x, y);
  return ink;
}

// The plate of an image-faced button as drawn without its caption: the pixels of the colour at
// the button's centre that are connected to it.
Mask Plate(const Captioned& c, int ratio) {
  c.set(QString());
  const QImage face = Rendered(*c.control, ratio);
  c.set(c.caption);
  Mask plate(face.size());
  const QPoint centre(face.width() / 2, face.height() / 2);
  const QRgb colour = face.pixel(centre);
  std::vector<QPoint> todo{centre};
  while (!todo.empty()) {
    const QPoint p = todo.back();
    todo.pop_back();
    if (!face.rect().contains(p) || plate.At(p.x(), p.y()) || face.pixel(p) != colour) continue;
    plate.Set(p.x(), p.y());
    todo.insert(todo.end(),
                {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)});
  }
  return plate;
}

Mask BoxMask(const QRect& box, int ratio, QSize size) {
  const QRect device(box.topLeft() * ratio, box.size() * ratio);
  Mask mask(size);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      if (device.contains(x, y)) mask.Set(x, y);
  return mask;
}

// Ink pixels that lie outside `inside`, and the least room on the same row between an ink pixel
// and the nearest pixel outside, to its left or right (in device pixels).
struct Fit {
  int outside = 0;
  int room = 1 << 20;
};

Fit FitOf(const Mask& ink, const Mask& inside) {
  Fit fit;
  std::vector<int> outside_left(std::size_t(ink.width));
  for (int y = 0; y < ink.height; ++y) {
    // The nearest pixel outside to the left of each pixel of the row, then to the right.
    int last = -1;
    for (int x = 0; x < ink.width; ++x) {
      if (!inside.At(x, y)) last = x;
      outside_left[std::size_t(x)] = last;
    }
    int next = ink.width;
    for (int x = ink.width - 1; x >= 0; --x) {
      if (!inside.At(x, y)) next = x;
      if (!ink.At(x, y)) continue;
      if (!inside.At(x, y)) {
        ++fit.outside;
        continue;
      }
      fit.room = std::min({fit.room, x - outside_left[std::size_t(x)] - 1, next - x - 1});
    }
  }
  return fit;
}

// How far to grow a box along one axis so that text aligned in it runs freely: both ways when it
// is centred, else away from the edge it keeps to.
std::pair<int, int> Growth(bool centred, bool at_far_edge) {
  if (centred) return {kRoom, kRoom};
  return at_far_edge ? std::pair{kRoom, 0} : std::pair{0, kRoom};
}

// A label's caption with room to spare: the label grown by kRoom where its alignment lets the
// text run (not sideways when it wraps, as the lines would change), and its text box, both in the
// grown label's coordinates.
std::pair<Mask, Mask> UnclippedInk(const Captioned& c, int ratio) {
  const Qt::Alignment align = c.label->Alignment();
  const auto [left, right] = c.label->WordWrap()
                                 ? std::pair{0, 0}
                                 : Growth(align & Qt::AlignHCenter, align & Qt::AlignRight);
  const auto [top, bottom] = Growth(align & Qt::AlignVCenter, align & Qt::AlignBottom);
  const QMargins grow(left, top, right, bottom);
  const QRect geometry = c.control->geometry();
  c.control->setGeometry(geometry + grow);
  Mask ink = Ink(c, ratio);
  c.control->setGeometry(geometry);
  return {std::move(ink), BoxMask(c.box.translated(grow.left(), grow.top()), ratio,
                                  (geometry + grow).size() * ratio)};
}

std::string NameOf(const QWidget* control) {
  return (control->window()->objectName() + QLatin1Char('.') + control->objectName()).toStdString();
}

// The forms made in the language of the test's parameter.
class CaptionFitTest : public TrainerFixture, public ::testing::WithParamInterface<QString> {
 protected:
  void SetUp() override {
    SetSoundPlayer(&player_);
    InstallTranslations(GetParam());
    TrainerFixture::SetUp();
  }
  void TearDown() override {
    TrainerFixture::TearDown();
    InstallTranslations(QStringLiteral("ru"));
    SetSoundPlayer(nullptr);
  }

  // Judges every caption of the form's controls as the form stands now, at both ratios.
  void ExpectCaptionsFit(QWidget* form) {
    for (QWidget* control : form->findChildren<QWidget*>()) {
      const std::optional<Captioned> c = CaptionedControl(control);
      if (!c) continue;
      ++judged_;
      for (int ratio : kRatios) {
        SCOPED_TRACE(NameOf(control) + " \"" + c->caption.toStdString() + "\" at ratio " +
                     std::to_string(ratio));
        if (auto* button = qobject_cast<TLMDMMButton*>(control)) {
          for (bool down : {false, true}) {
            if (down && !button->isEnabled()) continue;
            button->setDown(down);
            const Fit fit = FitOf(Ink(*c, ratio), Plate(*c, ratio));
            button->setDown(false);
            EXPECT_EQ(fit.outside, 0) << "ink off the plate, " << (down ? "held down" : "up");
            EXPECT_GE(fit.room, kRimWidth * ratio)
                << "device pixels of plate beside the caption, " << (down ? "held down" : "up");
          }
        } else if (c->label != nullptr) {
          const auto [ink, box] = UnclippedInk(*c, ratio);
          EXPECT_EQ(FitOf(ink, box).outside, 0) << "ink beyond the label's text box";
        } else {
          EXPECT_EQ(FitOf(Ink(*c, ratio), BoxMask(c->box, ratio, control->size() * ratio)).outside,
                    0)
              << "ink beyond the box inside the frame";
        }
      }
    }
  }

  int judged_ = 0;

 private:
  CountingSoundPlayer player_;
};

TEST_P(CaptionFitTest, EveryCaptionFitsItsControlInEveryStateOfAWholeSeries) {
  // The forms as made, the hidden parts too ("Готово", "Показать", the about box's "ОК").
  for (QWidget* f : std::initializer_list<QWidget*>{form, &forms->Form7, &forms->Form8,
                                                    &forms->Form2, &forms->Form9})
    ExpectCaptionsFit(f);

  // A whole series: the main window at its start and after it, every dialog as it comes (the
  // hint, a failure, each success, the victory, the free-mode help page), and every hint the hint
  // dialog can give.
  ModalCloser judge([this](QDialog* dialog) { ExpectCaptionsFit(dialog); });
  testsupport::Pupil pupil(*form);
  Click(form->LMDMMButton4);
  ExpectCaptionsFit(form);
  Click(form->LMDMMButton1);
  Click(form->LMDMMButton3);  // an empty picture fails
  for (int task = 1; task <= 5; ++task) {
    pupil.BuildCurrentTarget();
    Click(form->LMDMMButton3);
  }
  ExpectCaptionsFit(form);
  for (int task = 1; task <= 5; ++task)
    for (int variant = 1; variant <= 5; ++variant) forms->Form2.ShowHintFor(task, variant);
  QStringList seen;  // the dialogs' captions
  for (const QString& dialog : judge.Seen()) seen << dialog.section(QLatin1Char('|'), 0, 0);
  const QString hint = Translated(figuron::kHintCaption);
  for (const QString& title : {hint, TForm1::tr("Попробуй еще!"), TForm1::tr("Успех!"),
                               TForm1::tr("Победа!"), Translated(figuron::kFreeModeHelp.caption)})
    EXPECT_TRUE(seen.contains(title))
        << title.toStdString() << " never came: " << seen.join(" | ").toStdString();
  EXPECT_EQ(seen.count(hint), 1 + 25);
  EXPECT_GT(judged_, 20);
}

INSTANTIATE_TEST_SUITE_P(Languages, CaptionFitTest, ::testing::ValuesIn(SpokenLanguages()),
                         [](const auto& info) { return info.param.toStdString(); });

}  // namespace
