#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/cancellation.h"
#include "flow/api/app_state.h"
#include "flow/api/app_state_trigger.h"
#include "foundation/lifecycle/tickable_service.h"
#include "foundation/logger_factory.h"
#include "shop/api/i_purchasing_manager.h"
#include "shop/api/i_rewards_manager.h"
#include "shop/flow/shop_controller.h"

namespace Calmorren::Shop {

// The app state of an open shop. Load makes the four shared views and
// Unload destroys them; Enter populates the shop (the section "play_on"
// hidden) and, when that fails, fires `onBack`; while entered, a tapped item
// is bought, the server rewards that arrive are consumed (the game's shop
// service grants them) and a tap on close or on the overlay fires `onBack`.
// Exit cancels a population or purchase still running.
class ShopState final : public ::flow::AppState {
 public:
  struct Services {
    std::shared_ptr<Host::Purchasing::IPurchasingManager> purchasingManager;
    std::shared_ptr<shop::IRewardsManager> rewardsManager;
    std::shared_ptr<Tickable::ITickableService> tickableService;
  };

  ShopState(ShopViewSources viewSources, std::shared_ptr<::flow::AppStateTrigger> onBack, Services services,
            Logging::ILoggerFactory& loggerFactory = Logging::LoggerFactory::Default());

  engine::Task<> Load() override;
  engine::Task<> Enter() override;
  engine::Task<> Exit() override;
  engine::Task<> Unload() override;

  void OnClickedItem(const LiveOps::ShopItem& shopItem);
  void OnRewardReceived(const shop::UserReward& reward, const std::string& transactionId);
  void OnClickedClose() { _onBack->Fire(); }

 private:
  engine::Task<> BuyItem(LiveOps::ShopItem shopItem);
  void ListenToOverlayTaps();

  std::shared_ptr<Logging::ILogger<ShopState>> _logger;
  ShopViewSources _viewSources;
  std::shared_ptr<::flow::AppStateTrigger> _onBack;
  Services _services;
  std::shared_ptr<const ISectionFilter> _sectionFilter;
  ShopViews _views;
  std::unique_ptr<ShopController> _shopController;
  std::optional<engine::CancellationTokenSource> _cancellationTokenSource;
  engine::Subscription _overlayClicked, _clickedItem, _clickedClose, _rewardReceived;
};

}  // namespace Calmorren::Shop
