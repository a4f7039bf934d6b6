#include "puzzle/tutorial/tutorial_presentation_installer.h"

#include "puzzle/tips/dead_end_tips_controller.h"
#include "puzzle/tutorial/first_level_tutorial_service.h"

namespace puzzle {

void TutorialPresentationInstaller::InstallTutorial(engine::di::ContainerBuilder& builder) {
  builder.RegisterEntryPoint<DeadEndTipsController, level::ITutorialService, app::GameCamera, level::ILevelProgression,
                             Board, BottlePresenterDictionary, PowerUpModelDictionary, PowerUpPresenterDictionary,
                             level::TutorialFingerScreenPresenter>();
  builder.RegisterEntryPoint<FirstLevelTutorialService, level::ITutorialService, meta::IUserProgression,
                             app::FirstLevelTutorialConfigScriptableObject, BottlePresenterDictionary,
                             level::TutorialTapScreenPresenter, level::MainGameplayScreenPresenter,
                             analytics::IAnalyticsService>();
}

}  // namespace puzzle
