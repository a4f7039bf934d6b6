#pragma once

#include "meta/api/glimo_reward_config.h"

namespace app {

// The record lives with the rewards service, which expands it.
using GlimoRewardConfig = meta::GlimoRewardConfig;

}  // namespace app
