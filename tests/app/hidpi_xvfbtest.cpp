// The main window at device pixel ratio 2 on a private X server: twice as large and sharp, the
// same picture, clicks on the same picture pixels (the checks of every ratio are in HiDpiChecks.h),
// captions drawn at the screen's resolution and clicks between two window pixels (below).
#include "HiDpiChecks.h"

extern const char* const kXvfbScreen;
const char* const kXvfbScreen = "2048x1536x24";
extern const char* const kQtScaleFactor;
const char* const kQtScaleFactor = "2";

// The checks that need more than one device pixel per window pixel.
namespace hidpi {

TEST_F(HiDpiWindowTest, CaptionsAreDrawnAtTheScreensResolution) {
  ASSERT_GT(Ratio(), 1) << "this program runs at ratio 2";
  // Scaled-up text would consist of uniform blocks; text drawn for the screen has finer edges.
  for (QWidget* control : std::initializer_list<QWidget*>{form->SpeedButton9, form->LMDMMButton2,
                                                          form->LMDSimpleLabel2}) {
    const QImage shot = Screenshot(control);
    bool finer = false;
    for (int y = 0; y + 1 < shot.height() && !finer; y += 2)
      for (int x = 0; x + 1 < shot.width() && !finer; x += 2) {
        const QRgb p = shot.pixel(x, y);
        finer =
            shot.pixel(x + 1, y) != p || shot.pixel(x, y + 1) != p || shot.pixel(x + 1, y + 1) != p;
      }
    EXPECT_TRUE(finer) << control->metaObject()->className() << " shows its caption scaled up";
  }
}

// The other device pixels of a window pixel lie between two window coordinates, which Qt rounds to
// the nearer one, for the pointer's position and for its events alike: the square may land one
// pixel right or down of the window pixel under the pointer, but always where the outline showed.
TEST_F(HiDpiWindowTest, AClickElsewhereInAWindowPixelStampsWhereTheOutlineShowed) {
  const int r = Ratio();
  ASSERT_GT(r, 1) << "this program runs at ratio 2";
  const QPoint points[] = {{250, 217}, {37, 401}, {463, 12}};
  for (const QPoint point : points)
    for (const QPoint sub : {QPoint(r - 1, 0), QPoint(0, r - 1), QPoint(r - 1, r - 1)}) {
      SCOPED_TRACE("area point (" + std::to_string(point.x()) + ", " + std::to_string(point.y()) +
                   ") + device (" + std::to_string(sub.x()) + ", " + std::to_string(sub.y()) + ")");
      const MoveAndClick result = SquareByPointer(DevicePixelOf(point) + sub);
      EXPECT_EQ(result.stamped, result.outline) << "the stamp left the place the outline showed";
      const QRect area(0, 0, figuron::kWorkAreaWidth, figuron::kWorkAreaHeight);
      bool near = false;
      for (int dy = 0; dy <= 1; ++dy)
        for (int dx = 0; dx <= 1; ++dx)
          near |=
              result.stamped == (QRect(point + QPoint(dx - 100, dy - 100), QSize(200, 200)) & area);
      EXPECT_TRUE(near) << "landed at " << result.stamped.x() << ", " << result.stamped.y();
    }
}

}  // namespace hidpi
