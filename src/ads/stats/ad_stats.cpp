/*
 * Keeps the ad counters in the preferences, where a missing key counts as 0, and makes random slot
 * ids, which stay in memory.
 */
#include "ads/stats/ad_stats.h"

#include <random>

#include <fmt/format.h>

#include "engine/prefs/player_prefs.h"

namespace ads {

void AdStats::RequestSlotId::Generate() {
  // A version-4 random identifier.
  static std::mt19937_64 random{std::random_device{}()};
  std::uint64_t high = random();
  std::uint64_t low = random();
  // Sets the version bits, so the third group of the text starts with 4.
  high = (high & ~0xF000ull) | 0x4000ull;
  // Sets the top two bits to binary 10, so the fourth group starts with 8, 9, a or b.
  low = (low & ~(0xC000ull << 48)) | (0x8000ull << 48);
  id_ = fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFFF, low >> 48,
                    low & 0xFFFFFFFFFFFFull);
}

int AdStats::InterstitialImpressionLifetimeCount() const {
  return engine::PlayerPrefs::GetInt(kInterstitialImpressionLifetimeCountKey, 0);
}

void AdStats::SetInterstitialImpressionLifetimeCount(int count) {
  engine::PlayerPrefs::SetInt(kInterstitialImpressionLifetimeCountKey, count);
}

int AdStats::RewardedImpressionLifetimeCount() const {
  return engine::PlayerPrefs::GetInt(kRewardedImpressionLifetimeCountKey, 0);
}

void AdStats::SetRewardedImpressionLifetimeCount(int count) {
  engine::PlayerPrefs::SetInt(kRewardedImpressionLifetimeCountKey, count);
}

int AdStats::NextFunnelId() {
  const int next = engine::PlayerPrefs::GetInt(kFunnelIdCounterKey, 0) + 1;
  // Stored before it is returned, so an id counts as used whatever becomes of its request.
  engine::PlayerPrefs::SetInt(kFunnelIdCounterKey, next);
  return next;
}

}  // namespace ads
