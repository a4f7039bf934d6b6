#include "foundation/resource_text.h"

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "foundation/text_encoding.h"

namespace Calmorren::Data {

std::optional<std::string> LoadResourceText(std::string_view name) {
  // A missing resource is normal here: test first so nothing is logged.
  if (!engine::FindAssetFile(engine::Resources::Root(), name)) return std::nullopt;
  const auto asset = engine::Resources::Load<engine::TextAsset>(name);
  if (!asset) return std::nullopt;
  std::string text = DecodeFileText(asset->text());
  engine::Resources::UnloadAsset(name);
  return text;
}

}  // namespace Calmorren::Data
