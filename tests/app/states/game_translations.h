#pragma once

#include <string>

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"

namespace app::testing {

// The term in English from the game's own translation sheet; empty when
// the sheet lacks it.
inline std::string English(const std::string& term) {
  static const auto sheet = engine::Resources::Load<engine::JsonAsset>("BuiltInConfigs/localizations");
  if (!sheet) return {};
  const auto& terms = sheet->value().at("terms");
  const auto found = terms.find(term);
  return found != terms.end() && found->contains("en") ? found->at("en").get<std::string>() : std::string();
}

}  // namespace app::testing
