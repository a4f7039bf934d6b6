/*
 * Builds the ranked list in two passes over the slot loaders of the ad manager. Select gathers and
 * ranks its own format first, notes whether the leader was loaded, and only then adds the other
 * format and ranks again. Nothing is kept between calls, so the loaded state and revenue are read
 * anew for each show.
 */
#include "ads/core/ad_unit_selector.h"

#include <algorithm>

#include "ads/core/ad_manager.h"

namespace ads {
namespace {

// Loaded units first, then by ranking revenue; ties keep their order. An
// insertion sort: a show ranks a handful of units, and it needs no buffer.
void Rank(AdUnitSelector::AdUnitList& units) {
  const auto before = [](const auto& a, const auto& b) {
    if (a->IsLoaded() != b->IsLoaded()) return a->IsLoaded();
    return a->RankingRevenue() > b->RankingRevenue();
  };
  // Everything before next is already in order. Revenues 3, 5, 4, all loaded, become 5, 3, 4 and
  // then 5, 4, 3; upper_bound puts an equal unit behind its peers.
  for (auto next = units.begin(); next != units.end(); ++next)
    std::rotate(std::upper_bound(units.begin(), next, *next, before), next, std::next(next));
}

AdFormat Other(AdFormat format) {
  return format == AdFormat::Interstitial ? AdFormat::Rewarded : AdFormat::Interstitial;
}

}  // namespace

bool AdUnitSelector::SwapEnabled() const {
  const AdsConfig& config = adManager_.Config();
  return format_ == AdFormat::Interstitial ? config.EnableRewardedInsteadInterstitial
                                           : config.EnableInterstitialInsteadRewarded;
}

void AdUnitSelector::Collect(AdFormat format, AdUnitList& units) const {
  for (const auto& loader : adManager_.AllSlotLoaders(format))
    for (const auto& unit : loader->AdSlotLayout().AdUnits()) units.push_back(unit);
}

AdUnitSelector::AdUnitList AdUnitSelector::Select(AdPayload* parameters) const {
  AdUnitList units;
  units.reserve(10);
  Collect(format_, units);
  Rank(units);
  if (!SwapEnabled()) return units;
  const bool bestWasLoaded = !units.empty() && units.front()->IsLoaded();
  Collect(Other(format_), units);
  Rank(units);
  const std::string standIn = format_ == AdFormat::Interstitial ? "rewarded" : "interstitial";
  // A reason already present in the parameters is kept.
  if (!units.empty() && units.front()->AnalyticsType() == standIn && parameters != nullptr &&
      parameters->Find("swap_reason") == nullptr)
    parameters->Add("swap_reason", std::string(bestWasLoaded ? "cpm" : "no_fill"));
  return units;
}

}  // namespace ads
