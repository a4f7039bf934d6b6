#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/json_codec.h"

namespace meta {

// The maker's terms-of-service and privacy-policy pages the settings
// screen opens, from the built-in "Meta/SettingsLinks" asset.
struct SettingsLinks {
  std::string TermsAndConditionsUrl;
  std::string PrivacyPolicyUrl;

  GLIMO_JSON_RECORD(SettingsLinks, GLIMO_JSON_NAMED(TermsAndConditionsUrl, "terms_and_conditions_url"),
                    GLIMO_JSON_NAMED(PrivacyPolicyUrl, "privacy_policy_url"))

  // Null, with the reason logged, when the asset is missing or malformed.
  static std::optional<SettingsLinks> Load();
};

inline constexpr std::string_view kSettingsLinks = "Meta/SettingsLinks";

}  // namespace meta
