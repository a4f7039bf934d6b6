/*
 * Checks configuration numbers against ranges picked by member name, and supplies the loading,
 * fallback and error report used by ReadConfigAsset. The check walks the JSON from the root,
 * handing each value its path for the error text and the range inherited from its parent. The
 * built-in copy is read without passing through this check.
 */
#include "puzzle/view/config_asset.h"

#include <cctype>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/assets/resources.h"
#include "engine/runtime/log.h"
#include "puzzle/view/built_in_configs.h"

namespace puzzle {
namespace {

using Json = nlohmann::ordered_json;

struct Range {
  double low;
  double high;
};

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// The range of a member by its name; arrays and objects below it inherit it.
Range RangeOf(std::string_view key, Range outer) {
  // Case is ignored, and the time test comes first: "DelaySize" would get the range of times, not
  // of sizes. A name that matches nothing keeps the outer range, so x in {"Size": {"x": -1}}
  // inherits [0, 200] and is rejected.
  const std::string name = Lower(key);
  const auto ends = [&name](std::string_view tail) { return name.ends_with(tail); };
  if (name.find("duration") != std::string::npos || name.find("delay") != std::string::npos || ends("length"))
    return {0, kMaxConfigSeconds};
  if (ends("width") || ends("height") || ends("radius") || ends("size")) return {0, kMaxConfigSize};
  return outer;
}

// Depth is bounded: assets nest at most engine::kMaxJsonNesting levels.
void Check(const Json& json, const std::string& path, Range range) {
  if (json.is_object()) {
    for (const auto& [key, value] : json.items())
      Check(value, path.empty() ? key : path + "." + key, RangeOf(key, range));
  } else if (json.is_array()) {
    // Elements share the range of their array; the path reads like "Items[2].Delay".
    for (std::size_t i = 0; i < json.size(); ++i) Check(json[i], path + "[" + std::to_string(i) + "]", range);
  } else if (json.is_number()) {
    const double value = json.get<double>();
    // Both ends are allowed, so a delay of 60 passes. NaN compares false with both bounds, hence
    // the separate test for finite values.
    if (!std::isfinite(value) || value < range.low || value > range.high)
      throw std::out_of_range("member \"" + path + "\" = " + json.dump() + " is outside [" + Json(range.low).dump() +
                              ", " + Json(range.high).dump() + "]");
  }
}

}  // namespace

void CheckConfigRanges(const Json& json) { Check(json, "", {-kMaxConfigMagnitude, kMaxConfigMagnitude}); }

namespace config_asset_detail {

std::shared_ptr<engine::JsonAsset> LoadShipped(const char* name) {
  return engine::Resources::Load<engine::JsonAsset>(name);
}

Json BuiltIn(const char* name) {
  const auto text = BuiltInConfigText(name);
  // ReadConfigAsset calls this outside its try block, so the exception reaches the caller.
  if (!text) throw std::logic_error(std::string("no built-in configuration ") + name);
  return Json::parse(*text);
}

void ReportBroken(const char* name, const char* why) {
  const std::filesystem::path file = engine::Resources::Root() / (std::string(name) + ".json");
  engine::Log::Error("Configuration file " + file.string() + " is broken: " + why + "; using the built-in values");
}

}  // namespace config_asset_detail
}  // namespace puzzle
