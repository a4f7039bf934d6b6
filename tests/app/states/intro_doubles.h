#pragma once

#include <stdexcept>

#include "app/api/i_authentication_service.h"
#include "app/api/i_version_update_service.h"
#include "backend/api/i_remote_config_provider.h"
#include "device/api/i_popup_manager.h"
#include "engine/async/awaitables.h"
#include "engine/async/completion_source.h"
#include "level/api/i_tutorial_service.h"
#include "states_doubles.h"

namespace app::testing {

// A provider whose fetch the test triggers; applying completes the wait.
class FakeRemoteConfig final : public Calmorren::RemoteConfig::IRemoteConfigProvider {
 public:
  engine::Task<> FetchedConfigAppliedTask() override { return applied_.GetTask(); }
  void Initialize() override {}
  Calmorren::RemoteConfig::ConfigRecord GetRecord(const Calmorren::RemoteConfig::ConfigType&) override { return {}; }
  Calmorren::RemoteConfig::ConfigRecord GetBuiltInRecord(const Calmorren::RemoteConfig::ConfigType&) override {
    return {};
  }
  // The payload is ignored. `pending` is set before the event is raised, because a handler may
  // call ApplyFetchedConfig from inside Raise and would otherwise be turned away by its guard.
  void HandleFetchedConfig(const std::optional<std::string>&) override {
    pending = true;
    fetched_.Raise();
  }
  engine::Subscription SubscribeConfigFetched(std::function<void()> handler) override {
    return fetched_.Subscribe(std::move(handler));
  }
  // Works only on a pending fetch, so `applies` counts real applications: one fetch followed by
  // two calls gives 1. The flag is dropped before the task completes, so code resumed by
  // TrySetResult already finds nothing pending.
  void ApplyFetchedConfig() override {
    if (!pending) return;
    pending = false;
    ++applies;
    applied_.TrySetResult();
  }
  ConfigUpdatedEvent& ConfigUpdated() override { return updated_; }
  ConfigUpdatedForTypeEvent& ConfigUpdatedForType() override { return updatedForType_; }
  void RegisterAnalyticsEventListener(
      std::shared_ptr<Calmorren::RemoteConfig::IRemoteConfigAnalyticsEventListener>) override {}

  bool pending = false;
  int applies = 0;

 private:
  engine::TaskCompletionSource<> applied_;
  engine::Event<> fetched_;
  ConfigUpdatedEvent updated_;
  ConfigUpdatedForTypeEvent updatedForType_;
};

class FakePopups final : public Calmorren::Popups::IPopupManager, Recorder {
 public:
  using Recorder::Recorder;
  void RegisterPopup(std::shared_ptr<Calmorren::Popups::IPopup>) override {}
  void IncrementAppStartCount() override { Note("IncrementAppStartCount"); }
  void IncrementGameStartCount() override {}
  engine::Task<> ShowPopups(std::string trigger) override {
    Note("ShowPopups " + trigger);
    // Thrown from the call itself, before any task exists, unlike the authentication failure
    // below.
    if (fail) throw std::runtime_error("consent popup broke");
    return engine::Task<>::CompletedTask();
  }
  bool fail = false;
};

class FakeAuthentication final : public IAuthenticationService, Recorder {
 public:
  using Recorder::Recorder;
  engine::Task<bool> AuthenticateAsync() override {
    Note("Authenticate");
    if (fail) return Fail();
    return engine::Task<bool>::FromResult(false);
  }
  bool fail = false;

 private:
  // AuthenticateAsync hands back ready-made tasks, so the failing path needs a coroutine of its
  // own: the error arrives a frame later, through the awaited task.
  static engine::Task<bool> Fail() {
    co_await engine::NextFrame();
    throw std::runtime_error("no network");
  }
};

class FakeVersionUpdate final : public IVersionUpdateService {
 public:
  VersionUpdateType type = VersionUpdateType::None;
  [[nodiscard]] bool HasPendingUpdate() const override { return type != VersionUpdateType::None; }
  [[nodiscard]] VersionUpdateData UpdateData() const override {
    return {type, "market://details?id=com.calmorren.glimo"};
  }
};

class FakeTutorial final : public level::ITutorialService {
 public:
  bool active = false;
  [[nodiscard]] bool IsTutorialActive() const override { return active; }
  void FinishTutorial() override { active = false; }
};

}  // namespace app::testing
