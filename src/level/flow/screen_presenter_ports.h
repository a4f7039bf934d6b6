/*
 * Adapts the concrete screen presenters to the interfaces the level's states depend on.
 * PresenterPort holds the presenter and forwards entering and leaving; the ports below add the
 * events and calls of their own screens. Nothing is buffered or translated: calls go straight
 * through, and events are handed out by reference, so a state that subscribes through a port is
 * attached to the presenter's own event.
 */
#pragma once

#include <memory>
#include <utility>

#include "level/api/gameplay_screen_presenters.h"
#include "level/screens/confirm_dialog_presenter.h"
#include "level/screens/lose_gameplay_screen_presenter.h"
#include "level/screens/main_gameplay_screen_presenter.h"
#include "level/screens/settings_gameplay_screen_presenter.h"
#include "level/screens/top_bar_gameplay_screen_presenter.h"
#include "level/screens/win_gameplay_screen_presenter.h"

// The in-level screens' presenters as the level's states see them.
namespace level::gameplay {

// Presenter need not derive from Port; it only has to offer Enter and Exit whose results fit the
// port's. Port must declare both as virtual, or the overrides below do not compile.
template <class Port, class Presenter>
class PresenterPort : public Port {
 public:
  using PortType = Port;
  // The presenter must not be null, since the forwarded calls dereference it directly.
  explicit PresenterPort(std::shared_ptr<Presenter> presenter) : presenter_(std::move(presenter)) {}
  engine::Task<> Enter() override { return presenter_->Enter(); }
  engine::Task<> Exit() override { return presenter_->Exit(); }

 protected:
  // Const covers the port's pointer, not the presenter behind it, so a const port still yields a
  // presenter that can be changed.
  Presenter& P() const { return *presenter_; }

 private:
  // Shared, so that events handed out by reference stay valid at least as long as the port does.
  std::shared_ptr<Presenter> presenter_;
};

template <class Tag, class Presenter>
using PassivePresenterPort = PresenterPort<IPassiveGameplayScreenPresenter<Tag>, Presenter>;

// The top bar's coin widget is let go when the gameplay scope ends.
class TopBarPresenterPort final : public PassivePresenterPort<TopBarScreenTag, screens::TopBarGameplayScreenPresenter>,
                                  public engine::IDisposable {
 public:
  using PresenterPort::PresenterPort;
  void Dispose() override { P().Dispose(); }
};

class MainPresenterPort final
    : public PresenterPort<IMainGameplayScreenPresenter, screens::MainGameplayScreenPresenter> {
 public:
  using PresenterPort::PresenterPort;
  engine::Event<>& ClickWin() override { return P().ClickWin; }
  engine::Event<>& ClickLose() override { return P().ClickLose; }
};

class WinPresenterPort final : public PresenterPort<IWinGameplayScreenPresenter, screens::WinGameplayScreenPresenter> {
 public:
  using PresenterPort::PresenterPort;
  void PlayBoardCleanUpAnim() override { P().PlayBoardCleanUpAnim(); }
  // The win reward comes first, then the ad reward; both are plain ints, so a swap would compile
  // unnoticed.
  void SetCoinsRewards(int coinsForLevelWin, int coinsForRewardAd) override {
    P().SetCoinsRewards(coinsForLevelWin, coinsForRewardAd);
  }
  void HandleAdWatched() override { P().HandleAdWatched(); }
  engine::Event<>& CollectClicked() override { return P().CollectClicked; }
  engine::Event<>& WatchAdClicked() override { return P().WatchAdClicked; }
};

class LosePresenterPort final
    : public PresenterPort<ILoseGameplayScreenPresenter, screens::LoseGameplayScreenPresenter> {
 public:
  using PresenterPort::PresenterPort;
  engine::Event<>& CloseClicked() override { return P().CloseClicked; }
  engine::Event<>& TryAgainClicked() override { return P().TryAgainClicked; }
};

class SettingsPresenterPort final
    : public PresenterPort<ISettingsGameplayScreenPresenter, screens::SettingsGameplayScreenPresenter> {
 public:
  using PresenterPort::PresenterPort;
  void SetAppSettingsData(const app::AppSettingsData& data) override { P().SetAppSettingsData(data); }
  engine::Event<>& CloseClicked() override { return P().CloseClicked; }
  engine::Event<>& ReturnToMenuClicked() override { return P().ReturnToMenuClicked; }
  engine::Event<>& RestartLevelClicked() override { return P().RestartLevelClicked; }
  engine::Event<const app::AppSettingsData&>& AppSettingsChanged() override { return P().AppSettingsChanged; }
};

class ConfirmExitPresenterPort final : public PresenterPort<ISettingsConfirmExitGameplayScreenPresenter,
                                                            screens::SettingsConfirmExitGameplayScreenPresenter> {
 public:
  using PresenterPort::PresenterPort;
  engine::Event<>& CloseClicked() override { return P().CloseClicked; }
  // The confirming event comes from a method of this presenter, while CloseClicked is a data
  // member; hence the call parentheses on one and not the other.
  engine::Event<>& ReturnToMenuClicked() override { return P().ReturnToMenuClicked(); }
};

class ConfirmRestartPresenterPort final : public PresenterPort<ISettingsConfirmRestartGameplayScreenPresenter,
                                                               screens::SettingsConfirmRestartGameplayScreenPresenter> {
 public:
  using PresenterPort::PresenterPort;
  engine::Event<>& CloseClicked() override { return P().CloseClicked; }
  engine::Event<>& RestartClicked() override { return P().RestartClicked(); }
};

}  // namespace level::gameplay
