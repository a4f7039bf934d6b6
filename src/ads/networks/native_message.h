#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "ads/api/ad_info.h"
#include "ads/providers/error_info.h"
#include "foundation/json_codec.h"

namespace ads {

// The JSON messages the maker's network plug-ins send: one object whose
// "action" names the message.

// The action and the whole message; nullopt (an error line under
// `logPrefix`) for a text that is no JSON object or has no string "action".
std::optional<std::pair<std::string, Calmorren::Serialization::Json>> ParseNativeMessage(std::string_view text,
                                                                                         std::string_view logPrefix);

// The string member `key`; throws std::invalid_argument naming it.
const std::string& RequiredString(const Calmorren::Serialization::Json& message, const char* key);

// "adunit_id" and "network_name" are required; a missing "creative_id"
// reads "null" (one that is no text reads empty), a missing "revenue" -1.
AdInfo ReadAdInfo(const Calmorren::Serialization::Json& message);
// "adunit_id" is required, "error_message" optional.
ErrorInfo ReadErrorInfo(const Calmorren::Serialization::Json& message);

}  // namespace ads
