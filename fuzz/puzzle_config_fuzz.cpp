// Any text in place of one of the puzzle's configuration files reads as
// settings the views can use: a broken file falls back to the built-in
// values, and whatever is accepted keeps its times and sizes in range.
// The first byte picks the file; the rest is its contents.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/assets/text_asset.h"
#include "engine/runtime/log.h"
#include "puzzle/animation/regular_bottle_view.h"
#include "puzzle/mechanics/presenters/order_prefabs.h"
#include "puzzle/mechanics/view/mechanic_cover_settings.h"
#include "puzzle/view/built_in_configs.h"
#include "puzzle/view/colors_plate_config.h"
#include "puzzle/view/config_asset.h"

namespace {

using Json = nlohmann::ordered_json;

// The result is dereferenced without a check, so `name` must be a file that has built-in text.
Json BuiltIn(const char* name) { return Json::parse(*puzzle::BuiltInConfigText(name)); }

// Both ends are allowed: 0 and `high` pass. The finite test is needed because NaN compares false
// with everything and would slip through the other two.
void InRange(float seconds_or_size, double high) {
  if (!std::isfinite(seconds_or_size) || seconds_or_size < 0 || seconds_or_size > high) std::abort();
}

void CheckBottleViews(const puzzle::BottleViewsSettings& s) {
  // The loop below would pass trivially on an empty list, so at least one view is required first.
  if (s.views.empty()) std::abort();
  for (const auto& view : s.views) {
    InRange(view.bodyWidth, puzzle::kMaxConfigSize);
    InRange(view.bodyHeight, puzzle::kMaxConfigSize);
  }
  InRange(s.select.moveDuration, puzzle::kMaxConfigSeconds);
  InRange(s.pour.fillDuration, puzzle::kMaxConfigSeconds);
  InRange(s.doneConfig.Duration, puzzle::kMaxConfigSeconds);
}

// A bottle views document with `file` in place of the shipped one at `slot`.
puzzle::BottleViewsSettings ReadBottleViews(const Json& file, int slot) {
  // The order matters twice: it must match the parameters of FromJson and the names in
  // kBottleFiles, because one index picks from both lists. Slot 2, for example, replaces the done
  // animation and leaves the other four built in.
  std::vector<Json> parts{BuiltIn("Puzzle/BottleViews"), BuiltIn("Puzzle/BottleWaterPourAnimationConfig"),
                          BuiltIn("Puzzle/BottleDoneAnimationConfig"),
                          BuiltIn("Puzzle/BottleWaterShakeAnimationConfig"), BuiltIn("Puzzle/PourLineViewConfig")};
  // `slot` must be 0 to 4; the caller ensures this by coming here only when its pick is below 5.
  parts[static_cast<std::size_t>(slot)] = file;
  return puzzle::BottleViewsSettings::FromJson(parts[0], parts[1], parts[2], parts[3], parts[4]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::Log::SetStderrEnabled(false);
  const engine::LogCapture quiet;
  if (size == 0) return 0;
  static const char* const kBottleFiles[] = {"Puzzle/BottleViews", "Puzzle/BottleWaterPourAnimationConfig",
                                             "Puzzle/BottleDoneAnimationConfig",
                                             "Puzzle/BottleWaterShakeAnimationConfig", "Puzzle/PourLineViewConfig"};
  // Picks 0 to 4 are the bottle files, 5 the covers, 6 the orders and 7 the colours plate. A first
  // byte of 13 gives 5, so the rest is read as covers.
  const int pick = data[0] % 8;
  // An input of one byte leaves an empty range here, so empty files are tried too.
  const auto asset = engine::JsonAsset::Decode("fuzzed", std::vector<std::uint8_t>(data + 1, data + size));
  if (pick < 5) {
    // The reader is handed a single document, while the bottle settings need five. The lambda
    // carries `pick` along so that ReadBottleViews can fill in the rest.
    CheckBottleViews(puzzle::ReadConfigAsset(kBottleFiles[pick], asset,
                                             [pick](const Json& json) { return ReadBottleViews(json, pick); }));
  } else if (pick == 5) {
    const auto covers =
        puzzle::ReadConfigAsset("Puzzle/MechanicCoverViews", asset, puzzle::MechanicCoverSettings::FromJson);
    // The limits are checked on whatever comes back, so they bind the built-in fallback as well as
    // an accepted file.
    InRange(covers.frozen.duration, puzzle::kMaxConfigSeconds);
    InRange(covers.ads.timelineLength, puzzle::kMaxConfigSeconds);
  } else if (pick == 6) {
    // FromJson takes a second argument here, so a lambda passes an empty one along with the
    // document.
    const auto orders = puzzle::ReadConfigAsset(
        "Puzzle/OrderViews", asset, [](const Json& json) { return puzzle::OrderViewsSettings::FromJson(json, {}); });
    InRange(orders.placeDuration, puzzle::kMaxConfigSeconds);
    InRange(orders.plateSize.x, puzzle::kMaxConfigSize);
  } else {
    (void)puzzle::ReadConfigAsset("Puzzle/ColorsPlateConfig", asset, puzzle::ColorsPlateConfig::FromJson);
  }
  return 0;
}
