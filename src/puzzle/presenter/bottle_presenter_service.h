#pragma once

#include <cstdint>
#include <memory>

#include "engine/di/entry_points.h"
#include "engine/di/object_resolver.h"
#include "engine/runtime/event.h"
#include "level/api/i_level_progression.h"
#include "level/api/main_gameplay_screen_presenter.h"
#include "puzzle/model/model_dictionaries.h"

namespace puzzle {

class BottlePresenterDictionary;
class BottlesLevelRoot;

// Makes one presenter per bottle when the level starts, and one for every
// bottle added later, then fits the board into the level area of the main
// screen once.
class BottlePresenterService final : public engine::di::IAsyncStartable {
 public:
  BottlePresenterService(std::shared_ptr<engine::di::IObjectResolver> container,
                         std::shared_ptr<level::MainGameplayScreenPresenter> mainGameplayScreenPresenter,
                         std::shared_ptr<BottleModelDictionary> bottleModelDictionary,
                         std::shared_ptr<BottlePresenterDictionary> bottlePresenterDictionary,
                         std::shared_ptr<BottlesLevelRoot> bottlesLevelRoot,
                         std::shared_ptr<level::ILevelProgression> levelProgression);

  engine::Task<> StartAsync(engine::CancellationToken cancellation) override;
  // A bottle added during play: shown with its show animation; the board is
  // not fitted again.
  void OnCreateBottle(std::int32_t bottleIndex, const std::shared_ptr<BottleModel>& bottleModel);

 private:
  void FitBoard();

  std::shared_ptr<engine::di::IObjectResolver> container_;
  std::shared_ptr<level::MainGameplayScreenPresenter> mainGameplayScreenPresenter_;
  std::shared_ptr<BottleModelDictionary> bottleModelDictionary_;
  std::shared_ptr<BottlePresenterDictionary> bottlePresenterDictionary_;
  std::shared_ptr<BottlesLevelRoot> bottlesLevelRoot_;
  std::shared_ptr<level::ILevelProgression> levelProgression_;
  // After the dictionary it listens to.
  engine::Subscription onAdded_;
};

}  // namespace puzzle
