/*
 * Rewrites skin-dependent asset keys for the active skin. The constructor takes the skin id from
 * the config provider; Locate then swaps the placeholder in a string key for that id and looks the
 * new key up in the same Addressables the locator is registered with. That lookup can reach this
 * locator again, which declines because the placeholder is gone.
 */
#include "ui/helpers/skin_resource_locator.h"

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/di/type_name.h"
#include "engine/runtime/log.h"

namespace ui::helpers {
namespace {

// The search resumes after the inserted text, so a replacement that itself contains `from` is not
// expanded again. `from` must not be empty, or the loop would not end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

bool Misc::IsAnyNullOrEmpty(const std::vector<std::optional<std::string>>& strings) {
  for (const auto& text : strings)
    if (!text || text->empty()) return true;
  return false;
}

std::optional<ReskinnerConfig> ReskinnerConfigProvider::GetReskinnerConfig() const {
  const auto asset = engine::Resources::Load<engine::JsonAsset>(ReskinnerConfig::kResourceName);
  if (!asset || !asset->value().is_object()) return std::nullopt;
  ReskinnerConfig config;
  // An object without a string id, such as {"activeSkinId": 3}, still yields a config, but with
  // ActiveSkinId absent.
  if (const auto id = asset->value().find("activeSkinId"); id != asset->value().end() && id->is_string())
    config.ActiveSkinId = id->get<std::string>();
  return config;
}

// Keeps the reference to addressables, which must outlive the locator, but uses configs only here,
// so a temporary provider will do.
SkinResourceLocator::SkinResourceLocator(const engine::Addressables& addressables,
                                         const IReskinnerConfigProvider& configs)
    : addressables_(addressables), id_(engine::di::TypeName<SkinResourceLocator>()) {
  if (const auto config = configs.GetReskinnerConfig()) activeSkinId_ = config->ActiveSkinId;
  // A skin id holding the placeholder would redirect its own result forever.
  if (activeSkinId_ && activeSkinId_->find(ReskinnerConstants::SkinIdPath) != std::string::npos) {
    engine::Log::Error("Reskinner: the skin id \"" + *activeSkinId_ + "\" contains " +
                       std::string(ReskinnerConstants::SkinIdPath) + "; skin keys are not redirected");
    activeSkinId_.reset();
  }
}

bool SkinResourceLocator::Locate(const std::any& key, std::string_view type,
                                 std::vector<engine::ResourceLocation>& locations) const {
  locations.clear();
  // Matches only a std::string held in the any; a const char* or string_view key gives null and is
  // declined.
  const auto* text = std::any_cast<std::string>(&key);
  if (!activeSkinId_ || activeSkinId_->empty() || text == nullptr ||
      text->find(ReskinnerConstants::SkinIdPath) == std::string::npos)
    return false;
  // With the id "Classic", the key "ui/{SkinId}/icon" is looked up as "ui/Classic/icon".
  return LookupWithModifiedAddress(type, locations, ReplaceAll(*text, ReskinnerConstants::SkinIdPath, *activeSkinId_));
}

bool SkinResourceLocator::LookupWithModifiedAddress(std::string_view type,
                                                    std::vector<engine::ResourceLocation>& locations,
                                                    const std::string& modifiedSkinKey) const {
  locations = addressables_.Locate(modifiedSkinKey, type);
  return !locations.empty();
}

void SkinResourceLocatorInitializer::AddSkinResourceLocator(engine::Addressables& addressables) {
  addressables.AddResourceLocator(std::make_shared<SkinResourceLocator>(addressables, ReskinnerConfigProvider{}));
}

}  // namespace ui::helpers
