// The core writes its texts through the translation the front end installs: each text in its
// context, a counted text in the language's form for the count or, where the language leaves it
// to the core, in the Russian one; the hints and the spoken texts keep their joints and order.
#include "logic/Translatable.h"

#include <gtest/gtest.h>

#include <string>

#include "logic/Hints.h"
#include "logic/SpokenFormat.h"
#include "logic/SpokenPlace.h"

namespace figuron {
namespace {

// A language that marks every text with its context, and gives counted texts a form of its own
// for counts from 10 on only.
std::string Marked(const TText& text) {
  return std::string("<") + text.context + ":" + text.source + ">";
}
std::string MarkedCount(const TText& many, long long count) {
  return count < 10 ? std::string()
                    : "[" + std::string(many.source) + " x" + std::to_string(count) + "]";
}

class MarkedLanguage : public ::testing::Test {
 protected:
  void SetUp() override { SetTranslation({Marked, MarkedCount}); }
  void TearDown() override { SetTranslation({}); }
};

TEST(Translation, WithoutOneTheTextsAreTheirRussianSources) {
  EXPECT_EQ(Translate(FIGURON_TRANSLATE_NOOP("Names", "круг")), "круг");
  const TCountedText pixels = spoken::kPixels;
  EXPECT_EQ(TranslateCount(pixels, 1), "на %1 точку %2");
  EXPECT_EQ(TranslateCount(pixels, 22), "на %1 точки %2");
  EXPECT_EQ(TranslateCount(pixels, 12), "на %1 точек %2");
}

TEST_F(MarkedLanguage, EachTextIsTranslatedInItsContext) {
  EXPECT_EQ(Translate(FIGURON_TRANSLATE_NOOP("Names", "круг")), "<Names:круг>");
  EXPECT_EQ(HintText(5, 2),
            "<Names:квадрат>  <Names:НЕ>  <Names:треугольник>  <Names:НЕ>  <Names:треугольник>  "
            "<Names:НЕ>  <Names:квадрат>")
      << "the hint's joints and order stay";
  EXPECT_EQ(FormatSpoken(spoken::kBoxAt, {"x"}), "<Spoken:Рамка x.>");
}

TEST_F(MarkedLanguage, ACountTakesTheLanguagesFormOrWhereItGivesNoneTheRussianOne) {
  EXPECT_EQ(CountedSpoken(spoken::kPixels, 30, {"<right>"}), "[на 30 точек <right> x30]");
  EXPECT_EQ(CountedSpoken(spoken::kPixels, 3, {"<right>"}), "на 3 точки <right>");
  EXPECT_EQ(OffsetPhrase(0, -12, Origin::kFirstStamp),
            "<Spoken:на 12 <Spoken:выше> <Spoken:первого штампа>>");
}

}  // namespace
}  // namespace figuron
