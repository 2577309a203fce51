/*
 * Checks label backgrounds, centring and word wrap by grabbing a red host and looking for pixels
 * that differ from the expected background. No glyph shapes are compared, so the tests depend on
 * where ink falls and not on how the font draws it.
 */
#include "controls/Label.h"

#include <gtest/gtest.h>

#include "ControlHost.h"
#include "platform/BitmapImage.h"
#include "platform/Fonts.h"

namespace {

constexpr raster::Pixel kBehind = raster::Rgb(255, 0, 0);
constexpr raster::Pixel kCream = raster::Rgb(255, 251, 240);

// Pixels of rows top..bottom-1 of the label's box that differ from `background`.
long long InkInRows(const raster::Bitmap& shown, const QRect& label, int top, int bottom,
                    raster::Pixel background) {
  // The rows count from the label's top, while the grab uses host coordinates, hence the offset.
  // QRect::right() is the last column inside the box, so the x loop includes it.
  long long ink = 0;
  for (int y = label.top() + top; y < label.top() + bottom; ++y)
    for (int x = label.left(); x <= label.right(); ++x)
      if (shown.PixelAt(x, y) != background) ++ink;
  return ink;
}

TEST(Label, TransparentShowsTheParentOpaqueItsColour) {
  struct Case {
    const char* name;
    bool transparent;
    raster::Pixel background;
  };
  for (const Case& c : {Case{"transparent", true, kBehind}, Case{"opaque", false, kCream}}) {
    ControlHost host(100, 40, kBehind);
    TLabel label(&host);
    label.setGeometry(10, 10, 81, 20);
    label.setFont(BigFont());
    label.SetCaption(QStringLiteral("Время"));
    // The colour is set in both cases, so the transparent label must ignore it.
    label.SetColor(kCream);
    label.SetTransparent(c.transparent);
    const raster::Bitmap shown = GrabBitmap(host);
    // The box covers x 10..90 and y 10..29. These corners are expected to be free of caption ink,
    // so they show the background alone.
    EXPECT_EQ(shown.PixelAt(10, 29), c.background) << c.name << ": bottom-left corner";
    EXPECT_EQ(shown.PixelAt(90, 10), c.background) << c.name << ": top-right corner";
    EXPECT_EQ(shown.PixelAt(9, 9), kBehind) << c.name << ": outside";
    EXPECT_GT(InkInRows(shown, label.geometry(), 0, 20, c.background), 0) << c.name;
  }
}

TEST(Label, SimpleLabelIsTransparentByDefault) {
  ControlHost host(80, 20, kBehind);
  TLMDSimpleLabel label(&host);
  label.setGeometry(0, 0, 80, 20);
  label.SetCaption(QStringLiteral("00:00"));
  EXPECT_EQ(GrabBitmap(host).PixelAt(0, 0), kBehind);
}

TEST(Label, CaptionIsCentred) {
  ControlHost host(155, 30, kBehind);
  TLMDSimpleLabel label(&host);
  label.setGeometry(0, 0, 155, 30);
  label.setFont(BigFont());
  label.SetCaption(QStringLiteral("00:00"));
  const raster::Bitmap shown = GrabBitmap(host);
  // Columns are scanned from left to right, so the first hit is the leftmost ink and the latest
  // hit the rightmost.
  int first = -1, last = -1;
  for (int x = 0; x < 155; ++x)
    for (int y = 0; y < 30; ++y)
      if (shown.PixelAt(x, y) != kBehind) {
        if (first < 0) first = x;
        last = x;
      }
  ASSERT_GE(first, 0) << "no ink";
  // Compares the left margin with the right one: ink in 40..113 leaves 40 and 41, a difference of
  // 1. Without the assertion above, a blank label would be measured from -1.
  EXPECT_LE(std::abs(first - (154 - last)), 3) << "ink spans " << first << ".." << last;
}

TEST(Label, WordWrapPutsTheSecondWordOnASecondLine) {
  for (bool wrap : {false, true}) {
    ControlHost host(155, 81, kBehind);
    TLMDSimpleLabel label(&host);
    label.setGeometry(0, 0, 155, 81);
    label.setFont(BigFont());
    label.SetWordWrap(wrap);
    label.SetCaption(QStringLiteral("Свободный режим"));
    // The band one line height down is measured from the label's top, so the check relies on the
    // first line starting there.
    const int line = QFontMetrics(BigFont()).height();
    const long long second_line =
        InkInRows(GrabBitmap(host), label.geometry(), line, 2 * line, kBehind);
    if (wrap)
      EXPECT_GT(second_line, 0) << "wrapped text has a second line";
    else
      EXPECT_EQ(second_line, 0) << "unwrapped text stays on one line";
  }
}

}  // namespace
