/*
 * Paints a small bevelled panel over a red parent and compares the whole grab, letter by letter,
 * with a drawn picture. Grabbing the parent renders the child too, so no window has to be shown.
 */
#include "controls/LMDBackPanel.h"

#include <gtest/gtest.h>

#include "platform/BitmapImage.h"
#include "platform/SystemColors.h"
#include "support/BitmapText.h"

namespace {

using raster::Pixel;
using raster::Rgb;

constexpr Pixel kRed = Rgb(255, 0, 0);
constexpr Pixel kLime = Rgb(0, 255, 0);

// A red parent of 8 x 6 with a 6 x 4 panel at (1, 1): the panel's bevel on its outermost ring,
// inside either its colour or, when transparent, the parent's red.
TEST(TLMDBackPanel, BevelRingAndBackground) {
  // Highlight owns the two shared corners: the right column and the bottom row are H over their
  // full length, and shadow stops one pixel short of them.
  const struct {
    bool transparent;
    const char* expected;
  } cases[] = {
      {false,
       "rrrrrrrr\n"
       "rSSSSSHr\n"
       "rSggggHr\n"
       "rSggggHr\n"
       "rHHHHHHr\n"
       "rrrrrrrr\n"},
      {true,
       "rrrrrrrr\n"
       "rSSSSSHr\n"
       "rSrrrrHr\n"
       "rSrrrrHr\n"
       "rHHHHHHr\n"
       "rrrrrrrr\n"},
  };
  for (const auto& c : cases) {
    QWidget parent;
    parent.resize(8, 6);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, ToQColor(kRed));
    parent.setPalette(palette);
    parent.setAutoFillBackground(true);
    TLMDBackPanel panel(&parent);
    panel.setGeometry(1, 1, 6, 4);
    // Lime is set in both cases, so any g in the transparent picture would mean the panel still
    // filled its inside.
    panel.SetColor(ToQColor(kLime));
    panel.SetTransparent(c.transparent);

    const raster::Bitmap shot = FromQImage(parent.grab().toImage());
    const std::map<Pixel, char> legend = {
        {kRed, 'r'}, {kLime, 'g'}, {clBtnShadow, 'S'}, {clBtnHighlight, 'H'}};
    EXPECT_EQ(testsupport::BitmapText(shot, 0, 0, 8, 6, legend), c.expected)
        << (c.transparent ? "transparent" : "opaque");
  }
}

}  // namespace
