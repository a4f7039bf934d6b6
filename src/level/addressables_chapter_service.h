#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/resource_location.h"
#include "level/api/i_chapter_service.h"
#include "level/api/level_config_validator.h"
#include "meta/api/i_user_progression.h"

namespace engine {
class Addressables;
}

namespace level {

// The level catalogue over the addressable assets labelled "Level": level n
// is the first asset whose primary key holds "Level_<n>.asset", ignoring
// case. The list is read once, at Initialize; loaded levels stay loaded. A
// level the validator refuses is logged and given as none.
class AddressablesChapterService final : public IChapterService {
 public:
  static constexpr std::string_view LEVELS_LABEL = "Level";
  static constexpr std::string_view LEVELS_PREFIX = "Level_";

  AddressablesChapterService(engine::Addressables& addressables,
                             std::shared_ptr<meta::IUserProgression> userProgression, LevelConfigValidator validator);

  void Initialize() override;

  [[nodiscard]] int TotalLevelCount() const override { return static_cast<int>(levelList_.size()); }
  std::optional<Game::Configs::LevelConfig> GetLevelConfigForLevel(int levelNumber) override;
  [[nodiscard]] bool HasConfigForNextLevel() const override;
  [[nodiscard]] bool HasConfigForLevel(int levelNumber) const override;
  [[nodiscard]] std::optional<engine::ResourceLocation> TryGetLevelAddress(int levelNumber) const;

 private:
  engine::Addressables& addressables_;
  std::shared_ptr<meta::IUserProgression> userProgression_;
  LevelConfigValidator validator_;
  std::vector<engine::ResourceLocation> levelList_;
  // The searched text of every level number some key holds, to the first
  // location holding it: a lookup instead of a substring scan per call.
  std::unordered_map<std::string, std::size_t> firstLocationOf_;
};

}  // namespace level
