/*
 * Waits for the gameplay screen, creates the orders layout, fits it to the screen's orders area
 * and then fills it with one presenter per slot of the orders model. The presenters are published
 * in the shared dictionary under their slot index, and each is given the layout to position its
 * view.
 */
#include "puzzle/mechanics/presenters/order_presenter_service.h"

#include "engine/async/awaitables.h"
#include "engine/runtime/log.h"
#include "engine/ui/rect_transform.h"
#include "puzzle/controllers/level_utilities.h"
#include "puzzle/mechanics/presenters/order_presenter.h"

namespace puzzle {

OrderPresenterService::OrderPresenterService(
    std::shared_ptr<engine::di::IObjectResolver> objectResolver, std::shared_ptr<BottleOrdersModel> bottleOrdersModel,
    std::shared_ptr<OrderPresenterDictionary> ordersPresenterDictionary,
    std::shared_ptr<level::MainGameplayScreenPresenter> mainGameplayScreenPresenter,
    std::shared_ptr<OrderPrefabHandles> gameplayPrefabHandles)
    : objectResolver_(std::move(objectResolver)),
      bottleOrdersModel_(std::move(bottleOrdersModel)),
      ordersPresenterDictionary_(std::move(ordersPresenterDictionary)),
      mainGameplayScreenPresenter_(std::move(mainGameplayScreenPresenter)),
      orderLayoutViewHandle_(gameplayPrefabHandles->OrdersLayoutView) {}

engine::Task<> OrderPresenterService::StartAsync(engine::CancellationToken token) {
  auto screens = mainGameplayScreenPresenter_;
  // The predicate captures its own shared_ptr rather than `this`, so polling does not depend on
  // the service's members.
  co_await engine::WaitWhile([screens] { return screens->ScreenInstance() == nullptr; }, token);
  // A screen is built with its parts, so a missing orders area never comes.
  engine::RectTransform* area = mainGameplayScreenPresenter_->ScreenInstance()->LevelOrdersViewRectTransform();
  if (area == nullptr) {
    engine::Log::Error("The main gameplay screen has no orders area; the level's orders are not shown");
    co_return;
  }
  orderLayoutView_ = co_await InstantiateOrderLayoutView(orderLayoutViewHandle_, nullptr);
  // Must come before the loop: presenters take their positions from the layout as they initialise,
  // so a later fit would come after those positions were read.
  FitLayout(*area);
  // The place in the row is counted separately from the slot index. Slots with indices 2 and 5
  // would stand at places 0 and 1 but be stored under 2 and 5.
  int position = 0;
  for (const auto& slot : bottleOrdersModel_->GetSlots()) {
    auto presenter = objectResolver_->Resolve<OrderPresenter>();
    (*ordersPresenterDictionary_)[slot->SlotIndex()] = presenter;
    co_await presenter->Initialize(position++, slot, orderLayoutView_.get(), token);
  }
}

void OrderPresenterService::FitLayout(const engine::RectTransform& area) {
  if (!orderLayoutView_) return;
  const engine::Bounds& bounds = orderLayoutView_->Bounds();
  // Scale goes first, because the position is worked out from the layout's transform, which the
  // scale changes.
  orderLayoutView_->SetScale(LevelUtilities::CalculateScale(bounds, area.GetWorldCorners()));
  orderLayoutView_->SetPosition(
      LevelUtilities::CalculatePosition(bounds, orderLayoutView_->transform(), area.position()));
}

}  // namespace puzzle
