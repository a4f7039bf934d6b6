#pragma once

#include "level/level_progression.h"

namespace puzzle::testing {

// Tests hold the level being played in the real progression record.
using FakeGameplayStatus = level::GameplayStatus;
using FakeLevelProgression = level::LevelProgression;

}  // namespace puzzle::testing
