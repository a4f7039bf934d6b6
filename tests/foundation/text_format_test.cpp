#include "foundation/text_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace Calmorren {
namespace {

struct FormatCase {
  std::string expected;
  std::string actual;
};

class Formatting : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Formatting, MatchesTheInvariantCulture) { EXPECT_EQ(GetParam().actual, GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Table, Formatting,
    ::testing::Values(
        FormatCase{"Level Scope 3", Format("Level Scope {0}", 3)}, FormatCase{"b a b", Format("{1} {0} {1}", "a", "b")},
        FormatCase{"True/False", Format("{0}/{1}", true, false)}, FormatCase{"3", Format("{0:F0}", 2.5)},
        FormatCase{"-3", Format("{0:F0}", -2.5)}, FormatCase{"2", Format("{0:F0}", 2.4999)},
        FormatCase{"0.13", Format("{0:F2}", 0.125)}, FormatCase{"1.00", Format("{0:F2}", 1.005)},
        FormatCase{"12.30", Format("{0:F}", 12.3)}, FormatCase{"5.000", Format("{0:F3}", 5)},
        FormatCase{"10", Format("{0:0}", 9.5f)}, FormatCase{"4", Format("{0:0}", 3.6)},
        FormatCase{"0.5", Format("{0:0.#}", 0.5)}, FormatCase{".5", Format("{0:#.#}", 0.5)},
        FormatCase{"03.10", Format("{0:00.00}", 3.1)}, FormatCase{"1,234,567.9", Format("{0:N1}", 1234567.89)},
        FormatCase{"007", Format("{0:D3}", 7)}, FormatCase{"-042", Format("{0:D3}", -42)},
        FormatCase{"0.1", Format("{0}", 0.1f)}, FormatCase{"0.1", Format("{0}", 0.1)},
        FormatCase{"1E+15", Format("{0}", 1e15)}, FormatCase{"123456789012345", Format("{0}", 123456789012345.0)},
        FormatCase{"1E-05", Format("{0}", 0.00001)}, FormatCase{"0.0001", Format("{0}", 0.0001)},
        FormatCase{"1E+07", Format("{0}", 1e7f)}, FormatCase{"1234567", Format("{0}", 1234567.0f)},
        FormatCase{"-0.5", Format("{0}", -0.5)}, FormatCase{"NaN", Format("{0:F2}", std::nan(""))},
        FormatCase{"{x} 1", Format("{{x}} {0}", 1)}, FormatCase{"  ab|cd  ", Format("{0,4}|{1,-4}", "ab", "cd")},
        FormatCase{"18446744073709551615", Format("{0}", UINT64_MAX)},
        FormatCase{"-9223372036854775808", Format("{0:D}", INT64_MIN)}));

TEST(Formatting, MalformedFormatsAndMissingArgumentsThrow) {
  for (const char* format : {"{", "}", "{x}", "{0", "{0,}", "{0:Q}", "{-1}"})
    EXPECT_THROW(Format(format, 1), std::invalid_argument) << format;
  EXPECT_THROW(Format("{1}", 1), std::invalid_argument);
  EXPECT_THROW(Format("{0:D2}", 1.5), std::invalid_argument);
}

}  // namespace
}  // namespace Calmorren
