#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/addressables.h"
#include "engine/di/disposable.h"
#include "engine/di/entry_points.h"
#include "engine/render/sprite.h"
#include "foundation/logger_factory.h"

namespace meta {

// The icon of each reward type. The asset is a JSON object
// {"glimoRewardIcons": {"<reward type>": "<texture key>"}}; every texture
// is loaded with it.
class GlimoRewardIconCollection {
 public:
  explicit GlimoRewardIconCollection(std::map<std::string, std::shared_ptr<engine::Sprite>> glimoRewardIcons)
      : glimoRewardIcons_(std::move(glimoRewardIcons)) {}
  [[nodiscard]] std::shared_ptr<engine::Sprite> GetIconSprite(const std::string& rewardType) const;

 private:
  std::map<std::string, std::shared_ptr<engine::Sprite>> glimoRewardIcons_;
};

// Loads the icon collection once, at start, on the frame loop.
class GlimoRewardIconProvider final : public engine::di::IInitializable, public engine::di::IDisposable {
 public:
  static constexpr const char* GlimoRewardIconCollectionScriptableObject = "GlimoRewardIconCollectionScriptableObject";

  GlimoRewardIconProvider(engine::Addressables& addressables, Calmorren::Logging::ILoggerFactory& loggerFactory);

  // Starts the load without waiting; a failed load leaves the provider not
  // ready.
  void Initialize() override;
  // The icon, or null (logged) before the collection is ready or for a
  // type it lacks.
  [[nodiscard]] std::shared_ptr<engine::Sprite> GetIcon(const std::string& glimoRewardType) const;
  void Dispose() override;

  [[nodiscard]] bool IsReady() const { return state_->collection != nullptr; }

 private:
  // Outlives the provider while a load runs, so a late answer lands here.
  struct State {
    std::shared_ptr<GlimoRewardIconCollection> collection;
  };
  static engine::Task<> Load(engine::Addressables& addressables, std::shared_ptr<State> state,
                             std::shared_ptr<Calmorren::Logging::ILogger<>> logger);

  engine::Addressables& addressables_;
  std::shared_ptr<Calmorren::Logging::ILogger<>> logger_;
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace meta
