#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "meta/widgets/lobby_style.h"

namespace meta::widgets {

// The reward icons drawn in the lobby's look, 128 pixels square, by reward
// type: coins, lives and the three power-ups. The shipped icon files are
// these, written by `glimo_reward_icons`.
std::map<std::string, std::shared_ptr<engine::Sprite>> PaintRewardIcons(const LobbyStyle& s);

}  // namespace meta::widgets
