#pragma once

#include <map>
#include <string>

#include "analytics/api/i_analytics_service.h"
#include "app/api/app_triggers.h"
#include "app/api/game_camera.h"
#include "device/api/i_haptic_service.h"
#include "engine/runtime/object_ref.h"
#include "flow/asset_source.h"
#include "meta/api/audio_service.h"
#include "meta/api/i_bottom_bar_menu_presenter.h"
#include "meta/lobby/bottom_bar_menu_screen.h"

namespace meta {

// The app-state trigger of each selectable tab; "Leaderboard" has none.
class BottomBarTabToTriggerResolver {
 public:
  BottomBarTabToTriggerResolver(app::GlimoShopTrigger& shop, app::ReturnToMenuConfirmedTrigger& menu)
      : triggers_{{BottomBarMenuTabs::Shop, &shop}, {BottomBarMenuTabs::Menu, &menu}} {}

  // Null for a tab without a trigger.
  [[nodiscard]] flow::AppStateTrigger* GetTriggerFromTabConfig(const std::string& tabId) const;

 private:
  std::map<std::string, flow::AppStateTrigger*, std::less<>> triggers_;
};

struct BottomBarServices {
  const app::GameCamera& camera;
  meta::AudioService& audio;
  device::IHapticService& haptics;
  analytics::IAnalyticsService& analytics;
};

// Loads the tab bar once and keeps it across the lobby's overlays; a
// selected tab fires its trigger with a click and a haptic.
class BottomBarMenuPresenter final : public IBottomBarMenuPresenter {
 public:
  BottomBarMenuPresenter(flow::AssetSource<BottomBarMenuScreen>& screens, BottomBarMenuTabConfigs tabConfigs,
                         BottomBarTabToTriggerResolver resolver, BottomBarServices services)
      : screens_(screens), tabConfigs_(std::move(tabConfigs)), resolver_(std::move(resolver)), services_(services) {}

  engine::Task<> Enter() override;
  engine::Task<> Exit() override;
  void OnTabSelected(const std::string& tabId);
  void OnComingSoonTabClicked(const std::string& tabId);
  void SetTabManually(const std::string& tabId) override;
  void SetInteractability(bool interactable) override;
  // Null while the bar is not shown.
  [[nodiscard]] BottomBarMenuScreen* Screen() const { return screen_.get(); }

 private:
  flow::AssetSource<BottomBarMenuScreen>& screens_;
  BottomBarMenuTabConfigs tabConfigs_;
  BottomBarTabToTriggerResolver resolver_;
  BottomBarServices services_;
  engine::ObjectRef<BottomBarMenuScreen> screen_;
  engine::Subscription selected_, comingSoon_;
  bool isInitialized_ = false;
};

}  // namespace meta
