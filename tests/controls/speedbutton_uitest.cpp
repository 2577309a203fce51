/*
 * Tests a push button that can stay down as one of a group, first its behaviour and then its
 * pixels. The group cases are a table of steps, run in order on six buttons under two parents,
 * with only the final down states compared. The look tests grab a button and compare single pixels
 * or layout rectangles with worked positions. The last tests compare a button with itself, with a
 * freshly made one or with a neighbour, to show that stored layouts, kept faces and the focus
 * frame follow each change.
 */
#include "controls/SpeedButton.h"

#include <gtest/gtest.h>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <variant>
#include <vector>

#include "platform/BitmapImage.h"
#include "platform/SystemColors.h"
#include "support/BitmapText.h"
#include "support/Rendered.h"

namespace {

constexpr raster::Pixel kWhite = raster::Rgb(255, 255, 255);
constexpr raster::Pixel kBlue = raster::Rgb(0, 0, 255);
constexpr raster::Pixel kBlack = raster::Rgb(0, 0, 0);

std::string Legend(const raster::Bitmap& b, int left, int top, int w, int h) {
  return testsupport::BitmapText(
      b, left, top, w, h,
      {{clBtnFace, '-'}, {clBtnShadow, 's'}, {kWhite, 'w'}, {kBlack, 'k'}, {kBlue, '#'}});
}

// ---- Groups ----------------------------------------------------------------------------------

// Buttons 0, 1, 2: group 1 of the first panel; 3: group 2 of the first panel; 4: group 1 of a
// second panel; 5: group 0 (a plain push button) of the first panel.
struct ClickOn {
  int button;
};
struct SetDownOf {
  int button;
  bool down;
};
struct SetAllowAllUpOf {
  int button;
  bool allow;
};
using Step = std::variant<ClickOn, SetDownOf, SetAllowAllUpOf>;

// One row of the table below. The name becomes part of the test's name, for which googletest
// accepts only letters, digits and underscores, and each name must differ from the others.
struct GroupCase {
  const char* name;
  std::vector<Step> steps;
  const char* down;  // '1' where the button ends down, buttons 0 to 5
};

class SpeedButtonGroups : public ::testing::TestWithParam<GroupCase> {
 protected:
  // The buttons belong to their parents, which delete them, so the fixture has no cleanup of its
  // own. They all lie at the same place, which does no harm because the mouse events are sent
  // straight to the chosen button and not found by position.
  SpeedButtonGroups() {
    QWidget* parents[] = {&first_, &first_, &first_, &first_, &second_, &first_};
    const int groups[] = {1, 1, 1, 2, 1, 0};
    for (int i = 0; i < 6; ++i) {
      buttons_[i] = new TSpeedButton(parents[i]);
      buttons_[i]->setGeometry(0, 0, 30, 30);
      buttons_[i]->SetGroupIndex(groups[i]);
    }
  }
  // Gives one character per button in index order, so that a failed comparison shows at once which
  // button differs.
  std::string DownStates() const {
    std::string s;
    for (const TSpeedButton* b : buttons_) s += b->Down() ? '1' : '0';
    return s;
  }
  QWidget first_, second_;
  TSpeedButton* buttons_[6];
};

TEST_P(SpeedButtonGroups, EndsWithTheseButtonsDown) {
  const GroupCase& c = GetParam();
  // A new kind of step needs its own branch here; without one it would be passed over silently.
  for (const Step& step : c.steps) {
    if (const auto* click = std::get_if<ClickOn>(&step))
      QTest::mouseClick(buttons_[click->button], Qt::LeftButton, {}, QPoint(15, 15));
    else if (const auto* set = std::get_if<SetDownOf>(&step))
      buttons_[set->button]->SetDown(set->down);
    else if (const auto* allow = std::get_if<SetAllowAllUpOf>(&step))
      buttons_[allow->button]->SetAllowAllUp(allow->allow);
  }
  EXPECT_EQ(DownStates(), c.down);
}

// For example, OtherParentUnaffected goes 100000, 100010, 010010: the last click releases button 0
// but not button 4, which has the same group number under another parent. Cases without a
// SetAllowAllUpOf step rely on a group starting out with all its buttons allowed up. In
// WithoutAllowAllUpTheDownOneStays the setting is made on button 1 and yet holds button 0 down, so
// it applies to the group and not to one button.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpeedButtonGroups,
    ::testing::Values(
        GroupCase{"ClickPutsDown", {ClickOn{0}}, "100000"},
        GroupCase{"ClickReleasesTheOneDown", {ClickOn{0}, ClickOn{1}}, "010000"},
        GroupCase{"ClickOnDownReleasesIt", {ClickOn{0}, ClickOn{0}}, "000000"},
        GroupCase{"ThirdClickPutsDownAgain", {ClickOn{2}, ClickOn{2}, ClickOn{2}}, "001000"},
        GroupCase{"OtherGroupUnaffected", {ClickOn{0}, ClickOn{3}}, "100100"},
        GroupCase{"OtherParentUnaffected", {ClickOn{0}, ClickOn{4}, ClickOn{1}}, "010010"},
        GroupCase{"SetDownReleasesOthers", {ClickOn{0}, ClickOn{3}, SetDownOf{2, true}}, "001100"},
        GroupCase{"SetDownFalseJustReleases", {ClickOn{1}, SetDownOf{1, false}}, "000000"},
        GroupCase{"SetDownFalseOnUpChangesNothing", {ClickOn{1}, SetDownOf{0, false}}, "010000"},
        GroupCase{"PlainButtonNeverStaysDown", {ClickOn{5}, SetDownOf{5, true}}, "000000"},
        GroupCase{"WithoutAllowAllUpTheDownOneStays",
                  {ClickOn{0}, SetAllowAllUpOf{1, false}, ClickOn{0}, SetDownOf{0, false}},
                  "100000"},
        GroupCase{"WithoutAllowAllUpAnotherStillTakesOver",
                  {ClickOn{0}, SetAllowAllUpOf{0, false}, ClickOn{2}},
                  "001000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpeedButton, ClickAndDownChangeSignalsOfAGroup) {
  QWidget parent;
  TSpeedButton a(&parent), b(&parent);
  a.SetGroupIndex(2);
  b.SetGroupIndex(2);
  a.SetDown(true);
  // The spies are made after a was put down, so that its first change is not counted and the click
  // on b accounts for every signal seen.
  QSignalSpy a_changes(&a, &TSpeedButton::DownChanged), b_changes(&b, &TSpeedButton::DownChanged);
  QSignalSpy b_clicks(&b, &TSpeedButton::Click);
  bool b_down_at_click = false;
  // Reads the state while the signal is being delivered; looking after the click would not show
  // which of the two came first.
  QObject::connect(&b, &TSpeedButton::Click, [&] { b_down_at_click = b.Down(); });
  b.resize(20, 20);
  QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(5, 5));
  ASSERT_EQ(a_changes.count(), 1);
  EXPECT_FALSE(a_changes.first()[0].toBool());
  ASSERT_EQ(b_changes.count(), 1);
  EXPECT_TRUE(b_changes.first()[0].toBool());
  EXPECT_EQ(b_clicks.count(), 1);
  EXPECT_TRUE(b_down_at_click) << "the click comes after the down state changed";
}

TEST(SpeedButton, ReleaseOutsideNeitherClicksNorChangesDown) {
  TSpeedButton button;
  button.SetGroupIndex(1);
  button.resize(20, 20);
  QSignalSpy clicks(&button, &TSpeedButton::Click);
  QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
  // x = 25 is beyond the button's width of 20. The release still goes to the button that was
  // pressed, as it does with a real mouse, which stays with the pressed widget until the release.
  QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(25, 5));
  EXPECT_EQ(clicks.count(), 0);
  EXPECT_FALSE(button.Down());
}

// ---- Looks -----------------------------------------------------------------------------------

// A 61 x 61 shape button with a 50 x 50 glyph: white (the bottom-left colour, transparent) with
// one blue pixel at (25, 25) and one black pixel at (0, 0).
class SpeedButtonLook : public ::testing::Test {
 protected:
  // The group index is not 0 because a button of group 0 refuses to stay down, and the down look
  // needs SetDown to take effect. The two coloured pixels mark the glyph's origin and its middle,
  // so a shift or a wrong offset shows in either.
  SpeedButtonLook() {
    button_.setGeometry(0, 0, 61, 61);
    button_.SetGroupIndex(1);
    raster::Bitmap glyph(50, 50, kWhite);
    glyph.SetPixel(25, 25, kBlue);
    glyph.SetPixel(0, 0, kBlack);
    button_.SetGlyph(glyph);
  }
  raster::Bitmap Shown() { return GrabBitmap(button_); }
  TSpeedButton button_;
};

struct PixelCheck {
  int x, y;
  raster::Pixel colour;
};

// A failure also prints the 9 x 9 surroundings of the pixel, starting four pixels left of and
// above it but never before 0.
void ExpectPixels(const raster::Bitmap& shown, std::initializer_list<PixelCheck> checks,
                  const char* look) {
  for (const PixelCheck& c : checks)
    EXPECT_EQ(shown.PixelAt(c.x, c.y), c.colour)
        << look << " at (" << c.x << "," << c.y << ")\n"
        << Legend(shown, std::max(0, c.x - 4), std::max(0, c.y - 4), 9, 9);
}

// The inner box is (2, 2)..(58, 58), 57 x 57: the 50 x 50 glyph goes to (2 + 7 / 2, 2 + 8 / 2).
TEST_F(SpeedButtonLook, UpIsRaisedWithTheGlyphCentredAndItsBackgroundTransparent) {
  EXPECT_EQ(button_.GlyphRect(), QRect(5, 6, 50, 50));
  // The corners settle which edge owns them: (60, 0) and (0, 60) are black, so the dark right and
  // bottom lines run their full length and the white ones stop a pixel short, at 59.
  ExpectPixels(Shown(),
               {{0, 0, kWhite},
                {59, 0, kWhite},
                {60, 0, kBlack},
                {0, 59, kWhite},
                {0, 60, kBlack},
                {60, 60, kBlack},
                {1, 1, clBtnFace},
                {59, 59, clBtnShadow},
                {59, 1, clBtnShadow},
                {5, 6, kBlack},       // glyph (0, 0)
                {30, 31, kBlue},      // glyph (25, 25)
                {31, 31, clBtnFace},  // transparent glyph pixel
                {2, 2, clBtnFace}},
               "up");
}

TEST_F(SpeedButtonLook, DownIsSunkenDitheredAndShiftsTheGlyph) {
  button_.SetDown(true);
  EXPECT_EQ(button_.GlyphRect(), QRect(6, 7, 50, 50));
  // The glyph's blue pixel moves with its rectangle from (30, 31) to (31, 32). Its transparent
  // neighbours show the dither beneath: 32 + 32 = 64 is even and gives the face colour, 33 + 32 =
  // 65 is odd and gives white.
  ExpectPixels(Shown(),
               {{0, 0, clBtnShadow},
                {60, 0, kWhite},
                {0, 60, kWhite},
                {60, 60, kWhite},
                {1, 1, kBlack},
                {59, 59, clBtnFace},
                {2, 2, clBtnFace},  // dither: even x + y face, odd white
                {3, 2, kWhite},
                {57, 58, kWhite},
                {31, 32, kBlue},
                {32, 32, clBtnFace},  // transparent glyph pixel over the dither
                {33, 32, kWhite}},
               "down");
}

TEST_F(SpeedButtonLook, HeldByTheMouseIsSunkenWithoutDither) {
  QTest::mousePress(&button_, Qt::LeftButton, {}, QPoint(30, 30));
  // (3, 2) is white in the dithered down look, since 3 + 2 is odd; the face colour here shows that
  // a held button has none. The glyph is shifted all the same.
  ExpectPixels(Shown(), {{0, 0, clBtnShadow}, {1, 1, kBlack}, {3, 2, clBtnFace}, {31, 32, kBlue}},
               "held");
  QTest::mouseMove(&button_, QPoint(80, 30), -1);
  // Let go outside, the button must return to the raised look with the glyph back in its unshifted
  // place.
  QTest::mouseRelease(&button_, Qt::LeftButton, {}, QPoint(80, 30));
  ExpectPixels(Shown(), {{0, 0, kWhite}, {30, 31, kBlue}}, "released outside");
}

TEST_F(SpeedButtonLook, DisabledEmbossesTheGlyph) {
  button_.setEnabled(false);
  // (31, 31) stays in the face colour because the glyph pixel there is transparent, and so is the
  // one up and to the left of it that could have cast a white copy.
  ExpectPixels(Shown(),
               {{30, 31, clBtnShadow},  // the glyph's blue pixel in shadow
                {31, 32, kWhite},       // and its white copy one pixel right and down
                {5, 6, clBtnShadow},
                {6, 7, kWhite},
                {31, 31, clBtnFace}},
               "disabled");
}

TEST(SpeedButton, GlyphAndCaptionAreCentredAsOneUnitFourPixelsApart) {
  QWidget parent;
  TSpeedButton button(&parent);
  button.setGeometry(0, 0, 222, 30);
  button.SetCaption(QStringLiteral("ИСКЛЮЧАЮЩЕЕ ИЛИ"));
  button.SetGlyph(raster::Bitmap(16, 16, kWhite));
  const QRect glyph = button.GlyphRect(), caption = button.CaptionRect();
  // QRect::right() is the last column inside the rectangle, so 1 is added to get the first column
  // after it.
  EXPECT_EQ(caption.left() - (glyph.right() + 1), 4);
  // The caption's width depends on the font, so the test compares the margins to the inner box,
  // columns 2 to 219, instead of fixed positions. They may differ by one pixel when the space left
  // over is odd.
  const int left_margin = glyph.left() - 2, right_margin = (222 - 2) - (caption.right() + 1);
  EXPECT_LE(std::abs(left_margin - right_margin), 1) << left_margin << " vs " << right_margin;
  // The inner box is 26 rows high, so the glyph starts at 2 + 11 / 2 = 7.
  EXPECT_EQ(glyph.top(), 2 + (26 - 16 + 1) / 2);
  EXPECT_GT(caption.width(), 0);

  // Some caption ink lies right of the glyph and inside the caption's box.
  const raster::Bitmap shown = GrabBitmap(button);
  long long ink = 0;
  for (int y = caption.top(); y <= caption.bottom(); ++y)
    for (int x = caption.left(); x <= caption.right(); ++x)
      if (shown.PixelAt(x, y) != clBtnFace) ++ink;
  EXPECT_GT(ink, 0);
}

// A button shown once and then given another caption, font or glyph looks like one made with them.
TEST(SpeedButton, ChangedCaptionFontOrGlyphLooksAsIfMadeSo) {
  QFont large;
  large.setPixelSize(20);
  raster::Bitmap framed(16, 16, kBlue);  // its bottom-left white is transparent
  framed.SetPixel(0, 15, kWhite);
  // Being of one colour, this glyph is transparent throughout, as its bottom-left pixel is blue
  // too. It takes up room in the layout but shows nothing, so the change to the framed one is
  // plain to see.
  const raster::Bitmap plain(16, 16, kBlue);
  const struct {
    const char* what;
    QString caption;
    bool large_font;
    // A reference, so the bitmaps above must live as long as the table.
    const raster::Bitmap& glyph;
  } cases[] = {
      {"longer caption", QStringLiteral("ИСКЛЮЧАЮЩЕЕ ИЛИ"), false, plain},
      {"no caption", QString(), false, plain},
      {"larger font", QStringLiteral("И"), true, plain},
      {"other glyph", QStringLiteral("И"), false, framed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget parent_changed, parent_fresh;
    TSpeedButton changed(&parent_changed), fresh(&parent_fresh);
    changed.setGeometry(0, 0, 222, 30);
    fresh.setGeometry(0, 0, 222, 30);
    changed.SetGlyph(plain);
    changed.SetCaption(QStringLiteral("И"));
    GrabBitmap(changed);  // laid out and painted with the first caption, font and glyph
    changed.SetGlyph(c.glyph);
    changed.SetCaption(c.caption);
    fresh.SetGlyph(c.glyph);
    fresh.SetCaption(c.caption);
    if (c.large_font) {
      changed.setFont(large);
      fresh.setFont(large);
    }
    // The rectangles catch a layout left over from the first caption, font or glyph, the pictures
    // a painting left over from them.
    EXPECT_EQ(changed.CaptionRect(), fresh.CaptionRect());
    EXPECT_EQ(GrabBitmap(changed), GrabBitmap(fresh));
  }
}

// A face is kept from the second time its state is painted: the first, the second and every later
// painting give the same pixels, in every look, enabled or not, with the focus frame or without,
// at ratios 1 and 2 and on 32- and 16-bit surfaces; a changed caption, glyph or colour is drawn
// anew.
TEST(SpeedButton, AKeptFaceIsTheFaceDrawnAfresh) {
  raster::Bitmap glyph(16, 16, kWhite);
  // A diagonal from (3, 12) to (12, 3), which leaves the bottom-left pixel white and so the
  // background transparent.
  for (int i = 3; i < 13; ++i) glyph.SetPixel(i, 15 - i, kBlue);
  QWidget window;
  window.resize(240, 30);
  TSpeedButton button(&window);
  button.setGeometry(0, 0, 222, 30);
  button.setFocusPolicy(Qt::TabFocus);
  button.SetGroupIndex(1);
  button.SetCaption(QStringLiteral("ИСКЛЮЧАЮЩЕЕ ИЛИ"));
  button.SetGlyph(glyph);
  window.show();
  window.activateWindow();
  // Only a widget in the active window gets the keyboard focus, so without this wait the focus
  // frame could not be tested.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  enum class Look { Up, Held, Down };
  for (const Look look : {Look::Up, Look::Held, Look::Down})
    for (const bool enabled : {true, false})
      for (const int ratio : {1, 2})
        for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_RGB16}) {
          // Filled in the first pass of the focus loop and compared in the second, so false has to
          // come before true there.
          QImage without_frame;
          for (const bool focus : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "look " << static_cast<int>(look) << (enabled ? "" : ", disabled")
                         << (focus ? ", focus by Tab" : "") << ", ratio " << ratio << ", format "
                         << format);
            button.SetDown(look == Look::Down);
            button.setEnabled(enabled);
            if (look == Look::Held) QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
            // Focus that comes by the mouse shows no frame, by Tab it does (when enabled).
            button.clearFocus();
            // The focus is cleared just before because giving it to a widget that already has it
            // sends no new event, and the new reason would go unnoticed.
            button.setFocus(focus ? Qt::TabFocusReason : Qt::MouseFocusReason);
            // Three paintings of one unchanged state: the first is drawn, the second is when the
            // face is kept, and the third is made from the kept face.
            const QImage fresh = Rendered(button, ratio, format);
            EXPECT_EQ(Rendered(button, ratio, format), fresh) << "the face as it is kept";
            EXPECT_EQ(Rendered(button, ratio, format), fresh) << "the kept face";
            if (!focus) without_frame = fresh;
            // A disabled button cannot take the focus, so a frame is expected only when enabled.
            if (focus && enabled) {
              EXPECT_NE(fresh, without_frame) << "the frame shows";
            }
            // (90, 90) is below the button, which is 30 high, so the release ends the hold without
            // a click and leaves the down state alone for the next round.
            if (look == Look::Held)
              QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(90, 90));
          }
        }

  // The loops end with the button disabled and down; both are undone so that it matches the new
  // button it is compared with.
  button.setEnabled(true);
  button.SetDown(false);
  QWidget other_window;
  TSpeedButton fresh(&other_window);
  fresh.setGeometry(button.geometry());
  // Both buttons go through the same changes, so the only difference left between them is the
  // faces the older one has kept.
  const auto change = [](TSpeedButton& b, const raster::Bitmap& g) {
    b.SetCaption(QStringLiteral("НЕ"));
    b.SetGlyph(g);
    b.SetFontColor(kBlue);
  };
  change(fresh, raster::Bitmap(8, 8, kBlack));
  change(button, raster::Bitmap(8, 8, kBlack));
  // Three times, because a face is kept at the second painting and used from the third; a stale
  // one might not show in a single comparison.
  for (int time = 1; time <= 3; ++time)
    EXPECT_EQ(Rendered(button, 1), Rendered(fresh, 1))
        << "painting " << time << " after the change: a face kept before is drawn again";
}

// On the screen, not in a fresh rendering: the focus frame appears on the button Tab reaches and
// leaves the one Tab leaves, the window's first focus showing none.
TEST(SpeedButton, TheFocusFrameComesAndGoesOnTheScreenWithTabs) {
  QWidget window;
  window.resize(200, 30);
  TSpeedButton first(&window), second(&window);
  first.setGeometry(0, 0, 100, 30);
  second.setGeometry(100, 0, 100, 30);
  // Both buttons get the same size and caption, so that a picture of one can serve as the expected
  // picture of the other.
  for (TSpeedButton* b : {&first, &second}) {
    b->setFocusPolicy(Qt::TabFocus);
    b->SetCaption(QStringLiteral("И"));
  }
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  // What the window system was last given for the button (the offscreen platform hands out the
  // window's backing store, which holds only what has been repainted).
  const auto on_screen = [&window](TSpeedButton& b) {
    // Repaints are only queued when the focus moves. Both calls let them happen before the grab,
    // which would otherwise return the picture from before the change.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    return FromQImage(
        window.screen()->grabWindow(window.winId(), b.x(), b.y(), b.width(), b.height()).toImage());
  };
  const raster::Bitmap plain = on_screen(second);
  EXPECT_EQ(on_screen(first), plain) << "focus that came with the window shows no frame";

  QTest::keyClick(&window, Qt::Key_Tab);
  ASSERT_TRUE(second.hasFocus());
  const raster::Bitmap framed = on_screen(second);
  EXPECT_FALSE(framed == plain) << "the frame shows on the button Tab reached";
  EXPECT_EQ(on_screen(first), plain) << "the button Tab left shows no frame";

  // The window has just two widgets that take the focus, so a second Tab goes round to the first
  // button, which now has to show the frame it lacked at the start.
  QTest::keyClick(&window, Qt::Key_Tab);
  ASSERT_TRUE(first.hasFocus());
  EXPECT_EQ(on_screen(first), framed);
  EXPECT_EQ(on_screen(second), plain) << "the button Tab left shows no frame";
}

}  // namespace
