#include "foundation/saturating.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace foundation {
namespace {

constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();

TEST(SaturatingTest, SumsAndDifferencesStopAtTheEnds) {
  struct Case {
    int a, b, sum, difference;
  };
  for (const Case& c : {Case{2, 3, 5, -1}, Case{kMost, 1, kMost, kMost - 1}, Case{kLeast, -1, kLeast, kLeast + 1},
                        Case{kMost, kLeast, -1, kMost}, Case{kLeast, kMost, -1, kLeast}}) {
    EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(SaturatingSub(c.a, c.b), c.difference) << c.a << " - " << c.b;
  }
  EXPECT_EQ(SaturatingSub(std::uint64_t{1}, std::uint64_t{2}), 0u);
}

TEST(SaturatingTest, RealNumbersTruncateAndStopAtTheEnds) {
  struct Case {
    float value;
    int expected;
  };
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // 2^31 is the float nearest to the largest int.
  for (const Case& c : {Case{2.9f, 2}, Case{-2.9f, -2}, Case{2147483648.0f, kMost}, Case{2147483520.0f, 2147483520},
                        Case{-2147483648.0f, kLeast}, Case{1e30f, kMost}, Case{-kInfinity, kLeast},
                        Case{std::numeric_limits<float>::quiet_NaN(), 0}})
    EXPECT_EQ(SaturatingCast<int>(c.value), c.expected) << c.value;
  EXPECT_EQ(SaturatingCast<std::int64_t>(1e300), std::numeric_limits<std::int64_t>::max());
}

}  // namespace
}  // namespace foundation
