/*
 * Turns one slot entry of the configuration into a list of ad units and keeps it in step with
 * later configurations. Reload looks the entry up, rebuilds the units if they no longer match it,
 * and then copies settings and floors into the objects the units share with made_.
 */
#include "ads/providers/ad_slot_layout.h"

#include "ads/providers/ads_facade.h"

namespace ads {

CustomAdSlotLayout::~CustomAdSlotLayout() { DestroyUnits(); }

// Null when the format has no slots or the name is not among them. The pointer leads into the
// configuration, so it is used within one Reload and not stored.
const AdSlotLayoutData* CustomAdSlotLayout::GetAdSlotLayoutData() const {
  const AdsConfig& config = adManager_.Config();
  const auto& slots = format_ == AdFormat::Interstitial ? config.InterstitialAdSlots : config.RewardedAdSlots;
  if (!slots || !slots->AdSlots) return nullptr;
  const auto it = slots->AdSlots->find(name_);
  return it != slots->AdSlots->end() ? &it->second : nullptr;
}

std::shared_ptr<IAdUnit> CustomAdSlotLayout::GetAdUnit(const AdUnitData& unit,
                                                       std::shared_ptr<CustomAdUnitSettings> settings) const {
  const std::string mediation = unit.Mediation.value_or("");
  const std::string id = unit.AdUnitId().value_or("");
  const std::string tag = unit.Tag.value_or("");
  return format_ == AdFormat::Interstitial ? adManager_.GetInterstitialAdUnit(mediation, id, tag, std::move(settings))
                                           : adManager_.GetRewardedAdUnit(mediation, id, tag, std::move(settings));
}

void CustomAdSlotLayout::Reload() {
  const AdSlotLayoutData* data = GetAdSlotLayoutData();
  if (data == nullptr) return;
  if (ShouldReload(*data)) {
    DestroyUnits();
    // The conditional yields a temporary copy, kept alive by the reference; a missing list counts
    // as an empty one.
    const auto& entries = data->AdUnits ? *data->AdUnits : std::vector<AdSlotLayoutData::AdUnitDataExtended>{};
    for (std::size_t i = 0; i < entries.size(); ++i) {
      auto settings = std::make_shared<CustomAdUnitSettings>(entries[i]);
      auto unit = GetAdUnit(entries[i].AdUnit.value_or(AdUnitData{}), settings);
      if (!unit) continue;
      auto floor = std::make_shared<CustomAdSlotLayoutCpmFloorProvider>();
      unit->SetCpmFloorProvider(floor);
      adUnits_.push_back(std::move(unit));
      // Records the entry's index because a skipped entry shifts the units: if entry 0 yields no
      // unit, entry 1 becomes unit 0.
      made_.push_back({std::move(settings), std::move(floor), i});
    }
  }
  UpdateSettings(*data);
}

bool CustomAdSlotLayout::ShouldReload(const AdSlotLayoutData& data) const {
  const std::size_t entries = data.AdUnits ? data.AdUnits->size() : 0;
  // Also true after an entry failed to build: three entries with two units rebuild at each Reload,
  // which tries the missing one again.
  if (entries != adUnits_.size()) return true;
  for (std::size_t i = 0; i < entries; ++i) {
    const AdUnitData unit = (*data.AdUnits)[i].AdUnit.value_or(AdUnitData{});
    if (unit.Mediation.value_or("") != adUnits_[i]->Mediation() ||
        unit.AdUnitId().value_or("") != adUnits_[i]->AdUnitId())
      return true;
  }
  return false;
}

void CustomAdSlotLayout::UpdateSettings(const AdSlotLayoutData& data) {
  if (!data.AdUnits) return;
  for (const Made& made : made_) {
    if (made.entry >= data.AdUnits->size()) continue;
    const auto& entry = (*data.AdUnits)[made.entry];
    made.settings->SetAdUnitData(entry);
    made.floor->SetSettings(entry.CpmFloor);
  }
}

void CustomAdSlotLayout::DestroyUnits() {
  // Others may still share these units, so dropping the pointers would not be enough to end them.
  for (const auto& unit : adUnits_) unit->Destroy();
  adUnits_.clear();
  made_.clear();
}

}  // namespace ads
