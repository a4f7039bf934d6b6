/*
 * Adds the hint entry points to a level's container and, separately, loads the tutorial
 * configuration, a type that the registration of FirstLevelTutorialService also lists.
 */
#include "puzzle/tutorial/tutorial_presentation_installer.h"

#include "engine/runtime/log.h"
#include "foundation/resources_data_source.h"
#include "puzzle/tips/dead_end_tips_controller.h"
#include "puzzle/tutorial/first_level_tutorial_service.h"

namespace puzzle {

void TutorialPresentationInstaller::InstallTutorial(engine::di::ContainerBuilder& builder) {
  builder.RegisterEntryPoint<DeadEndTipsController, level::ITutorialService, app::GameCamera, level::ILevelProgression,
                             Board, BottlePresenterDictionary, PowerUpModelDictionary, PowerUpPresenterDictionary,
                             level::TutorialFingerScreenPresenter>();
  builder.RegisterEntryPoint<FirstLevelTutorialService, level::ITutorialService, meta::IUserProgression,
                             level::ILevelProgression, app::FirstLevelTutorialConfigScriptableObject,
                             BottlePresenterDictionary, level::TutorialTapScreenPresenter,
                             level::MainGameplayScreenPresenter, analytics::IAnalyticsService>();
}

std::shared_ptr<app::FirstLevelTutorialConfigScriptableObject> ShippedFirstLevelTutorial() {
  Calmorren::Data::ResourcesDataSource<app::FirstLevelTutorialConfigScriptableObject> asset(
      "Configs/FirstLevelTutorialConfig", std::nullopt);
  auto steps = asset.Load().Result;
  // A missing asset is reported but does not stop the caller: value_or below puts a
  // default-constructed configuration in its place, so the returned pointer is not null.
  if (!steps) engine::Log::Error("Config asset \"Configs/FirstLevelTutorialConfig\" is missing");
  // Each call makes a new object, so two callers do not share one configuration.
  return std::make_shared<app::FirstLevelTutorialConfigScriptableObject>(
      steps.value_or(app::FirstLevelTutorialConfigScriptableObject{}));
}

}  // namespace puzzle
