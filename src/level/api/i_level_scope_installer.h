#pragma once

#include "engine/di/installer.h"

namespace level {

// Builds the puzzle of the current level into the level's own scope; the
// gameplay scope hands a fresh one to every level it prepares.
class ILevelScopeInstaller : public engine::di::IInstaller {};

}  // namespace level
