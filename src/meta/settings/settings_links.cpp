/*
 * Parsing and the check for empty addresses share one try block, so either failure ends as a
 * logged error and no value.
 */
#include "meta/settings/settings_links.h"

#include <stdexcept>

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/runtime/log.h"

namespace meta {

std::optional<SettingsLinks> SettingsLinks::Load() {
  const std::string name(kSettingsLinks);
  const auto asset = engine::Resources::Load<engine::JsonAsset>(kSettingsLinks);
  if (!asset) {
    engine::Log::Error("Settings: links \"" + name + "\" not found");
    return std::nullopt;
  }
  try {
    SettingsLinks links;
    Calmorren::Serialization::FromJson(asset->value(), links);
    // One empty address rejects the pair, so a caller that gets a value can use both fields
    // unchecked.
    if (links.TermsAndConditionsUrl.empty() || links.PrivacyPolicyUrl.empty())
      throw std::invalid_argument("both addresses are needed");
    return links;
  } catch (const std::exception& error) {
    engine::Log::Error("Settings: bad links \"" + name + "\": " + error.what());
    return std::nullopt;
  }
}

}  // namespace meta
