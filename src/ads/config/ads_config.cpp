/*
 * Checks ad slots for reused units and unknown parents, fills in a missing account id, and
 * converts banner positions to and from JSON. Both slot checks work within a single slot map and
 * add their findings to the shared result instead of throwing, so one pass can report several
 * problems. The JSON half reads and writes through one name table, so the two directions agree.
 */
#include "ads/config/ads_config.h"

#include <map>

namespace ads {
namespace {

using Calmorren::Validation::ValidationResult;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

void ValidateDuplicateUnits(const OrderedMap<AdSlotLayoutData>& slots, ValidationResult& result) {
  // Remembers the first slot seen for each unit id. With one id in slots s1, s2 and s3, emplace
  // keeps s1, so the errors name s2 with s1 and then s3 with s1.
  std::map<std::string, std::string> slotOfUnit;
  for (const auto& [slotName, slot] : slots) {
    if (!slot.AdUnits) continue;
    for (const auto& entry : *slot.AdUnits) {
      // Entries without an id are skipped; otherwise two empty ids would be reported as one shared
      // unit.
      if (!entry.AdUnit || !entry.AdUnit->AdUnitId() || entry.AdUnit->AdUnitId()->empty()) continue;
      const std::string& id = *entry.AdUnit->AdUnitId();
      const auto [seen, isNew] = slotOfUnit.emplace(id, slotName);
      if (!isNew)
        result.AddError("Adunit " + Quoted(id) + " is added to two adslots: " + Quoted(slotName) + " and " +
                        Quoted(seen->second));
    }
  }
}

void ValidateParents(const OrderedMap<AdSlotLayoutData>& slots, ValidationResult& result) {
  for (const auto& [slotName, slot] : slots) {
    // An absent or empty parent means the slot has none; any other name must be a key of the same
    // map.
    if (!slot.Parent || slot.Parent->empty() || slots.find(*slot.Parent) != slots.end()) continue;
    result.AddError("Adslot " + Quoted(slotName) + " has invalid parent " + Quoted(*slot.Parent));
  }
}

}  // namespace

void AdSlotsConfig::Validate(ValidationResult& result) const {
  if (!AdSlots) return;
  ValidateDuplicateUnits(*AdSlots, result);
  ValidateParents(*AdSlots, result);
}

void AdsConfig::Validate(ValidationResult& result) const {
  Calmorren::Validation::ValidateMember(result, "InterstitialAdSlots", InterstitialAdSlots);
  Calmorren::Validation::ValidateMember(result, "RewardedAdSlots", RewardedAdSlots);
}

// Works on its own copy. An account id already present wins, and with no built-in record a missing
// one stays missing.
AdsConfig WithBuiltInSettings(AdsConfig config, const AdsConfig* builtIn) {
  auto& accountId = config.MediationSettings.InMobi.AccountId;
  if (!accountId && builtIn != nullptr) accountId = builtIn->MediationSettings.InMobi.AccountId;
  return config;
}

}  // namespace ads

namespace Calmorren::Serialization {
namespace {

constexpr std::pair<ads::BannerPosition, std::string_view> kBannerPositionNames[] = {
    {ads::BannerPosition::Top, "top"}, {ads::BannerPosition::Bottom, "bottom"}};

}  // namespace

Json JsonCodec<ads::BannerPosition>::Write(ads::BannerPosition value, NullValueHandling) {
  for (const auto& [member, name] : kBannerPositionNames)
    if (member == value) return std::string(name);
  // A value without a name is written as its number, which Read accepts, so it survives a round
  // trip.
  return static_cast<int>(value);
}

void JsonCodec<ads::BannerPosition>::Read(const Json& json, ads::BannerPosition& out) {
  if (json.is_string()) {
    for (const auto& [member, name] : kBannerPositionNames) {
      // The match is exact, case included: "top" is read as Top, while "Top" throws.
      if (name == json.get_ref<const std::string&>()) {
        out = member;
        return;
      }
    }
    throw JsonSerializationException("unknown enumeration name " + json.dump());
  }
  int value = 0;
  FromJson(json, value);
  out = static_cast<ads::BannerPosition>(value);
}

}  // namespace Calmorren::Serialization
