#pragma once

#include <memory>
#include <vector>

#include "ads/providers/ad_slot_loader.h"

namespace ads {

// Gathering and ranking the units of several slots.
struct AdUnitSelectorHelper {
  // Appends the units of every loader's layout, loaders and units in order.
  static void CollectAdUnits(const std::vector<std::shared_ptr<IAdSlotLoader>>& loaders,
                             IAdSlotLayout::AdUnitList& result);
  // The loaded unit of highest ranking revenue (the first of a tie); else
  // the first configured unit; else the first unit; null for none.
  static std::shared_ptr<IAdUnit> SelectAdUnitWithMaximumRevenue(const IAdSlotLayout::AdUnitList& units);
  static std::shared_ptr<IAdUnit> SelectAdUnitWithMaximumRevenue(
      const std::vector<std::shared_ptr<IAdSlotLoader>>& loaders);
};

}  // namespace ads
