#pragma once

#include <exception>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/assets/text_asset.h"

namespace puzzle {

// The ranges every configuration asset is held to, by member name: times
// (members whose name holds "Duration" or "Delay", or ends in "Length") in
// seconds, sizes (names ending in "Width", "Height", "Radius" or "Size") in
// world units or points; any other number finite and within the magnitude.
inline constexpr double kMaxConfigSeconds = 60;
inline constexpr double kMaxConfigSize = 200;
inline constexpr double kMaxConfigMagnitude = 10000;

// Throws std::out_of_range naming the member when a number of `json` lies
// outside its range (negative times and sizes included).
void CheckConfigRanges(const nlohmann::ordered_json& json);

namespace config_asset_detail {
// The shipped asset, null when it is missing or not JSON.
std::shared_ptr<engine::JsonAsset> LoadShipped(const char* name);
// The copy built into the game; throws std::logic_error for an unknown name.
nlohmann::ordered_json BuiltIn(const char* name);
void ReportBroken(const char* name, const char* why);
}  // namespace config_asset_detail

// Reads the configuration asset `name` ("Puzzle/OrderViews") with `read`
// (which throws on a missing member or a bad value) from `shipped`, its
// loaded file (null when missing or not JSON). A file that is missing,
// malformed or out of range is reported in one error naming it, and the copy
// built into the game is read instead, so the game stays playable.
template <class Read>
auto ReadConfigAsset(const char* name, const std::shared_ptr<engine::JsonAsset>& shipped, const Read& read) {
  namespace detail = config_asset_detail;
  if (shipped) {
    try {
      CheckConfigRanges(shipped->value());
      return read(shipped->value());
    } catch (const std::exception& error) {
      detail::ReportBroken(name, error.what());
    }
  } else {
    detail::ReportBroken(name, "it is missing or not JSON");
  }
  return read(detail::BuiltIn(name));
}

// The same from the shipped resources. Callers read each asset once per run
// and keep the result.
template <class Read>
auto ReadConfigAsset(const char* name, const Read& read) {
  return ReadConfigAsset(name, config_asset_detail::LoadShipped(name), read);
}

}  // namespace puzzle
