#include "platform/Fonts.h"

#include <gtest/gtest.h>
#include <QFontInfo>

namespace {

// The Windows families must land on the installed Liberation stand-ins, at the asked pixel size.
TEST(Fonts, WindowsFamiliesResolveToLiberation) {
  const QFontInfo big(BigFont());
  EXPECT_EQ(big.family().toStdString(), "Liberation Mono");
  EXPECT_EQ(big.pixelSize(), 19);
  EXPECT_TRUE(big.bold());

  const QFontInfo sans(SansFont(11));
  EXPECT_EQ(sans.family().toStdString(), "Liberation Sans");
  EXPECT_EQ(sans.pixelSize(), 11);
  EXPECT_FALSE(sans.bold());

  // Once registered, the bare Windows name finds the stand-in too.
  QFont plain(QStringLiteral("Courier New"));
  plain.setPixelSize(19);
  EXPECT_EQ(QFontInfo(plain).family().toStdString(), "Liberation Mono");
}

}  // namespace
