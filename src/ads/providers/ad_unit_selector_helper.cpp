/*
 * Flattens the layouts of several slot loaders into one list and picks the unit worth most. The
 * overload for loaders gathers first and then uses the one for lists, so ties and fallbacks go to
 * the earlier loader.
 */
#include "ads/providers/ad_unit_selector_helper.h"

#include <algorithm>

namespace ads {

void AdUnitSelectorHelper::CollectAdUnits(const std::vector<std::shared_ptr<IAdSlotLoader>>& loaders,
                                          IAdSlotLayout::AdUnitList& result) {
  for (const auto& loader : loaders) {
    const auto& units = loader->AdSlotLayout().AdUnits();
    result.insert(result.end(), units.begin(), units.end());
  }
}

std::shared_ptr<IAdUnit> AdUnitSelectorHelper::SelectAdUnitWithMaximumRevenue(const IAdSlotLayout::AdUnitList& units) {
  std::shared_ptr<IAdUnit> best;
  // The strict comparison keeps the earlier unit of a tie: loaded units ranking 2, 3 and 3 give
  // the second.
  for (const auto& unit : units)
    if (unit->IsLoaded() && (!best || unit->RankingRevenue() > best->RankingRevenue())) best = unit;
  if (best) return best;
  const auto configured = std::ranges::find_if(units, [](const auto& unit) { return unit->IsConfigured(); });
  if (configured != units.end()) return *configured;
  return units.empty() ? nullptr : units.front();
}

std::shared_ptr<IAdUnit> AdUnitSelectorHelper::SelectAdUnitWithMaximumRevenue(
    const std::vector<std::shared_ptr<IAdSlotLoader>>& loaders) {
  IAdSlotLayout::AdUnitList units;
  CollectAdUnits(loaders, units);
  return SelectAdUnitWithMaximumRevenue(units);
}

}  // namespace ads
