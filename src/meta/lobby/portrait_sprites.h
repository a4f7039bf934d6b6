#pragma once

#include <memory>
#include <string>

#include "engine/render/sprite.h"

namespace meta {

// The portrait named by a portrait list entry, painted (no art files): a
// face on a disc whose colour follows the name, made once and kept.
std::shared_ptr<engine::Sprite> LoadPortrait(const std::string& portrait);

}  // namespace meta
