/*
 * Prepares a scene and in-memory fakes for tests of DebugService. The fixture's constructor builds
 * a debug sheet, a console and a frame rate graph inside a player loop, but the service is made
 * only on request, so a test can first change the environment, the stored preferences or the
 * graph's state. The fakes are shared between the fixture and the service, and the test reads from
 * their fields what the service asked of them. Fetching and applying a remote configuration are
 * separate steps that the test triggers itself.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "backend/api/i_remote_config_provider.h"
#include "device/api/i_haptic_service.h"
#include "devtools/debug_in_game_console_visibility.h"
#include "devtools/debug_service.h"
#include "engine/async/completion_source.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "foundation/player_prefs_host.h"
#include "platform/debugconsole/debug_log_manager.h"
#include "support/fake_app_info.h"

namespace devtools::testing {

// A remote configuration the test fetches and applies.
class ScriptedRemoteConfig final : public Calmorren::RemoteConfig::IRemoteConfigProvider {
 public:
  engine::Task<> FetchedConfigAppliedTask() override { return applied_.GetTask(); }
  void Initialize() override {}
  Calmorren::RemoteConfig::ConfigRecord GetRecord(const Calmorren::RemoteConfig::ConfigType&) override { return {}; }
  Calmorren::RemoteConfig::ConfigRecord GetBuiltInRecord(const Calmorren::RemoteConfig::ConfigType&) override {
    return {};
  }
  // Ignores the fetched text and only raises the event. The task from FetchedConfigAppliedTask
  // stays open, so a test can look at the state between fetched and applied.
  void HandleFetchedConfig(const std::optional<std::string>&) override { fetched_.Raise(); }
  engine::Subscription SubscribeConfigFetched(std::function<void()> handler) override {
    return fetched_.Subscribe(std::move(handler));
  }
  // Completes the task that FetchedConfigAppliedTask hands out, without raising any of the update
  // events.
  void ApplyFetchedConfig() override { applied_.TrySetResult(); }
  ConfigUpdatedEvent& ConfigUpdated() override { return updated_; }
  ConfigUpdatedForTypeEvent& ConfigUpdatedForType() override { return updatedForType_; }
  void RegisterAnalyticsEventListener(
      std::shared_ptr<Calmorren::RemoteConfig::IRemoteConfigAnalyticsEventListener>) override {}

 private:
  engine::TaskCompletionSource<> applied_;
  engine::Event<> fetched_;
  ConfigUpdatedEvent updated_;
  ConfigUpdatedForTypeEvent updatedForType_;
};

// Preferences in memory; notes the last saving mode.
class MemoryPrefs final : public foundation::IPlayerPrefs {
 public:
  // Numbers and strings are not stored, so their getters return the caller's fallback: after
  // SetInt(key, 5), GetInt(key, 1) still gives 1. Only bools are remembered.
  float GetFloat(std::string_view, float value) const override { return value; }
  int GetInt(std::string_view, int value) const override { return value; }
  std::string GetString(std::string_view, std::string_view value) const override { return std::string(value); }
  bool GetBool(std::string_view key, bool value) const override {
    const auto it = bools.find(std::string(key));
    return it == bools.end() ? value : it->second;
  }
  void SetFloat(std::string_view, float, foundation::PlayerPrefsDiskSavingMode) override {}
  void SetInt(std::string_view, int, foundation::PlayerPrefsDiskSavingMode) override {}
  void SetString(std::string_view, std::string_view, foundation::PlayerPrefsDiskSavingMode) override {}
  void SetBool(std::string_view key, bool value, foundation::PlayerPrefsDiskSavingMode mode) override {
    bools[std::string(key)] = value;
    lastMode = mode;
  }
  void DeleteAll(foundation::PlayerPrefsDiskSavingMode mode) override {
    bools.clear();
    lastMode = mode;
    ++deleteAlls;
  }
  void DeleteKey(std::string_view key, foundation::PlayerPrefsDiskSavingMode) override {
    bools.erase(std::string(key));
  }
  // Knows only keys written as bools; a key set through SetInt or SetString is reported as
  // missing.
  bool HasKey(std::string_view key) const override { return bools.contains(std::string(key)); }
  void Save() override {}

  std::map<std::string, bool, std::less<>> bools;
  // Empty until SetBool or DeleteAll runs. The other setters and DeleteKey take a mode but do not
  // note it here.
  std::optional<foundation::PlayerPrefsDiskSavingMode> lastMode;
  int deleteAlls = 0;
};

// Notes the standard types and the custom shapes it is asked to play.
class StandardHaptics final : public device::IHapticService {
 public:
  void ChangeHapticState(bool) override {}
  void TriggerStandardType(Calmorren::HapticFeedback::HapticType type) override { standard.push_back(type); }
  void TriggerGlimoType(device::GlimoHapticType) override {}
  // Replaces the shapes of the previous call, unlike TriggerStandardType, which adds to its list;
  // after two calls only the second set is left.
  void TriggerCustomShapes(const std::vector<device::HapticShapeConfig>& steps) override { shapes = steps; }
  std::vector<Calmorren::HapticFeedback::HapticType> standard;
  std::vector<device::HapticShapeConfig> shapes;
};

// A loop with the three developer overlays in its scene, and a service
// over them made on demand.
class DevtoolsTest : public ::testing::Test {
 protected:
  // loop_ is a member, so it already exists when this body creates the scene objects.
  DevtoolsTest() {
    sheet_ = &platform::debugsheet::CreateDebugSheet();
    engine::GameObject* console = engine::GameObject::Create("Console");
    console->AddComponent<platform::debugconsole::DebugLogManager>();
    auto& visibility = console->AddComponent<DebugInGameConsoleVisibility>();
    consolePart_ = engine::GameObject::Create("Log", &console->transform());
    // The child is listed here and not the console object, so a test can tell the child being
    // switched from the console being destroyed, which ConsoleAlive reports.
    visibility.elements.push_back(consolePart_);
    console_ = console;
    graph_ = &engine::GameObject::Create("Graph")->AddComponent<platform::framerategraph::GraphManager>();
    // Starts from Off, so that a test reading Fps can tell when something has switched the module
    // on.
    graph_->fpsModuleState = platform::framerategraph::ModuleState::Off;
  }

  // A second call builds the new service before the old one is destroyed, so both exist for a
  // moment. References returned by earlier calls are then no longer valid.
  DebugService& MakeService() {
    service_ = std::make_unique<DebugService>(remoteConfig_, appInfo_, prefs_);
    return *service_;
  }
  void Frames(int count) { loop_.StepFrames(count, 1.0 / 60); }
  [[nodiscard]] bool ConsoleAlive() const { return static_cast<bool>(console_); }
  [[nodiscard]] platform::framerategraph::ModuleState Fps() const { return graph_->fpsModuleState; }
  void Staging() { appInfo_->environment = Calmorren::AppInfo::Environment::Staging; }

  // Declared first and so destroyed last, while service_ is declared last and destroyed first: the
  // service goes while the loop, the scene and the fakes still exist.
  engine::PlayerLoop loop_;
  std::shared_ptr<ScriptedRemoteConfig> remoteConfig_ = std::make_shared<ScriptedRemoteConfig>();
  std::shared_ptr<test_support::FakeAppInfo> appInfo_ = std::make_shared<test_support::FakeAppInfo>();
  std::shared_ptr<MemoryPrefs> prefs_ = std::make_shared<MemoryPrefs>();
  platform::debugsheet::DebugSheet* sheet_ = nullptr;
  // A checked reference and not a plain pointer, because ConsoleAlive has to ask about the object
  // after it may have been destroyed.
  engine::ObjectRef<engine::GameObject> console_;
  engine::GameObject* consolePart_ = nullptr;
  platform::framerategraph::GraphManager* graph_ = nullptr;
  std::unique_ptr<DebugService> service_;
};

}  // namespace devtools::testing
