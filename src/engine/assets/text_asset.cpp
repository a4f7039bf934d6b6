#include "engine/assets/text_asset.h"

#include "engine/runtime/log.h"

namespace engine {

std::shared_ptr<JsonAsset> JsonAsset::Decode(std::string name, std::vector<std::uint8_t> bytes) {
  auto value = nlohmann::ordered_json::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) {
    Log::Error("Assets: \"" + name + "\" is not valid JSON");
    return nullptr;
  }
  return std::make_shared<JsonAsset>(std::move(name), std::move(value));
}

}  // namespace engine
