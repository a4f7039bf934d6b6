/*
 * Reads unit settings from a slot entry or from values set in code. Extra lists the readings of a
 * value in order of preference, and Get takes the first that converts to the requested type.
 */
#include "ads/providers/ad_unit_settings.h"

namespace ads {

std::string CustomAdUnitSettings::AdUnitId() const {
  if (!adUnitData_.AdUnit) return {};
  return adUnitData_.AdUnit->AdUnitId().value_or("");
}

using Calmorren::Serialization::Json;

std::vector<Json> CustomAdUnitSettings::Extra(const std::string& key) const {
  if (!adUnitData_.AdUnit) return {};
  const auto& extra = adUnitData_.AdUnit->ExtensionData;
  const auto it = extra.find(key);
  if (it == extra.end()) return {};
  return {it->second};
}

std::vector<Json> AdUnitSettings::Extra(const std::string& key) const {
  const auto it = customSettings_.find(key);
  if (it == customSettings_.end()) return {};
  const Json& value = it->second;
  // Numbers and booleans also read as each other, text as what it spells.
  if (value.is_number()) return {value, value != 0};
  if (value.is_boolean()) return {value, value.get<bool>() ? 1 : 0};
  if (!value.is_string()) return {value};
  const auto& text = value.get_ref<const std::string&>();
  if (text == "true" || text == "True") return {value, true};
  if (text == "false" || text == "False") return {value, false};
  // With exceptions off, text that is not JSON comes back discarded instead of throwing. "12"
  // gives the text and then the number 12; "[1]" parses but is no number, so it stays text only.
  const Json parsed = Json::parse(text, nullptr, false);
  if (!parsed.is_discarded() && parsed.is_number()) return {value, parsed};
  return {value};
}

}  // namespace ads
