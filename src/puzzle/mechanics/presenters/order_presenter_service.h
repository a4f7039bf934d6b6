#pragma once

#include <memory>

#include "engine/async/task.h"
#include "engine/di/disposable.h"
#include "engine/di/entry_points.h"
#include "engine/di/object_resolver.h"
#include "engine/runtime/object_ref.h"
#include "level/api/main_gameplay_screen_presenter.h"
#include "puzzle/mechanics/order_presenter_dictionary.h"
#include "puzzle/mechanics/presenters/order_layout_view.h"
#include "puzzle/mechanics/presenters/order_prefabs.h"
#include "puzzle/model/bottle_orders_model.h"

namespace puzzle {

// Builds the orders row in the main screen's orders area once the screen
// exists (a screen without that area is logged as an error and shows none),
// then one presenter per slot, one after another.
class OrderPresenterService final : public engine::di::IAsyncStartable, public engine::IDisposable {
 public:
  OrderPresenterService(std::shared_ptr<engine::di::IObjectResolver> objectResolver,
                        std::shared_ptr<BottleOrdersModel> bottleOrdersModel,
                        std::shared_ptr<OrderPresenterDictionary> ordersPresenterDictionary,
                        std::shared_ptr<level::MainGameplayScreenPresenter> mainGameplayScreenPresenter,
                        std::shared_ptr<OrderPrefabHandles> gameplayPrefabHandles);

  engine::Task<> StartAsync(engine::CancellationToken token) override;
  // The layout stays: it goes with its scene.
  void Dispose() override {}

  [[nodiscard]] OrderLayoutView* Layout() const { return orderLayoutView_.get(); }

 private:
  void FitLayout(const engine::RectTransform& area);

  std::shared_ptr<engine::di::IObjectResolver> objectResolver_;
  std::shared_ptr<BottleOrdersModel> bottleOrdersModel_;
  std::shared_ptr<OrderPresenterDictionary> ordersPresenterDictionary_;
  std::shared_ptr<level::MainGameplayScreenPresenter> mainGameplayScreenPresenter_;
  engine::ObjectRef<OrderLayoutView> orderLayoutView_;
  std::string orderLayoutViewHandle_;
};

}  // namespace puzzle
