/*
 * Paints a panel and compares the picture with what the test works out itself. The bevel cases
 * build the expected bitmap pixel by pixel and compare it whole, so a stray pixel anywhere fails
 * them. The caption test counts pixels instead, first with the caption bare and then with a child
 * panel laid over it.
 */
#include "controls/Panel.h"

#include <gtest/gtest.h>

#include "platform/BitmapImage.h"
#include "platform/SystemColors.h"
#include "support/BitmapText.h"

namespace {

struct BevelCase {
  const char* name;
  TPanel::Bevel bevel;
  raster::Pixel top_left, bottom_right;
};

class PanelBevel : public ::testing::TestWithParam<BevelCase> {};

// The 1-pixel ring: top row and left column without their last pixel in the top-left colour, the
// right column and bottom row whole in the bottom-right colour; inside, the panel colour.
TEST_P(PanelBevel, RingAlongTheEdgeAndFaceInside) {
  const BevelCase& c = GetParam();
  TPanel panel;
  panel.setGeometry(0, 0, 81, 36);
  panel.SetBevelOuter(c.bevel);
  raster::Bitmap expected(81, 36, clBtnFace);
  // The first two loops stop one pixel short, which leaves the corners (80, 0) and (0, 35) to the
  // bottom-right colour; on a raised panel both are in shadow.
  for (int x = 0; x < 80; ++x) expected.SetPixel(x, 0, c.top_left);
  for (int y = 0; y < 35; ++y) expected.SetPixel(0, y, c.top_left);
  for (int y = 0; y < 36; ++y) expected.SetPixel(80, y, c.bottom_right);
  for (int x = 0; x < 81; ++x) expected.SetPixel(x, 35, c.bottom_right);
  const raster::Bitmap shown = GrabBitmap(panel);
  EXPECT_TRUE(shown == expected) << testsupport::BitmapDiff(expected, shown)
                                 << testsupport::BitmapText(shown, 0, 0, 12, 4,
                                                            {{clBtnFace, '-'},
                                                             {clBtnHighlight, 'w'},
                                                             {clBtnShadow, 's'}});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PanelBevel,
    ::testing::Values(BevelCase{"Raised", TPanel::Bevel::Raised, clBtnHighlight, clBtnShadow},
                      BevelCase{"Lowered", TPanel::Bevel::Lowered, clBtnShadow, clBtnHighlight},
                      BevelCase{"None", TPanel::Bevel::None, clBtnFace, clBtnFace}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Panel, ChildCoversTheCaption) {
  TPanel panel;
  panel.setGeometry(0, 0, 60, 30);
  panel.SetCaption(QStringLiteral("Panel2"));
  // The ring of a 60 x 30 panel has 176 pixels with each corner counted once, so a larger count
  // means letters were drawn inside it.
  EXPECT_GT(GrabBitmap(panel).CountNot(clBtnFace), 2 * 60 + 2 * 30 - 4) << "caption ink shows";
  // Declared after the panel, so it is destroyed first and leaves the parent's child list before
  // the parent deletes its children.
  TPanel child(&panel);
  child.setGeometry(1, 1, 58, 28);
  child.SetBevelOuter(TPanel::Bevel::None);
  raster::Bitmap shown = GrabBitmap(panel);
  EXPECT_EQ(shown.CountNot(clBtnFace), 2 * 60 + 2 * 30 - 4) << "only the ring differs from face";
}

}  // namespace
