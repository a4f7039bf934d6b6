#pragma once

#include <memory>

#include "app/sandbox/built_in_levels.h"
#include "engine/assets/addressables.h"
#include "engine/runtime/player_loop.h"
#include "level/addressables_chapter_service.h"

namespace sandbox {

// The level catalogue over a folder of built-in levels, as the game reads
// them: addressable level assets by number, each record validated on load.
class BuiltInLevelCatalogue {
 public:
  BuiltInLevelCatalogue(engine::PlayerLoop& loop, const BuiltInLevels& levels);

  [[nodiscard]] int Count() const { return catalogue_.TotalLevelCount(); }
  // Throws std::runtime_error naming the level when it has no playable
  // record (the catalogue logs why).
  [[nodiscard]] Game::Configs::LevelConfig Load(int number);

 private:
  // The catalogue asks only for the next level, which the sandbox never does.
  class NoProgression final : public meta::IUserProgression {
   public:
    [[nodiscard]] int FinishedLevels() const override { return 0; }
    [[nodiscard]] int RealLevel() const override { return 0; }
    [[nodiscard]] int ReplayLevel() const override { return 9; }
    [[nodiscard]] bool IsProgressionLoaded() const override { return true; }
    void IncrementLevelProgress(bool) override {}
    void SetLevelProgress(int, int) override {}
    void SetFinishedLevels(int) override {}
  };

  engine::Addressables addressables_;
  level::AddressablesChapterService catalogue_;
};

}  // namespace sandbox
