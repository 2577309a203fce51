// The display checks on a real 256-colour 640 x 480 X server: both messages appear, colour depth
// first, and the program ends without waiting for the pupil.
#include <gtest/gtest.h>
#include <QElapsedTimer>

#include "app/Startup.h"
#include "support/ModalCloser.h"

extern const char* const kXvfbScreen;
const char* const kXvfbScreen = "640x480x8";

TEST(DisplayChecksOnXvfb, TooFewColoursAndTooSmallScreenEndTheProgram) {
  ModalCloser closer;
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(RunFiguron(), 0);
  EXPECT_LT(clock.elapsed(), 20000) << "the program must not wait for input";
  const QString caption = QStringLiteral("Неприемлемый режим экрана|");
  ASSERT_EQ(closer.Seen().size(), 2) << closer.Seen().join("\n").toStdString();
  EXPECT_TRUE(closer.Seen()[0].startsWith(caption +
                                          QStringLiteral("Эта программа использует 16-разрядный")));
  EXPECT_TRUE(closer.Seen()[1].startsWith(
      caption + QStringLiteral("Эта программа использует разрешение экрана 800х600.")));
}
