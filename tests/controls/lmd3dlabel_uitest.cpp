#include "controls/LMD3DLabel.h"

#include <gtest/gtest.h>

#include "platform/BitmapImage.h"
#include "platform/Fonts.h"
#include "platform/SystemColors.h"
#include "support/BitmapText.h"

namespace {

using raster::Bitmap;
using raster::Pixel;

constexpr Pixel kBack = raster::Rgb(255, 251, 240);
constexpr Pixel kInk = raster::Rgb(0, 0, 128);

// An opaque label of the caption in an unsmoothed bold font, so every pixel is exactly one of the
// four colours.
Bitmap Draw(T3DStyle style, int light, int shadow) {
  TLMD3DLabel label;
  label.resize(120, 44);
  QFont font = BigFont();
  font.setPixelSize(32);
  font.setStyleStrategy(QFont::NoAntialias);
  label.setFont(font);
  label.SetTransparent(false);
  label.SetColor(kBack);
  label.SetFontColor(kInk);
  label.SetAlignment(Qt::AlignLeft | Qt::AlignTop);
  label.SetStyle(style);
  label.SetLightDepth(light);
  label.SetShadowDepth(shadow);
  label.SetCaption(QStringLiteral("Фиг"));
  return GrabBitmap(label);
}

// What the label must show given where its caption landed: the caption on top, under it the
// highlight copy `light` pixels down and right, under both the shadow copy `shadow` pixels up
// and left, the background elsewhere.
Bitmap Expected(const Bitmap& shown, int light, int shadow) {
  Bitmap out(shown.Width(), shown.Height(), kBack);
  auto ink = [&](int x, int y) { return shown.PixelAt(x, y) == kInk && shown.Contains(x, y); };
  for (int y = 0; y < shown.Height(); ++y)
    for (int x = 0; x < shown.Width(); ++x) {
      if (ink(x, y))
        out.SetPixel(x, y, kInk);
      else if (ink(x - light, y - light))
        out.SetPixel(x, y, clBtnHighlight);
      else if (ink(x + shadow, y + shadow))
        out.SetPixel(x, y, clBtnShadow);
    }
  return out;
}

TEST(TLMD3DLabel, SunkenShadowPutsShadowUpLeftAndHighlightDownRight) {
  struct Case {
    const char* name;
    T3DStyle style;
    int light, shadow;
    int expected_light, expected_shadow;  // offsets the picture must show
  };
  const Case cases[] = {
      {"sunken shadow 2/2", T3DStyle::tdSunkenShadow, 2, 2, 2, 2},
      {"sunken shadow 1/3", T3DStyle::tdSunkenShadow, 1, 3, 1, 3},
      {"no style ignores the depths", T3DStyle::tdNone, 2, 2, 0, 0},
  };
  for (const Case& c : cases) {
    const Bitmap shown = Draw(c.style, c.light, c.shadow);
    ASSERT_GT(shown.CountNot(kBack), 100) << c.name << ": the caption was not drawn";
    // Offsets of 0 expect the caption alone: no shadow or highlight pixel anywhere.
    EXPECT_EQ(testsupport::BitmapDiff(Expected(shown, c.expected_light, c.expected_shadow), shown),
              "")
        << c.name;
  }
}

}  // namespace
