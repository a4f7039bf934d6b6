/*
 * Chooses the refresh settings that apply to a slot and turns them into a delay that grows
 * linearly with the retry count up to a maximum.
 */
#include "ads/config/retry_request_timeout.h"

#include <algorithm>
#include <cmath>

namespace ads {
namespace {

// The result points into the configuration passed in and is valid only as long as that lives; null
// means the slot has no settings of its own here.
const AdSlotLayoutData::RefreshSettings* SlotSettings(const std::optional<AdSlotsConfig>& slots,
                                                      const std::string& adSlot) {
  if (!slots || !slots->AdSlots) return nullptr;
  const auto it = slots->AdSlots->find(adSlot);
  if (it == slots->AdSlots->end() || !it->second.PeriodRefreshSettings) return nullptr;
  return &*it->second.PeriodRefreshSettings;
}

}  // namespace

float CalculateRetryRequestTimeout(float period, float increment, float max, int retryCount) {
  // With period 10, increment 5 and maximum 30, retry 1 waits 10, retry 3 waits 20, and retry 6
  // would wait 35 but gets 30.
  const float sum = period + increment * static_cast<float>(retryCount - 1);
  // An infinite increment times zero is not a number, and std::min would hand that back unchanged.
  if (std::isnan(sum)) return max;
  return std::min(sum, max);
}

float GetRetryRequestTimeout(const AdsConfig& config, int retryCount, const std::string& adSlot) {
  const auto* settings = SlotSettings(config.InterstitialAdSlots, adSlot);
  if (settings == nullptr) settings = SlotSettings(config.RewardedAdSlots, adSlot);
  if (settings != nullptr)
    return CalculateRetryRequestTimeout(settings->Period, settings->PeriodIncrementValue, settings->PeriodMaxValue,
                                        retryCount);
  return CalculateRetryRequestTimeout(config.RefreshPeriod, config.RefreshPeriodIncrementValue,
                                      config.RefreshPeriodMaxValue, retryCount);
}

}  // namespace ads
