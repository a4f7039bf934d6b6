/*
 * Checks ISO text conversion, arithmetic and range limits of the date type. The table test parses
 * a text and writes it back, so one row covers tick count, kind and output format.
 */
#include "foundation/date_time.h"

#include <gtest/gtest.h>

namespace Calmorren {
namespace {

// A tick is 100 ns, so a second has 10,000,000 of them and .1234567 adds 1,234,567. The written
// text can differ from the input: nine fraction digits are cut to seven, and 14:30:05+02:00 comes
// back as 12:30:05Z.
struct IsoCase {
  const char* text;
  std::int64_t ticks;
  DateTimeKind kind;
  const char* written;
};

class IsoText : public ::testing::TestWithParam<IsoCase> {};

TEST_P(IsoText, ParsesAndWrites) {
  const DateTime value = DateTime::ParseIso(GetParam().text);
  EXPECT_EQ(value.Ticks(), GetParam().ticks);
  EXPECT_EQ(value.Kind(), GetParam().kind);
  EXPECT_EQ(value.ToIsoString(), GetParam().written);
}

// 2024-03-01T12:30:05 is 638448930050000000 ticks.
INSTANTIATE_TEST_SUITE_P(
    Texts, IsoText,
    ::testing::Values(
        IsoCase{"0001-01-01T00:00:00", 0, DateTimeKind::Unspecified, "0001-01-01T00:00:00"},
        IsoCase{"2024-03-01T12:30:05Z", 638448930050000000, DateTimeKind::Utc, "2024-03-01T12:30:05Z"},
        IsoCase{"2024-03-01T12:30:05.1234567Z", 638448930051234567, DateTimeKind::Utc, "2024-03-01T12:30:05.1234567Z"},
        IsoCase{"2024-03-01T12:30:05.123456789Z", 638448930051234567, DateTimeKind::Utc,
                "2024-03-01T12:30:05.1234567Z"},
        IsoCase{"2024-03-01T12:30:05.5", 638448930055000000, DateTimeKind::Unspecified, "2024-03-01T12:30:05.5"},
        IsoCase{"2024-03-01T14:30:05+02:00", 638448930050000000, DateTimeKind::Utc, "2024-03-01T12:30:05Z"},
        IsoCase{"9999-12-31T23:59:59.9999999", DateTime::kMaxTicks, DateTimeKind::Unspecified,
                "9999-12-31T23:59:59.9999999"}));

// Besides broken syntax this covers dates that do not exist, such as 30 February, and the hour 24.
// Midnight of year 1 at +01:00 is well formed but lies one hour before tick zero.
TEST(IsoTextErrors, RejectMalformedOrOutOfRange) {
  for (const char* text :
       {"", "2024-03-01", "2024-13-01T00:00:00", "2024-02-30T00:00:00", "2024-03-01T24:00:00", "2024-03-01T00:00:00.",
        "2024-03-01T00:00:00Zjunk", "0001-01-01T00:00:00+01:00", "abcd-03-01T00:00:00"})
    EXPECT_THROW(DateTime::ParseIso(text), std::invalid_argument) << text;
}

TEST(DateTime, ArithmeticAndNow) {
  const DateTime a(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ((a + std::chrono::seconds(90)) - a, TimeSpan(std::chrono::seconds(90)));
  EXPECT_LT(DateTime::MinValue(), a);
  const DateTime now = DateTime::UtcNow();
  EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
  // Relies on the machine's clock being set later than the start of 2024.
  EXPECT_GT(now, a);
  EXPECT_THROW(DateTime(-1), std::out_of_range);
}

}  // namespace
}  // namespace Calmorren
