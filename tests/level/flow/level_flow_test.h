#pragma once

#include <gtest/gtest.h>

#include "level_flow_rig.h"

namespace level::gameplay::testing {

class LevelFlowTest : public ::testing::Test, public LevelFlowRig {};

}  // namespace level::gameplay::testing
