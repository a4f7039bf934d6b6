/*
 * Drives the shop's screens: the shop itself as menu or overlay, the purchase progress screen and
 * the error status screen. The latter two show one panel at a time and, where the player has to
 * react, keep their task open until a button is clicked and the screen has closed. Scene
 * references are mostly tested for null before use, so a view works without its optional parts.
 */
#include "shop/views/glimo_shop_views.h"

#include <algorithm>

#include "shop/api/shop_result.h"
#include "shop/views/first_click.h"
#include "shop/views/shop_status_view.h"
#include "ui/sembrolith/awaitable_extensions.h"

namespace Calmorren::Game {

namespace {
using CalMorren::Sembrolith::ScreenExtensions;
using ::Game::Shop::FirstClickOf;
}  // namespace

void GlimoShopView::SetCamera(engine::Camera* camera) {
  if (_canvas != nullptr) _canvas->set_worldCamera(camera);
}

void GlimoShopView::SetSafeAreaOffset(float offset) {
  const float scale = _canvas != nullptr ? _canvas->scaleFactor() : 1;
  // The offset is brought to canvas units first: 200 at scale 2 gives 100 - 30 = 70, while 40 at
  // scale 2 gives -10 and so 0.
  const float spacer = std::max(0.0f, offset / scale - 30);
  if (safeAreaLayoutElement != nullptr) safeAreaLayoutElement->set_minHeight(spacer);
  // Built from the base height, not the current one, so repeated calls do not add up.
  if (topperRectTransform != nullptr)
    topperRectTransform->set_sizeDelta({topperRectTransform->sizeDelta().x, topperBaseHeight + spacer});
}

void GlimoShopView::ShowMenuView() {
  HideCloseButton();
  SetShown(bottomBarPadding, true);
}

void GlimoShopView::ShowOverlayView() {
  if (_canvas != nullptr) _canvas->set_sortingLayerName("Screen_Upper");
  SetSortingOrder(100);
  ShowCloseButton();
  SetShown(bottomBarPadding, false);
}

void GlimoShopOverlayView::SortBehind(const flow::IVisuallySortable& other) {
  const auto* component = dynamic_cast<const engine::Component*>(&other);
  const auto* otherCanvas = component != nullptr ? component->gameObject().GetComponent<engine::Canvas>() : nullptr;
  // The layer is matched before the base class sorts within it; without a canvas on either side
  // the layer stays as it is.
  if (_canvas != nullptr && otherCanvas != nullptr) _canvas->set_sortingLayerName(otherCanvas->sortingLayerName());
  ShopOverlayView::SortBehind(other);
}

void GlimoShopOverlayView::SetCamera(engine::Camera* camera) {
  if (_canvas != nullptr) _canvas->set_worldCamera(camera);
}

// Passing null hides both panels, since no existing panel equals it.
void GlimoShopPurchaseView::ShowState(engine::GameObject* state) {
  for (engine::GameObject* panel : {inProgressState, successState})
    if (panel != nullptr) panel->SetActive(panel == state);
}

void GlimoShopPurchaseView::Initialize() {
  Screen::Initialize();
  ShowState(nullptr);
  Screen::Close(true);
}

engine::Task<> GlimoShopPurchaseView::Open() { return ScreenExtensions::OpenAsync(*this, false); }

engine::Task<> GlimoShopPurchaseView::Close() { return ScreenExtensions::CloseAsync(*this, false); }

engine::Task<> GlimoShopPurchaseView::SetStateInProgress() {
  ShowState(inProgressState);
  return engine::Task<>::CompletedTask();
}

engine::Task<> GlimoShopPurchaseView::SetStateFailure() {
  // The screen stays open without a panel; closing it is left to Close.
  ShowState(nullptr);
  return engine::Task<>::CompletedTask();
}

engine::Task<> GlimoShopPurchaseView::SetStateSuccess() {
  ShowState(successState);
  // The caller's task stays pending until the player clicks, and then until the screen has closed.
  co_await FirstClickOf({purchaseSuccessButton, closeButton});
  ShowState(nullptr);
  co_await ScreenExtensions::CloseAsync(*this, false);
}

void GlimoShopStatusView::Initialize() {
  Screen::Initialize();
  Screen::Close(true);
}

void GlimoShopStatusView::Hide() {
  if (shown_ != nullptr) shown_->SetActive(false);
  // Forgetting the panel makes a second call harmless.
  shown_ = nullptr;
}

engine::Task<> GlimoShopStatusView::DisplayErrorMessage(int errorCode, std::string) {
  const Panel* panel = nullptr;
  // Being offline takes precedence over the panel listed for a failed catalogue fetch; when
  // connected, or without a network provider, the code is looked up like any other.
  if (errorCode == Shop::ErrorCode::FailedToFetchCatalog && networkStateProvider != nullptr &&
      !networkStateProvider->IsConnected()) {
    panel = &noInternetConnection;
  } else if (const auto found = panels.find(errorCode); found != panels.end()) {
    panel = &found->second;
  }
  // Without a panel the screen never opens, so the caller is not left waiting for a click.
  if (panel == nullptr || panel->state == nullptr) {
    ::Game::Shop::WarnNoContent(*Logging::LoggerFactory::Default().GetLogger<GlimoShopStatusView>({}), errorCode);
    co_return;
  }
  co_await ScreenExtensions::OpenAsync(*this, false);
  // Clears a panel that an earlier call may still be showing before this one takes its place.
  Hide();
  shown_ = panel->state;
  shown_->SetActive(true);
  co_await FirstClickOf({panel->secondButton, panel->button});
  Hide();
  co_await ScreenExtensions::CloseAsync(*this, false);
}

}  // namespace Calmorren::Game
