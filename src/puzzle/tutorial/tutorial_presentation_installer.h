#pragma once

#include <memory>

#include "app/api/first_level_tutorial_config.h"
#include "puzzle/assembly/gameplay_pelmirand_installer.h"

namespace puzzle {

// The hints of a level, last: the dead-end tips and then the first-level
// tutorial. Needs the power-ups of the level and, from the scopes above,
// the tutorial state, the game camera, the finger and tap overlays, the
// user progression, the tutorial configuration and analytics.
class TutorialPresentationInstaller final : public IGameplayPresentationInstaller {
 public:
  void InstallPresentation(engine::di::ContainerBuilder&) override {}
  void InstallTutorial(engine::di::ContainerBuilder& builder) override;
};

// The shipped first-level tutorial; no steps (and an error logged) when its
// asset is unreadable.
std::shared_ptr<app::FirstLevelTutorialConfigScriptableObject> ShippedFirstLevelTutorial();

}  // namespace puzzle
