/*
 * Builds a set of synthesised clips, with both flag values where a sound has a flag, and checks
 * their raw samples for loudness, length and quiet ends.
 */
#include "app/sandbox/synthesized_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace sandbox::testing {
namespace {

// Every synthesised sound is audible, short, and peaks under -12 dBFS.
TEST(SynthesizedSounds, AreAudibleAndStayUnderMinusTwelveDecibels) {
  using S = SynthesizedSounds;
  const std::shared_ptr<engine::AudioClip> clips[] = {S::Glug(),       S::Chime(false), S::Chime(true), S::Click(true),
                                                      S::Click(false), S::Tick(true),   S::Tick(false), S::Swish()};
  // Turns decibels into an amplitude at 16-bit full scale: 32767 * 10^(-0.6) is about 8231, so a
  // peak has to lie between about 2058 and 8231.
  const double limit = 32767.0 * std::pow(10.0, -12.0 / 20.0);
  for (const auto& clip : clips) {
    ASSERT_FALSE(clip->data().empty()) << clip->name();
    int peak = 0;
    for (const auto sample : clip->data()) peak = std::max(peak, std::abs(static_cast<int>(sample)));
    EXPECT_LT(peak, limit) << clip->name();
    EXPECT_GT(peak, limit / 4) << clip->name();
    EXPECT_LT(clip->length(), 1.0) << clip->name();
    // No click at either end.
    EXPECT_LT(std::abs(clip->data().front()), 100) << clip->name();
    EXPECT_LT(std::abs(clip->data().back()), 100) << clip->name();
  }
  // Compares the samples, so two separate clips holding the same sound would fail.
  EXPECT_NE(S::Click(true)->data(), S::Click(false)->data());
}

}  // namespace
}  // namespace sandbox::testing
