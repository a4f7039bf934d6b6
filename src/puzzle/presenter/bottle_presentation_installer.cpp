/*
 * Registers what a level scope needs to show its bottles and checks level records against the view
 * list. One set of view assets, given or shipped, is fixed at construction and supplies the view
 * count for that check.
 */
#include "puzzle/presenter/bottle_presentation_installer.h"

#include "level/api/level_config_validator.h"
#include "puzzle/assembly/bottles_level_root.h"
#include "puzzle/controllers/bottles_moves_controller.h"
#include "puzzle/controllers/tasks_group_service.h"
#include "puzzle/presenter/bottle_presenter.h"
#include "puzzle/presenter/bottle_presenter_dictionary.h"
#include "puzzle/presenter/bottle_presenter_service.h"
#include "puzzle/presenter/gameplay_prefab_handles.h"

namespace puzzle {

BottlePresentationInstaller::BottlePresentationInstaller(std::shared_ptr<const GameplayPrefabHandles> views)
    : views_(views ? std::move(views)
                   : std::make_shared<const GameplayPrefabHandles>(GameplayPrefabHandles::Shipped())) {}

// The number of views bounds the ids a record may use; BottlePresenter::Initialize throws on an id
// outside its own list, so problems are best found here.
std::vector<std::string> BottlePresentationInstaller::FindRecordProblems(
    const Game::Configs::LevelConfig& level) const {
  return level::FindViewIdProblems(level, views_->BottlesView.size());
}

void BottlePresentationInstaller::InstallPresentation(engine::di::ContainerBuilder& builder) {
  using engine::di::Lifetime;
  builder.Register<ColorsMapService>(Lifetime::Singleton);
  builder.Register<BottlePresenterDictionary>(Lifetime::Singleton);
  // The types after BottlePresenter follow its constructor's parameters in order; a parameter
  // added or moved there must be added or moved here too.
  builder.Register<BottlePresenter, GameplayPrefabHandles, Calmorren::Data::IDataSource<ColorsPlateConfig>,
                   ColorsMapService, BottlesMovesController, TasksGroupService, BottlePresenterDictionary,
                   BottlesLevelRoot, device::IHapticService, meta::AudioService, BottleNeedFillModelDictionary>(
      Lifetime::Transient);
  builder.RegisterEntryPoint<BottlePresenterService, engine::di::IObjectResolver, level::MainGameplayScreenPresenter,
                             BottleModelDictionary, BottlePresenterDictionary, BottlesLevelRoot,
                             level::ILevelProgression>();
}

}  // namespace puzzle
