#pragma once

#include "puzzle/assembly/gameplay_pelmirand_installer.h"

namespace puzzle {

// The bottles' presentation in the level scope: the colour map and the
// presenter dictionary (singletons), the bottle presenter (one per
// request) and the presenter service (an entry point). Needs from the
// scopes above: the view assets (GameplayPrefabHandles), the colour plate
// source, the haptic and audio services, the main screen presenter and
// the level progression.
class BottlePresentationInstaller final : public IGameplayPresentationInstaller {
 public:
  void InstallPresentation(engine::di::ContainerBuilder& builder) override;
};

}  // namespace puzzle
