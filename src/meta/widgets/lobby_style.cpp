/*
 * Reads the lobby's colours and measures from one JSON asset and hands them back as a whole
 * LobbyStyle or not at all. Each field has its own key, and a missing key or a value of the wrong
 * JSON type ends in a log entry and an empty result, not in a half-filled style.
 */
#include "meta/widgets/lobby_style.h"

#include <string>

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/runtime/log.h"

namespace meta::widgets {

std::optional<LobbyStyle> LobbyStyle::Load() {
  const auto asset = engine::Resources::Load<engine::JsonAsset>(kLobbyStyle);
  if (!asset) {
    engine::Log::Error("Lobby: style \"" + std::string(kLobbyStyle) + "\" not found");
    return std::nullopt;
  }
  try {
    const auto& v = asset->value();
    // Both readers throw on a missing key or a wrong type, which the catch below turns into an
    // empty result. A whole number such as 12 is accepted where a float is read.
    const auto c = [&v](const char* key) { return engine::Color::FromHex(v.at(key).get<std::string>().c_str()); };
    const auto n = [&v](const char* key) { return v.at(key).get<float>(); };
    // Values are matched to fields by position, so this order has to follow the declaration in
    // LobbyStyle: 20 colours, then 15 numbers. Swapping two of the same type still compiles and
    // mixes up the look.
    return LobbyStyle{c("lobby_top"),
                      c("lobby_bottom"),
                      c("surface"),
                      c("surface_text"),
                      c("on_dark_text"),
                      c("pill"),
                      c("primary"),
                      c("primary_edge"),
                      c("secondary"),
                      c("secondary_edge"),
                      c("disabled"),
                      c("coin"),
                      c("coin_rim"),
                      c("life"),
                      c("life_rim"),
                      c("chest"),
                      c("chest_rim"),
                      c("progress"),
                      c("track"),
                      c("coming_soon"),
                      n("corner_radius"),
                      n("margin"),
                      n("gap"),
                      n("inner"),
                      n("pill_height"),
                      n("bottom_bar_height"),
                      n("title_size"),
                      n("heading_size"),
                      n("button_text_size"),
                      n("body_size"),
                      n("small_size"),
                      n("open_seconds"),
                      n("popup_seconds"),
                      n("pressed_scale"),
                      n("press_seconds")};
  } catch (const nlohmann::json::exception& error) {
    engine::Log::Error("Lobby: bad style \"" + std::string(kLobbyStyle) + "\": " + error.what());
    return std::nullopt;
  }
}

}  // namespace meta::widgets
