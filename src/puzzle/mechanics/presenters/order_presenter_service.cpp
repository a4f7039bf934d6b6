#include "puzzle/mechanics/presenters/order_presenter_service.h"

#include "engine/async/awaitables.h"
#include "engine/ui/rect_transform.h"
#include "puzzle/controllers/level_utilities.h"
#include "puzzle/mechanics/presenters/order_presenter.h"
#include "puzzle/mechanics/presenters/orders_area_screen.h"

namespace puzzle {
namespace {

engine::RectTransform* OrdersArea(level::MainGameplayScreenPresenter& presenter) {
  auto* screen = dynamic_cast<IOrdersAreaScreen*>(presenter.ScreenInstance());
  return screen != nullptr ? screen->LevelOrdersViewRectTransform() : nullptr;
}

}  // namespace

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
  co_await engine::WaitWhile([screens] { return OrdersArea(*screens) == nullptr; }, token);
  orderLayoutView_ = co_await InstantiateOrderLayoutView(orderLayoutViewHandle_, nullptr);
  FitLayout(*OrdersArea(*mainGameplayScreenPresenter_));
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
  orderLayoutView_->SetScale(LevelUtilities::CalculateScale(bounds, area.GetWorldCorners()));
  orderLayoutView_->SetPosition(
      LevelUtilities::CalculatePosition(bounds, orderLayoutView_->transform(), area.position()));
}

}  // namespace puzzle
