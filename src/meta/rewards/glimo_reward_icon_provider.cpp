/*
 * Loads a JSON map from reward type to texture key, makes a sprite of each texture and answers
 * icon lookups from the result. The load is a coroutine that fills a shared State, and GetIcon
 * reads the provider's current State, so lookups made before the load ends get null.
 */
#include "meta/rewards/glimo_reward_icon_provider.h"

#include <exception>

#include "engine/assets/text_asset.h"
#include "engine/render/texture_2d.h"
#include "foundation/logger.h"

namespace meta {

std::shared_ptr<engine::Sprite> GlimoRewardIconCollection::GetIconSprite(const std::string& rewardType) const {
  const auto found = glimoRewardIcons_.find(rewardType);
  return found == glimoRewardIcons_.end() ? nullptr : found->second;
}

GlimoRewardIconProvider::GlimoRewardIconProvider(engine::Addressables& addressables,
                                                 Calmorren::Logging::ILoggerFactory& loggerFactory)
    : addressables_(addressables), logger_(loggerFactory.GetLogger<GlimoRewardIconProvider>({})) {}

void GlimoRewardIconProvider::Initialize() { Load(addressables_, state_, logger_).Forget(); }

// Static, with the state and logger passed by value, so the running coroutine does not depend on
// the provider. The addressables are held by reference and must outlive the load.
engine::Task<> GlimoRewardIconProvider::Load(engine::Addressables& addressables, std::shared_ptr<State> state,
                                             std::shared_ptr<Calmorren::Logging::ILogger<>> logger) {
  try {
    const auto asset =
        co_await addressables.LoadAssetAsync<engine::JsonAsset>(GlimoRewardIconCollectionScriptableObject).AsTask();
    // Thrown inside the try, so a missing asset ends in the same log line as malformed content.
    if (!asset) throw std::runtime_error("not a JSON asset");
    std::map<std::string, std::shared_ptr<engine::Sprite>> icons;
    for (const auto& [rewardType, textureKey] : asset->value().at("glimoRewardIcons").items()) {
      const auto texture =
          co_await addressables.LoadAssetAsync<engine::Texture2D>(textureKey.get<std::string>()).AsTask();
      // A texture that comes back null costs only its own icon; the other types still load.
      if (texture) icons.emplace(rewardType, engine::Sprite::Create(texture));
    }
    // Published only when the whole map is built, so GetIcon never sees part of it. An exception
    // before this point leaves the collection null.
    state->collection = std::make_shared<GlimoRewardIconCollection>(std::move(icons));
  } catch (const std::exception& error) {
    Write(logger->Error(), std::string("Reward icons not loaded: ") + error.what());
  }
}

std::shared_ptr<engine::Sprite> GlimoRewardIconProvider::GetIcon(const std::string& glimoRewardType) const {
  if (!state_->collection) {
    Write(logger_->Error(), "glimoRewardIconCollection is not loaded");
    return nullptr;
  }
  auto icon = state_->collection->GetIconSprite(glimoRewardType);
  if (!icon) Write(logger_->Error(), "Could not find an icon for reward " + glimoRewardType + ". Returning null");
  return icon;
}

// Swapping in a fresh State drops the icons, and a load still running fills the old State, so it
// cannot make a disposed provider ready again.
void GlimoRewardIconProvider::Dispose() { state_ = std::make_shared<State>(); }

}  // namespace meta
