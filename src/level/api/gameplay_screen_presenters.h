#pragma once

#include "app/api/app_settings_data.h"
#include "engine/async/task.h"
#include "engine/runtime/event.h"

namespace level {

// An in-level screen's presenter as the gameplay states drive it: Enter
// shows the screen, Exit closes and releases it.
class IGameplayScreenPresenter {
 public:
  virtual ~IGameplayScreenPresenter() = default;
  virtual engine::Task<> Enter() = 0;
  virtual engine::Task<> Exit() = 0;
};

// The main screen's debug win and lose taps.
class IMainGameplayScreenPresenter : public IGameplayScreenPresenter {
 public:
  virtual engine::Event<>& ClickWin() = 0;
  virtual engine::Event<>& ClickLose() = 0;
};

class IWinGameplayScreenPresenter : public IGameplayScreenPresenter {
 public:
  virtual void PlayBoardCleanUpAnim() = 0;
  // The coins of the win and the extra coins a rewarded video adds.
  virtual void SetCoinsRewards(int coinsForLevelWin, int coinsForRewardAd) = 0;
  virtual void HandleAdWatched() = 0;
  virtual engine::Event<>& CollectClicked() = 0;
  virtual engine::Event<>& WatchAdClicked() = 0;
};

class ILoseGameplayScreenPresenter : public IGameplayScreenPresenter {
 public:
  virtual engine::Event<>& CloseClicked() = 0;
  virtual engine::Event<>& TryAgainClicked() = 0;
};

class ISettingsGameplayScreenPresenter : public IGameplayScreenPresenter {
 public:
  // The switches the screen shows when it opens.
  virtual void SetAppSettingsData(const app::AppSettingsData& data) = 0;
  virtual engine::Event<>& CloseClicked() = 0;
  virtual engine::Event<>& ReturnToMenuClicked() = 0;
  virtual engine::Event<>& RestartLevelClicked() = 0;
  // Raised at once for every switch the player flips.
  virtual engine::Event<const app::AppSettingsData&>& AppSettingsChanged() = 0;
};

class ISettingsConfirmExitGameplayScreenPresenter : public IGameplayScreenPresenter {
 public:
  virtual engine::Event<>& CloseClicked() = 0;
  virtual engine::Event<>& ReturnToMenuClicked() = 0;
};

class ISettingsConfirmRestartGameplayScreenPresenter : public IGameplayScreenPresenter {
 public:
  virtual engine::Event<>& CloseClicked() = 0;
  virtual engine::Event<>& RestartClicked() = 0;
};

// The in-level screens that take no part in the level's decisions, each
// its own type so that a scope can hold one of each.
template <class Tag>
class IPassiveGameplayScreenPresenter : public IGameplayScreenPresenter {};

struct TopBarScreenTag;
struct BottomBarScreenTag;
struct BackgroundScreenTag;
struct DebugScreenTag;
using ITopBarGameplayScreenPresenter = IPassiveGameplayScreenPresenter<TopBarScreenTag>;
using IBottomBarGameplayScreenPresenter = IPassiveGameplayScreenPresenter<BottomBarScreenTag>;
using IBackgroundGameplayScreenPresenter = IPassiveGameplayScreenPresenter<BackgroundScreenTag>;
using IDebugGameplayScreenPresenter = IPassiveGameplayScreenPresenter<DebugScreenTag>;

}  // namespace level
