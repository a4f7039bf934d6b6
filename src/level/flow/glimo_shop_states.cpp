/*
 * Shows the shop in one of two frames, full-screen or over another screen, and puts a no-internet
 * notice in its place when the connection check fails. Each Enter opens the frame, checks the
 * connection and then runs either the inner shop state or the notice. Exit undoes whichever was
 * shown, guided by the shopEntered_ flag and by whether the notice holds a view. One back trigger
 * per state serves the inner shop, the notice's button and the layer's exit edge.
 */
#include "level/flow/glimo_shop_states.h"

#include "flow/app_state_layer_builder.h"
#include "ui/sembrolith/awaitable_extensions.h"

namespace level::gameplay {

namespace {
using CalMorren::Sembrolith::ScreenExtensions;
}  // namespace

engine::Task<> NoInternetNotice::Show(std::shared_ptr<::flow::AppStateTrigger> onBack) {
  GlimoNoInternetConnectionView* view =
      co_await services_.noInternetScreenHandle->GetInstanceAsync(::flow::AssetScope::Singleton);
  // Recorded before the opening is awaited, so a Hide that comes meanwhile finds the view and can
  // remove it.
  view_ = view;
  view->SetCamera(services_.gameCamera->Camera());
  co_await ScreenExtensions::OpenAsync(*view, true);
  // Subscribed after the opening, so a press during it fires nothing. The callback keeps its own
  // shared pointer to the trigger.
  tryAgain_ = view->TryAgainButton().Subscribe([onBack] { onBack->Fire(); });
}

engine::Task<> NoInternetNotice::Hide() {
  // Lets callers hide without knowing whether the notice was shown; the overlay's Exit does so on
  // each visit.
  if (!IsShown()) co_return;
  // Dropped before the closing starts, so a press during it cannot fire the back trigger again.
  tryAgain_.Reset();
  co_await ScreenExtensions::CloseAsync(*view_, true);
  services_.noInternetScreenHandle->DestroyInstance(view_.get());
  // Cleared last, because closing and destroying both need the pointer. IsShown() is false from
  // here.
  view_ = nullptr;
}

// The parameters are already moved from when shopState_ is created, so the factory is reached
// through services_ and given onBack_. This depends on both members being declared before
// shopState_.
GlimoShopStateBase::GlimoShopStateBase(std::shared_ptr<::flow::AppStateTrigger> onBack, GlimoShopServices services)
    : services_(std::move(services)), onBack_(std::move(onBack)), shopState_(services_.shopStates->Create(onBack_)) {}

engine::Task<> GlimoShopStateBase::EnterShop() {
  // Set before the inner Enter is awaited, so an exit that comes while it is still running also
  // runs the inner Exit.
  shopEntered_ = true;
  co_await shopState_->Enter();
}

engine::Task<> GlimoShopStateBase::ExitShop() {
  // The flag is cleared as it is read, so one EnterShop gets at most one inner Exit, and a visit
  // that showed the notice gets none.
  if (std::exchange(shopEntered_, false)) co_await shopState_->Exit();
}

GlimoShopState::GlimoShopState(std::shared_ptr<shop::IShopScreenPresenter> shopScreenPresenter,
                               std::shared_ptr<app::ReturnToMenuConfirmedTrigger> returnToMenuConfirmedTrigger,
                               GlimoShopServices services)
    : GlimoShopStateBase(std::move(returnToMenuConfirmedTrigger), std::move(services)),
      shopScreenPresenter_(std::move(shopScreenPresenter)) {}

std::shared_ptr<::flow::AppStateLayer> GlimoShopState::Build(
    std::shared_ptr<shop::IShopScreenPresenter> shopScreenPresenter,
    std::shared_ptr<app::ReturnToMenuConfirmedTrigger> returnToMenuConfirmedTrigger, GlimoShopServices services) {
  // The trigger is copied, not moved, because the exit edge below must name the same object.
  auto state = std::make_shared<GlimoShopState>(std::move(shopScreenPresenter), returnToMenuConfirmedTrigger,
                                                std::move(services));
  return ::flow::AppStateLayerBuilder::New(state, "Shop Menu Layer").Exit(state, returnToMenuConfirmedTrigger).Build();
}

engine::Task<> GlimoShopState::Enter() {
  // The frame ignores input until the connection is known. If there is none it stays blocked
  // behind the notice, and Exit turns it back on.
  shopScreenPresenter_->SetInteractive(false);
  co_await shopScreenPresenter_->Enter();
  if (!co_await CheckInternetConnection()) {
    co_await ShowNoInternet();
    co_return;
  }
  shopScreenPresenter_->SetInteractive(true);
  co_await EnterShop();
}

engine::Task<> GlimoShopState::Exit() {
  shopScreenPresenter_->SetInteractive(false);
  co_await shopScreenPresenter_->Exit();
  // The flag tells the two kinds of visit apart. Without the shop there is only a notice to take
  // down, and ExitShop would have nothing to do.
  if (!ShopEntered()) {
    // The shop was not shown: no store close to report.
    co_await noInternet_.Hide();
    // Undoes the block set at the start of Exit, so the presenter is not left disabled after the
    // visit. The other path does the same.
    shopScreenPresenter_->SetInteractive(true);
    co_return;
  }
  shopScreenPresenter_->SetInteractive(true);
  services_.analyticsService->StoreClose(analytics::ScreenType::Shop);
  // The inner shop exits after its frame here, the reverse of the overlay's order.
  co_await ExitShop();
}

GlimoShopOverlayState::GlimoShopOverlayState(std::shared_ptr<shop::IShopOverlayPresenter> shopScreenPresenter,
                                             std::shared_ptr<::flow::AppStateTrigger> onBack,
                                             GlimoShopServices services)
    : GlimoShopStateBase(std::move(onBack), std::move(services)),
      shopScreenPresenter_(std::move(shopScreenPresenter)) {}

std::shared_ptr<::flow::AppStateLayer> GlimoShopOverlayState::Build(
    std::shared_ptr<shop::IShopOverlayPresenter> shopScreenPresenter, GlimoShopServices services) {
  // Each overlay layer gets a trigger of its own, reached by sharing this pointer, so leaving one
  // overlay does not touch another.
  auto onBack = std::make_shared<::flow::AppStateTrigger>("");
  auto state = std::make_shared<GlimoShopOverlayState>(std::move(shopScreenPresenter), onBack, std::move(services));
  return ::flow::AppStateLayerBuilder::New(state, "Shop Overlay Layer").Exit(state, onBack).Build();
}

engine::Task<> GlimoShopOverlayState::Enter() {
  co_await shopScreenPresenter_->Enter();
  // Checked on each entry, after the frame is up, so a visit that began with the notice can show
  // the shop next time.
  if (co_await CheckInternetConnection())
    co_await EnterShop();
  else
    co_await ShowNoInternet();
}

engine::Task<> GlimoShopOverlayState::Exit() {
  // Does nothing when the shop was shown, just as ExitShop below does nothing when the notice was.
  co_await noInternet_.Hide();
  services_.analyticsService->StoreClose(analytics::ScreenType::Shop);
  co_await ExitShop();
  // The frame leaves last, once its contents have gone.
  co_await shopScreenPresenter_->Exit();
}

// The braced list fills GlimoShopServices by position, so its order must follow the order of that
// struct's fields.
GlimoShopLayer::GlimoShopLayer(std::shared_ptr<shop::IShopScreenPresenter> shopScreenPresenter,
                               std::shared_ptr<app::ReturnToMenuConfirmedTrigger> returnToMenuConfirmedTrigger,
                               std::shared_ptr<Calmorren::Shop::IShopStateFactory> shopStates,
                               std::shared_ptr<Calmorren::Network::INetworkStateProvider> networkStateProvider,
                               NoInternetViewSource noInternetScreenHandle, std::shared_ptr<app::GameCamera> gameCamera,
                               std::shared_ptr<analytics::IAnalyticsService> analyticsService)
    : value_(GlimoShopState::Build(
          std::move(shopScreenPresenter), std::move(returnToMenuConfirmedTrigger),
          {std::move(shopStates), std::move(networkStateProvider), std::move(noInternetScreenHandle),
           std::move(gameCamera), std::move(analyticsService)})) {}

// Takes no back trigger, as Build makes one. The layer is built once here, so the pointer that
// main's shop edge names is the one later removed from the machine.
GlimoShopOverlayLayer::GlimoShopOverlayLayer(
    std::shared_ptr<shop::IShopOverlayPresenter> shopScreenPresenter,
    std::shared_ptr<Calmorren::Shop::IShopStateFactory> shopStates,
    std::shared_ptr<Calmorren::Network::INetworkStateProvider> networkStateProvider,
    NoInternetViewSource noInternetScreenHandle, std::shared_ptr<app::GameCamera> gameCamera,
    std::shared_ptr<analytics::IAnalyticsService> analyticsService)
    : value_(GlimoShopOverlayState::Build(
          std::move(shopScreenPresenter),
          {std::move(shopStates), std::move(networkStateProvider), std::move(noInternetScreenHandle),
           std::move(gameCamera), std::move(analyticsService)})) {}

}  // namespace level::gameplay
