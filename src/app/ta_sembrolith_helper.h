#pragma once

#include <vector>

#include "app/api/base_screen_data.h"
#include "engine/async/task.h"
#include "engine/runtime/component.h"
#include "engine/runtime/object_ref.h"
#include "ui/sembrolith/screen.h"

namespace app {

// For scenes that try screens out: when made, it turns on every screen
// data's sample defaults and, a second later, opens every screen that was
// active with its animation.
class TASembrolithHelper final : public engine::ComponentBase<TASembrolithHelper> {
 public:
  using Screen = CalMorren::Sembrolith::UI::Components::Screen;

  // How long the screens wait for their data to start.
  static constexpr double kShowDelaySeconds = 1.0;

  std::vector<engine::ObjectRef<Screen>> screens;
  // Inactive ones included.
  std::vector<engine::ObjectRef<BaseScreenData>> dataObjects;

  void TurnOnDefaultData();
  // Waits, then opens each screen still there, in order, initialising
  // those not yet initialised.
  engine::Task<> WaitAndShow() const;

  void Awake() override;
};

}  // namespace app
