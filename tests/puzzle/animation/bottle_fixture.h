#pragma once

#include <gtest/gtest.h>

#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/tween/tween_manager.h"
#include "puzzle/animation/regular_bottle_view.h"

namespace puzzle::testing_support {

// A board with bottle views built from the shipped settings, on a
// controlled clock.
class BottleFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.01;

  RegularBottleView& AddBottle(engine::Vector3 position, int view_id = 0) {
    engine::GameObject* root = BuildRegularBottleView(&board_->transform(), view_id, settings_);
    root->transform().set_localPosition(position);
    return *root->GetComponent<RegularBottleView>();
  }
  // Steps until `done` or `seconds` of frames; returns the time it took.
  double StepUntil(const std::function<bool()>& done, double seconds) {
    double t = 0;
    while (!done() && t < seconds) {
      loop_.StepFrame(kFrame);
      t += kFrame;
    }
    return t;
  }

  engine::PlayerLoop loop_;
  BottleViewsSettings settings_ = BottleViewsSettings::Shipped();
  engine::GameObject* board_ = engine::GameObject::Create("Board");
};

}  // namespace puzzle::testing_support
