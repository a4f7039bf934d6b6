#pragma once

#include <string>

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
    void Generate();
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

  [[nodiscard]] int InterstitialImpressionLifetimeCount() const;
  void SetInterstitialImpressionLifetimeCount(int count);
  [[nodiscard]] int RewardedImpressionLifetimeCount() const;
  void SetRewardedImpressionLifetimeCount(int count);
  [[nodiscard]] int ImpressionLifetimeCount() const {
    return InterstitialImpressionLifetimeCount() + RewardedImpressionLifetimeCount();
  }

  // The next lifetime funnel id: 1 for the first request ever.
  int NextFunnelId();
};

}  // namespace ads
