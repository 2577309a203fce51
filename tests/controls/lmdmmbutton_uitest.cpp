#include "controls/LMDMMButton.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <stdexcept>
#include <vector>

#include "controls/LMDImageList.h"
#include "platform/BitmapImage.h"
#include "platform/SystemColors.h"
#include "support/BitmapText.h"

namespace {

using raster::Bitmap;
using raster::Pixel;
using raster::Rgb;

// Colours of the fixture, none equal to the caption's colours (black, highlight, shadow).
constexpr Pixel kWhite = Rgb(255, 255, 255);
constexpr Pixel kUpPlate = Rgb(200, 180, 120);
constexpr Pixel kDownPlate = Rgb(90, 60, 160);
constexpr Pixel kBackground = Rgb(0, 128, 128);
constexpr int kFaceW = 60, kFaceH = 20;
constexpr int kButtonW = 70, kButtonH = 26;  // the face sits at (5, 3)

const std::map<Pixel, char> kLegend = {{kWhite, 'w'},      {kUpPlate, 'u'},     {kDownPlate, 'd'},
                                       {kBackground, '-'}, {Rgb(0, 0, 0), '#'}, {clBtnShadow, 's'}};

// A plate of one colour with white (masked) corners of two pixels.
Bitmap Plate(Pixel colour) {
  Bitmap b(kFaceW, kFaceH, colour);
  for (int x : {0, 1, kFaceW - 2, kFaceW - 1})
    for (int y : {0, 1, kFaceH - 2, kFaceH - 1}) b.SetPixel(x, y, kWhite);
  return b;
}

std::string Picture(const Bitmap& b) {
  return testsupport::BitmapText(b, 0, 0, b.Width(), b.Height(), kLegend);
}

// Both pictures for a failed comparison.
std::string Mismatch(const Bitmap& expected, const Bitmap& got) {
  return "expected\n" + Picture(expected) + "got\n" + Picture(got);
}

Bitmap Grab(QWidget& w) { return FromQImage(w.grab().toImage()); }

// The pixels where a picture with caption differs from the same picture without.
std::vector<QPoint> CaptionPixels(const Bitmap& with, const Bitmap& without) {
  std::vector<QPoint> pixels;
  for (int y = 0; y < with.Height(); ++y)
    for (int x = 0; x < with.Width(); ++x)
      if (with.PixelAt(x, y) != without.PixelAt(x, y)) pixels.emplace_back(x, y);
  return pixels;
}

// The face list and a button using it, as the main window sets them up.
class MMButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    faces_.AddList("drawnButtons", kFaceW, kFaceH);
    faces_.Add(0, Plate(kUpPlate), kWhite);
    faces_.Add(0, Plate(kDownPlate), kWhite);
    button_.UseFaces(&faces_, 0);
    button_.SetColor(ToQColor(kBackground));
    QFont font("DejaVu Sans");
    font.setPixelSize(13);
    font.setBold(true);
    button_.setFont(font);
    button_.resize(kButtonW, kButtonH);
    button_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button_));
  }

  enum class Held { kUp, kDisabled, kDown };
  // The button's picture in one of its three states, with or without a caption.
  Bitmap Shot(Held state, const QString& caption) {
    button_.SetCaption(caption);
    button_.setEnabled(state != Held::kDisabled);
    if (state == Held::kDown) QTest::mousePress(&button_, Qt::LeftButton);
    const Bitmap shot = Grab(button_);
    if (state == Held::kDown) QTest::mouseRelease(&button_, Qt::LeftButton);
    return shot;
  }

  // Background around the face of `plate`, drawn centred with its white corners left out.
  static Bitmap FacePicture(Pixel plate) {
    Bitmap b(kButtonW, kButtonH, kBackground);
    const Bitmap face = Plate(plate);
    for (int y = 0; y < kFaceH; ++y)
      for (int x = 0; x < kFaceW; ++x)
        if (face.PixelAt(x, y) != kWhite) b.SetPixel(5 + x, 3 + y, face.PixelAt(x, y));
    return b;
  }

  TLMDImageList faces_;
  TLMDMMButton button_;
};

TEST_F(MMButtonTest, EachStateShowsItsFaceCentredOnTheBackground) {
  const struct {
    Held state;
    Pixel plate;
    const char* name;
  } cases[] = {{Held::kUp, kUpPlate, "up"},
               {Held::kDisabled, kUpPlate, "disabled"},
               {Held::kDown, kDownPlate, "held down"}};
  for (const auto& c : cases) {
    const Bitmap expected = FacePicture(c.plate);
    const Bitmap shot = Shot(c.state, "");
    EXPECT_EQ(shot, expected) << c.name << ": " << Mismatch(expected, shot);
  }
}

TEST_F(MMButtonTest, CaptionIsCentredAndMovesOnePixelRightAndDownWhileHeld) {
  const Bitmap up_plain = Shot(Held::kUp, "");
  const Bitmap up = Shot(Held::kUp, "Ок");
  const Bitmap down_plain = Shot(Held::kDown, "");
  const Bitmap down = Shot(Held::kDown, "Ок");

  // The caption's pixels over the up face: all black, horizontally centred.
  const std::vector<QPoint> caption = CaptionPixels(up, up_plain);
  ASSERT_GT(caption.size(), 20u) << "no caption drawn:\n" << Picture(up);
  int left = kButtonW, right = -1;
  for (QPoint p : caption) {
    ASSERT_EQ(up.PixelAt(p.x(), p.y()), 0u) << "caption pixel (" << p.x() << ", " << p.y() << ")\n"
                                            << Picture(up);
    left = std::min(left, p.x());
    right = std::max(right, p.x());
  }
  EXPECT_LE(std::abs((left + right + 1) - kButtonW), 2) << "caption not centred:\n" << Picture(up);

  // Held down: the pressed face with the same caption pixels one right and one down.
  Bitmap expected = down_plain;
  for (QPoint p : caption) expected.SetPixel(p.x() + 1, p.y() + 1, 0);
  EXPECT_EQ(down, expected) << Mismatch(expected, down) << "up for comparison\n" << Picture(up);
}

TEST_F(MMButtonTest, DisabledCaptionIsEmbossed) {
  const Bitmap up_plain = Shot(Held::kUp, "");
  const Bitmap up = Shot(Held::kUp, "Ок");
  const Bitmap disabled = Shot(Held::kDisabled, "Ок");

  // The caption in highlight one pixel right and down, then in shadow in its own place.
  const std::vector<QPoint> caption = CaptionPixels(up, up_plain);
  Bitmap expected = up_plain;
  for (QPoint p : caption) expected.SetPixel(p.x() + 1, p.y() + 1, clBtnHighlight);
  for (QPoint p : caption) expected.SetPixel(p.x(), p.y(), clBtnShadow);
  EXPECT_EQ(disabled, expected) << Mismatch(expected, disabled);
}

TEST_F(MMButtonTest, ClickOnlyOnLeftReleaseInside) {
  const QPoint inside(kButtonW / 2, kButtonH / 2), outside(kButtonW + 5, kButtonH / 2);
  const struct {
    const char* name;
    std::function<void()> act;
    bool enabled;
    int clicks;
  } cases[] = {
      {"left press and release inside",
       [&] { QTest::mouseClick(&button_, Qt::LeftButton, {}, inside); }, true, 1},
      {"press inside, release outside",
       [&] {
         QTest::mousePress(&button_, Qt::LeftButton, {}, inside);
         QTest::mouseRelease(&button_, Qt::LeftButton, {}, outside);
       },
       true, 0},
      {"press only", [&] { QTest::mousePress(&button_, Qt::LeftButton, {}, inside); }, true, 0},
      {"right button", [&] { QTest::mouseClick(&button_, Qt::RightButton, {}, inside); }, true, 0},
      {"disabled", [&] { QTest::mouseClick(&button_, Qt::LeftButton, {}, inside); }, false, 0},
      {"space key", [&] { QTest::keyClick(&button_, Qt::Key_Space); }, true, 1},
  };
  for (const auto& c : cases) {
    button_.setEnabled(c.enabled);
    button_.setFocus();
    QSignalSpy clicks(&button_, &TLMDMMButton::Click);
    c.act();
    EXPECT_EQ(clicks.count(), c.clicks) << c.name;
    if (button_.isDown()) QTest::mouseRelease(&button_, Qt::LeftButton, {}, outside);
  }
}

TEST_F(MMButtonTest, StateWithoutAnImageShowsOnlyTheBackground) {
  button_.SetFace(msUp, {0, 7});
  const Bitmap shot = Shot(Held::kUp, "");
  EXPECT_EQ(shot, Bitmap(kButtonW, kButtonH, kBackground)) << Picture(shot);
  EXPECT_THROW(button_.SetFace(kMMButtonStateCount, {0, 0}), std::out_of_range);
}

}  // namespace
