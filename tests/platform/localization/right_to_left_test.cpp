#include "platform/localization/right_to_left.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace platform::localization {
namespace {

TEST(RightToLeftTest, LanguagesAreKnownByTheirCodeWithOrWithoutARegion) {
  for (const char* code : {"ar", "ar-EG", "he", "he-IL", "fa", "ur", "yi"}) EXPECT_TRUE(IsRightToLeft(code)) << code;
  for (const char* code : {"en", "pt-BR", "de", "", "-ar", "arx", "h"}) EXPECT_FALSE(IsRightToLeft(code)) << code;
}

struct FixCase {
  const char* name;
  std::string logical;
  std::string shown;
  friend void PrintTo(const FixCase& c, std::ostream* os) { *os << c.name; }
};

class Fixes : public ::testing::TestWithParam<FixCase> {};

TEST_P(Fixes, TextComesInTheOrderALeftToRightRendererShowsCorrectly) {
  EXPECT_EQ(FixRightToLeft(GetParam().logical), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Fixes,
    ::testing::Values(
        // Shalom: the letters reversed.
        FixCase{"HebrewWord", "\u05E9\u05DC\u05D5\u05DD", "\u05DD\u05D5\u05DC\u05E9"},
        // "You have 120 coins": the words reversed, the number kept.
        FixCase{"DigitsKeepTheirOrder", "\u05D9\u05E9 \u05DC\u05DA 120 \u05DE\u05D8\u05D1\u05E2\u05D5\u05EA",
                "\u05EA\u05D5\u05E2\u05D1\u05D8\u05DE 120 \u05DA\u05DC \u05E9\u05D9"},
        // A left-to-right word in a right-to-left line keeps its letters and
        // goes to the left end.
        FixCase{"LatinWordInside", "\u05E9\u05DC\u05D5\u05DD Shop", "Shop \u05DD\u05D5\u05DC\u05E9"},
        // Marhaba: initial meem, final ra, initial hah, medial beh, final
        // alef, shown from the left.
        FixCase{"ArabicLettersJoin", "\u0645\u0631\u062D\u0628\u0627", "\uFE8E\uFE92\uFEA3\uFEAE\uFEE3"},
        // Salam: lam and alef become one ligature, with no filler left.
        FixCase{"LamAlefLigature", "\u0633\u0644\u0627\u0645", "\uFEE1\uFEFC\uFEB3"},
        // Each line on its own; the lines keep their order.
        FixCase{"LinesStayInOrder", "\u05D0\u05D1\n\n\u05D2\u05D3", "\u05D1\u05D0\n\n\u05D3\u05D2"},
        FixCase{"Empty", "", ""}, FixCase{"LatinOnly", "Level 12", "Level 12"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform::localization
