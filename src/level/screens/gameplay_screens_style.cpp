/*
 * Reads the colours, sizes and timings of the in-level screens from one JSON asset into a plain
 * struct. Loading either fills every field or logs the reason and returns null, so a caller with a
 * value never meets a partly read style. Each call builds its own copy.
 */
#include "level/screens/gameplay_screens_style.h"

#include <string>

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/runtime/log.h"

namespace level::screens {

std::optional<GameplayScreensStyle> GameplayScreensStyle::Load() {
  const auto asset = engine::Resources::Load<engine::JsonAsset>(kGameplayScreensStyle);
  if (!asset) {
    engine::Log::Error("Gameplay screens: style \"" + std::string(kGameplayScreensStyle) + "\" not found");
    return std::nullopt;
  }
  try {
    const auto& v = asset->value();
    // An absent key or a value that is not a string throws a JSON exception, caught below; reading
    // the hex text itself is left to FromHex.
    const auto colour = [&v](const char* key) { return engine::Color::FromHex(v.at(key).get<std::string>().c_str()); };
    // Whole numbers are accepted too: 24 in the asset becomes 24.0f.
    const auto number = [&v](const char* key) { return v.at(key).get<float>(); };
    // Values are matched to fields by position, not by name: 17 colours, then 16 numbers, in the
    // order the struct declares them. A new field needs its line at the same place here; swapping
    // two of one type still compiles, and a line left off the end would leave that last field at
    // zero. Braced values are evaluated in order, so the first bad key from the top is the one
    // logged.
    return GameplayScreensStyle{colour("level_top"),
                                colour("level_bottom"),
                                colour("surface"),
                                colour("surface_text"),
                                colour("on_dark_text"),
                                colour("bar_color"),
                                colour("primary"),
                                colour("primary_edge"),
                                colour("secondary"),
                                colour("secondary_edge"),
                                colour("destructive"),
                                colour("destructive_edge"),
                                colour("disabled"),
                                colour("coin"),
                                colour("coin_rim"),
                                colour("life"),
                                colour("highlight"),
                                number("corner_radius"),
                                number("margin"),
                                number("gap"),
                                number("top_bar_height"),
                                number("bottom_bar_height"),
                                number("power_up_button_size"),
                                number("badge_size"),
                                number("icon_button_size"),
                                number("heading_size"),
                                number("button_text_size"),
                                number("body_size"),
                                number("small_size"),
                                number("open_seconds"),
                                number("popup_seconds"),
                                number("pressed_scale"),
                                number("press_seconds")};
  } catch (const nlohmann::json::exception& error) {
    engine::Log::Error("Gameplay screens: bad style \"" + std::string(kGameplayScreensStyle) + "\": " + error.what());
    return std::nullopt;
  }
}

}  // namespace level::screens
