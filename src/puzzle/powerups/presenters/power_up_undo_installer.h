#pragma once

#include "engine/di/container_builder.h"

namespace puzzle {

// The undo stack, its controller and its redraw, in that order.
struct PowerUpUndoInstaller {
  static void Install(engine::di::ContainerBuilder& builder);
};

}  // namespace puzzle
