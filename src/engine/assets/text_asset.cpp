/*
 * Turns a file's bytes into a parsed JSON asset, answering bad input with a logged error and null.
 */
#include "engine/assets/text_asset.h"

#include <string_view>

#include "engine/prefs/json_limits.h"
#include "engine/runtime/log.h"

namespace engine {

std::shared_ptr<JsonAsset> JsonAsset::Decode(std::string name, std::vector<std::uint8_t> bytes) {
  // Views the bytes without copying, so the depth is checked before the parser builds anything.
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // Copies of a deep value recurse once per level.
  if (JsonNestingDepth(text) > kMaxJsonNesting) {
    Log::Error("Assets: \"" + name + "\" nests deeper than " + std::to_string(kMaxJsonNesting) + " levels");
    return nullptr;
  }
  auto value = nlohmann::ordered_json::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
  // With exceptions off, a syntax error, including empty input, comes back as a discarded value.
  if (value.is_discarded()) {
    Log::Error("Assets: \"" + name + "\" is not valid JSON");
    return nullptr;
  }
  return std::make_shared<JsonAsset>(std::move(name), std::move(value));
}

}  // namespace engine
