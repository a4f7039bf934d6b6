#pragma once

#include "engine/di/container_builder.h"

namespace puzzle {

// The shuffle models, their controller, presenters and presenter service.
// The overlay (level::PowerUpShuffleGameplayScreenPresenter) comes from the
// scopes above, with the level's other screens.
struct PowerUpShuffleInstaller {
  static void Install(engine::di::ContainerBuilder& builder);
};

}  // namespace puzzle
