/*
 * Turns a unit's load results into the CPM floor of its next request. OnLoaded and OnFailedToLoad
 * move the waterfall line and the range step, whichever mode is set; CpmFloor combines one of them
 * with the base floor and changes nothing, so repeated calls are harmless.
 */
#include "ads/providers/cpm_floor_provider.h"

#include <fmt/format.h>

#include "ads/config/cpm_helper.h"
#include "ads/providers/i_ad_unit.h"
#include "foundation/logger_factory.h"

namespace ads {
namespace {

constexpr const char* kTag = "[KVRSDK][Ads][CpmFloorProvider] ";

std::string UnitText(const IAdUnit* unit) { return unit != nullptr ? unit->ToString() : "null"; }

}  // namespace

float CustomAdSlotLayoutCpmFloorProvider::CpmFloor() const {
  using Calmorren::Logging::Log;
  // The waterfall wins when both are configured; the range is then not consulted.
  if (settings_.Waterfall) {
    const float floor = CpmHelper::CalculateWaterfallCpm(BaseCpmFloor(), waterfallLine_, *settings_.Waterfall);
    Log::Info(fmt::format("{}Waterfall cpm floor: line {} -> {} {}", kTag, waterfallLine_, floor, UnitText(AdUnit())));
    return floor;
  }
  if (settings_.Range) {
    const float floor = CpmHelper::CalculateRangeCpm(BaseCpmFloor(), rangeAdjustmentSteps_, *settings_.Range);
    Log::Info(fmt::format("{}Range cpm floor: {} -> {} {}", kTag, rangeAdjustmentSteps_, floor, UnitText(AdUnit())));
    return floor;
  }
  Log::Info(fmt::format("{}Fixed cpm floor: {} {}", kTag, BaseCpmFloor(), UnitText(AdUnit())));
  return BaseCpmFloor();
}

void CustomAdSlotLayoutCpmFloorProvider::OnLoaded() {
  rangeAdjustmentSteps_ = CpmHelper::UpdateCpmRangeAdjustment(rangeAdjustmentSteps_, +1, settings_.Range);
  waterfallLine_ = 0;
}

void CustomAdSlotLayoutCpmFloorProvider::OnFailedToLoad() {
  rangeAdjustmentSteps_ = CpmHelper::UpdateCpmRangeAdjustment(rangeAdjustmentSteps_, -1, settings_.Range);
  ++waterfallLine_;
  if (settings_.Waterfall && settings_.Waterfall->Lines && !settings_.Waterfall->Lines->empty())
    waterfallLine_ %= static_cast<int>(settings_.Waterfall->Lines->size());
}

}  // namespace ads
