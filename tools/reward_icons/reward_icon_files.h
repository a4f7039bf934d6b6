#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "meta/widgets/lobby_style.h"

namespace glimo::reward_icons {

// The folder under the assets root the icons ship in.
inline constexpr const char* kFolder = "RewardIcons";

// Every shipped file of the reward icons, by path under the assets root:
// one PNG per reward type, the icon collection the rewards service reads
// ("GlimoRewardIconCollectionScriptableObject") and the catalog that makes
// both addressable. The same style always gives the same bytes.
std::map<std::string, std::vector<std::uint8_t>> RewardIconFiles(const meta::widgets::LobbyStyle& style);

}  // namespace glimo::reward_icons
