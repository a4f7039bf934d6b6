/*
 * Builds two shop layers, each with a single state that leaves as soon as it is entered. Entering
 * logs a line and fires a trigger, and the layer's exit rule for that trigger closes it again.
 */
#include "app/boot/glimo_shop_layers.h"

#include <utility>

#include "engine/runtime/log.h"
#include "flow/app_state_layer_builder.h"

namespace app {
namespace {

// Leaves its layer by firing `leave` on entering, until the shop exists.
class ClosedShopState final : public flow::AppState {
 public:
  explicit ClosedShopState(std::shared_ptr<flow::AppStateTrigger> leave) : leave_(std::move(leave)) {}
  // The state must fire the same trigger object that its layer registers with Exit; with a
  // different one the layer would be entered and never left.
  engine::Task<> Enter() override {
    engine::Log::Info("The shop is not available in this build");
    leave_->Fire();
    return engine::Task<>::CompletedTask();
  }
  engine::Task<> Exit() override { return engine::Task<>::CompletedTask(); }

 private:
  std::shared_ptr<flow::AppStateTrigger> leave_;
};

// The overlay's own way out; no other state fires it.
class ShopOverlayCloseTrigger final : public flow::AppStateTrigger {
 public:
  ShopOverlayCloseTrigger() : AppStateTrigger("") {}
};

}  // namespace

GlimoShopLayer::GlimoShopLayer(std::shared_ptr<ReturnToMenuConfirmedTrigger> returnToMenuConfirmed) {
  auto state = std::make_shared<ClosedShopState>(returnToMenuConfirmed);
  layer_ = flow::AppStateLayerBuilder::New(state, "Shop Menu Layer").Exit(state, returnToMenuConfirmed).Build();
}

GlimoShopOverlayLayer::GlimoShopOverlayLayer() {
  // Made anew for each overlay, so firing it cannot close another layer.
  auto close = std::make_shared<ShopOverlayCloseTrigger>();
  auto state = std::make_shared<ClosedShopState>(close);
  layer_ = flow::AppStateLayerBuilder::New(state, "Shop Overlay Layer").Exit(state, close).Build();
}

}  // namespace app
