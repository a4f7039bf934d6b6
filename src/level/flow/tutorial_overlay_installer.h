#pragma once

#include "engine/di/container_builder.h"

namespace level::gameplay {

// The tutorial overlays of a gameplay scope: one tap filter service and one
// dim presenter per scope; finger, message and tap presenters fresh for
// every component that asks (they share the screens through the handles).
// Needs app::GameCamera; the overlay prefabs must be registered
// (RegisterTutorialScreenPrefabs).
class TutorialOverlayInstaller {
 public:
  static void Install(engine::di::ContainerBuilder& builder);
};

}  // namespace level::gameplay
