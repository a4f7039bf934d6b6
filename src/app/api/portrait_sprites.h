/*
 * Maps portrait ids to sprite names through a list with a JSON form, and offers a lookup that
 * searches the list in order.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/json_codec.h"

namespace app {

// `portrait` names the sprite among the built-in resources.
struct PortraitSpriteConfig {
  std::string id;
  std::string portrait;
  bool operator==(const PortraitSpriteConfig&) const = default;
  GLIMO_JSON_RECORD(PortraitSpriteConfig, GLIMO_JSON_VERBATIM(id), GLIMO_JSON_VERBATIM(portrait))
};

struct PortraitSprites {
  std::vector<PortraitSpriteConfig> allPortraits;
  bool operator==(const PortraitSprites&) const = default;
  GLIMO_JSON_RECORD(PortraitSprites, GLIMO_JSON_NAMED(allPortraits, "all_portraits"))
};

struct PortraitSpritesExtensions {
  // The first entry with exactly this id.
  static std::optional<std::string> GetPortrait(const PortraitSprites& portraits, const std::string& portraitId) {
    // With duplicate ids the earlier entry wins, so list order matters. The name is returned as a
    // copy and stays valid after the list is gone.
    for (const auto& entry : portraits.allPortraits)
      if (entry.id == portraitId) return entry.portrait;
    // Keeps an unknown id distinct from an entry whose sprite name is empty.
    return std::nullopt;
  }
};

}  // namespace app
