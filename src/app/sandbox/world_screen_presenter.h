#pragma once

#include "engine/runtime/math.h"
#include "engine/runtime/object_ref.h"
#include "level/api/main_gameplay_screen_presenter.h"

namespace engine {
class RectTransform;
}

namespace sandbox {

// The level's main screen until the game's screens exist: a level area of
// fixed size in the world and, when it has a size, an orders area.
class WorldScreenPresenter final : public level::MainGameplayScreenPresenter, public level::MainGameplayScreen {
 public:
  WorldScreenPresenter(engine::Vector3 areaCentre, engine::Vector2 areaSize, engine::Vector3 ordersCentre = {},
                       engine::Vector2 ordersSize = {});
  ~WorldScreenPresenter() override;
  WorldScreenPresenter(const WorldScreenPresenter&) = delete;
  WorldScreenPresenter& operator=(const WorldScreenPresenter&) = delete;

  engine::Task<> WaitForInstance() override { return engine::Task<>::CompletedTask(); }
  level::MainGameplayScreen* ScreenInstance() override { return this; }
  void UpdateLayout(bool hasOrders) override { hasOrders_ = hasOrders; }
  engine::RectTransform& LevelAreaViewRectTransform() override { return *area_; }
  engine::RectTransform* LevelOrdersViewRectTransform() override { return orders_.get(); }

  // The flag of the last UpdateLayout.
  [[nodiscard]] bool hasOrders() const { return hasOrders_; }

 private:
  engine::ObjectRef<engine::RectTransform> area_;
  engine::ObjectRef<engine::RectTransform> orders_;
  bool hasOrders_ = false;
};

}  // namespace sandbox
