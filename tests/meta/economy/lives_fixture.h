/*
 * Builds the lives service and its restorer on real files, with a clock, a per-second event and a
 * remote configuration that the test drives by hand. A session holds what dies with the process;
 * the clock, the lives configuration, the reports and the infinite-lives fake belong to the
 * fixture and carry over to the next session. Tests usually start with Run(), move time with
 * Advance() and let the session react with Tick().
 */
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "backend/api/i_remote_config_provider.h"
#include "engine/async/completion_source.h"
#include "engine/runtime/player_loop.h"
#include "foundation/inventory/inventory_builder.h"
#include "foundation/memory_data_sources.h"
#include "foundation/player_prefs_host.h"
#include "meta/api/user_constants.h"
#include "meta/economy/economy_fixture.h"
#include "meta/economy/economy_reports.h"
#include "meta/economy/persistent_data_source_inventory_storage.h"
#include "meta/economy/user_lives_restorer.h"
#include "meta/economy/user_lives_service.h"
#include "support/manual_unity_events.h"

namespace meta::testing {

// One number drives both answers: infinite lives are active while `remaining` is above 0, and they
// start out off.
class FakeInfiniteLives final : public IUserInfiniteLivesService {
 public:
  [[nodiscard]] bool InfiniteLivesActive() const override { return remaining > 0; }
  [[nodiscard]] int InfiniteLivesRemainingTime() const override { return remaining; }
  void DebugForceInfiniteLivesStartTime(int /*secondsOffset*/) override {}
  int remaining = 0;
};

// Only the applied-configuration wait matters to the lives.
class AppliedRemoteConfig final : public Calmorren::RemoteConfig::IRemoteConfigProvider {
 public:
  // The task stays pending until `applied` is completed, which lets a test look at the state
  // before the configuration arrives.
  engine::Task<> FetchedConfigAppliedTask() override { return applied.GetTask(); }
  void Initialize() override {}
  Calmorren::RemoteConfig::ConfigRecord GetRecord(const Calmorren::RemoteConfig::ConfigType&) override { return {}; }
  Calmorren::RemoteConfig::ConfigRecord GetBuiltInRecord(const Calmorren::RemoteConfig::ConfigType&) override {
    return {};
  }
  void HandleFetchedConfig(const std::optional<std::string>&) override {}
  engine::Subscription SubscribeConfigFetched(std::function<void()>) override { return {}; }
  void ApplyFetchedConfig() override {}
  ConfigUpdatedEvent& ConfigUpdated() override { return updated; }
  ConfigUpdatedForTypeEvent& ConfigUpdatedForType() override { return updatedForType; }
  void RegisterAnalyticsEventListener(
      std::shared_ptr<Calmorren::RemoteConfig::IRemoteConfigAnalyticsEventListener>) override {}
  engine::TaskCompletionSource<> applied;
  ConfigUpdatedEvent updated;
  ConfigUpdatedForTypeEvent updatedForType;
};

using ManualEvents = test_support::ManualUnityEvents;

// One run of the game's lives on a controlled UTC clock, with real files
// under a fresh persistent folder: `Run()` starts a session, dropping the
// last one as a killed process would.
class LivesTest : public PersistentFolderTest {
 protected:
  // Rebuilt for each run, including the remote configuration, so a new session waits for its
  // configuration again.
  struct Session {
    std::shared_ptr<Calmorren::Inventory::IInventory> inventory;
    std::shared_ptr<foundation::PlayerPrefsHost> prefs;
    std::shared_ptr<UserLivesService> lives;
    std::shared_ptr<UserLivesRestorer> restorer;
    std::shared_ptr<AppliedRemoteConfig> remoteConfig = std::make_shared<AppliedRemoteConfig>();
    std::shared_ptr<ManualEvents> events = std::make_shared<ManualEvents>();
  };

  // A session whose restorer still waits for the configuration.
  void Open() {
    // The old session goes before the new one is built, so the two do not overlap and the new one
    // finds its state in the files.
    session.reset();
    session = std::make_unique<Session>();
    session->inventory = Calmorren::Inventory::Builder::Default()
                             .WithStorage(std::make_shared<PersistentDataSourceInventoryStorage>())
                             .Build();
    session->prefs = std::make_shared<foundation::PlayerPrefsHost>(nullptr);
    session->lives = std::make_shared<UserLivesService>(session->inventory, infinite, config);
    // The clock lambda reads the fixture's `now` on each call, so Advance() affects a session that
    // is already running.
    session->restorer = std::make_shared<UserLivesRestorer>(
        session->lives, [this] { return now; }, config, session->events, session->remoteConfig, session->prefs,
        analytics);
    session->lives->Initialize();
    session->restorer->Initialize();
  }
  void Run() {
    Open();
    session->remoteConfig->applied.TrySetResult();
  }
  void SetAvailable(int lives) { session->lives->SetLives(lives); }
  // Moves the clock and raises nothing. Fractions of a second are accepted; what is finer than a
  // TimeSpan tick is cut off.
  void Advance(double seconds) {
    now = now + std::chrono::duration_cast<Calmorren::TimeSpan>(std::chrono::duration<double>(seconds));
  }
  // Raises the event once however far the clock has moved: Advance(3600) followed by Tick() is one
  // event, not 3600.
  void Tick() { session->events->second.Raise(); }
  // Age of the stored restore start, measured on the test's clock. The preference must already
  // hold decimal text, since std::stoll throws when it finds no number.
  [[nodiscard]] double StartAgeSeconds() const {
    const std::string text = session->prefs->GetString(UserConstants::Lives::PlayerLiveRestoreStartingTime, "");
    return std::chrono::duration<double>(now - Calmorren::DateTime(std::stoll(text))).count();
  }
  // Saves a whole new configuration, so fields other than these two fall back to their defaults.
  // It works before a session exists, because the source belongs to the fixture.
  void SetConfig(int maxLives, int regenerationTime) {
    app::LivesConfig value;
    value.maxLives = maxLives;
    value.regenerationTime = regenerationTime;
    (void)config->Save(value);
  }

  engine::PlayerLoop loop;
  // A fixed start keeps ages and waiting times independent of the machine's clock.
  Calmorren::DateTime now{Calmorren::DateTime(638'700'000'000'000'000, Calmorren::DateTimeKind::Utc)};
  std::shared_ptr<EconomyReports> analytics = std::make_shared<EconomyReports>();
  std::shared_ptr<FakeInfiniteLives> infinite = std::make_shared<FakeInfiniteLives>();
  std::shared_ptr<Calmorren::Data::InMemoryDataSource<app::LivesConfig>> config =
      std::make_shared<Calmorren::Data::InMemoryDataSource<app::LivesConfig>>(app::LivesConfig{5, 0, 0, 1800});
  // Declared last so that it is destroyed first, while the clock, configuration and loop above
  // still exist and before the base class removes the folder.
  std::unique_ptr<Session> session;
};

}  // namespace meta::testing
