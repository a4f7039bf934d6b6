#pragma once

#include <cstdint>
#include <random>
#include <string>

#include <fmt/format.h>

#include "engine/prefs/player_prefs.h"

namespace ads {

// The ads SDK's counters: per-run ones as plain fields, lifetime impression
// counts and the funnel counter straight through the preferences on every
// access.
class AdStats {
 public:
  static constexpr const char* kInterstitialImpressionLifetimeCountKey =
      "KVR_AdManager_InterstitialImpressionLifetimeCount";
  static constexpr const char* kRewardedImpressionLifetimeCountKey = "KVR_AdManager_RewardedImpressionLifetimeCount";
  static constexpr const char* kFunnelIdCounterKey = "KVR_AdManager_FunnelIdCounter";

  // The id a slot loader shares with its units, as 36-character lower-case
  // hyphenated text; empty until the first Generate.
  class RequestSlotId {
   public:
    void Generate() {
      // A version-4 random identifier.
      static std::mt19937_64 random{std::random_device{}()};
      std::uint64_t high = random();
      std::uint64_t low = random();
      high = (high & ~0xF000ull) | 0x4000ull;
      low = (low & ~(0xC000ull << 48)) | (0x8000ull << 48);
      id_ = fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFFF,
                        low >> 48, low & 0xFFFFFFFFFFFFull);
    }
    [[nodiscard]] const std::string& Get() const { return id_; }

   private:
    std::string id_;
  };

  void Init() {}

  int InterstitialRequestCount = 0;
  int InterstitialShowCount = 0;
  int InterstitialShowSuccessCount = 0;
  int RewardedRequestCount = 0;
  int RewardedShowCount = 0;
  int RewardedShowSuccessCount = 0;

  [[nodiscard]] int InterstitialImpressionLifetimeCount() const {
    return engine::PlayerPrefs::GetInt(kInterstitialImpressionLifetimeCountKey, 0);
  }
  void SetInterstitialImpressionLifetimeCount(int count) {
    engine::PlayerPrefs::SetInt(kInterstitialImpressionLifetimeCountKey, count);
  }
  [[nodiscard]] int RewardedImpressionLifetimeCount() const {
    return engine::PlayerPrefs::GetInt(kRewardedImpressionLifetimeCountKey, 0);
  }
  void SetRewardedImpressionLifetimeCount(int count) {
    engine::PlayerPrefs::SetInt(kRewardedImpressionLifetimeCountKey, count);
  }
  [[nodiscard]] int ImpressionLifetimeCount() const {
    return InterstitialImpressionLifetimeCount() + RewardedImpressionLifetimeCount();
  }

  // The next lifetime funnel id: 1 for the first request ever.
  int NextFunnelId() {
    const int next = engine::PlayerPrefs::GetInt(kFunnelIdCounterKey, 0) + 1;
    engine::PlayerPrefs::SetInt(kFunnelIdCounterKey, next);
    return next;
  }
};

}  // namespace ads
