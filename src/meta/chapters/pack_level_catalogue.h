#pragma once

#include <memory>
#include <optional>

#include "level/api/i_chapter_service.h"
#include "level/api/level_config_validator.h"
#include "meta/api/i_user_progression.h"
#include "meta/chapters/chapters.h"

namespace meta::chapters {

// The level catalogue the game plays from: a level of a loaded pack comes
// from the pack, any other, or one whose line the validator refuses
// (logged), from the built-in catalogue.
class PackLevelCatalogue final : public level::IChapterService {
 public:
  PackLevelCatalogue(std::shared_ptr<IChapters> chapters, std::shared_ptr<level::IChapterService> builtIn,
                     std::shared_ptr<meta::IUserProgression> userProgression, level::LevelConfigValidator validator)
      : chapters_(std::move(chapters)),
        builtIn_(std::move(builtIn)),
        userProgression_(std::move(userProgression)),
        validator_(validator) {}

  void Initialize() override {}
  [[nodiscard]] int TotalLevelCount() const override;
  std::optional<Game::Configs::LevelConfig> GetLevelConfigForLevel(int levelNumber) override;
  [[nodiscard]] bool HasConfigForNextLevel() const override;
  [[nodiscard]] bool HasConfigForLevel(int levelNumber) const override;

 private:
  std::shared_ptr<IChapters> chapters_;
  std::shared_ptr<level::IChapterService> builtIn_;
  std::shared_ptr<meta::IUserProgression> userProgression_;
  level::LevelConfigValidator validator_;
};

}  // namespace meta::chapters
