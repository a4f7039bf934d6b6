#pragma once

#include <memory>
#include <string>
#include <utility>

#include "analytics/api/i_gameplay_stats_tracker.h"
#include "app/api/i_app_settings_service.h"
#include "app/api/i_profile_settings_screen_presenter.h"
#include "app/api/i_settings_meta_screen_presenter.h"
#include "app/api/i_user_profile_service.h"
#include "foundation/data_source.h"
#include "foundation/inventory/inventory.h"
#include "meta/api/i_bottom_bar_menu_presenter.h"
#include "meta/api/i_lives_inventory_screen_presenter.h"
#include "meta/api/i_user_progression.h"

// Services of the meta game and analytics that the application scope
// registers while those subsystems are still being built. Each is marked
// with what it waits for.
namespace app::interim {

// Waiting for the meta game's progression: levels won, kept as an
// inventory counter; no replay cycle.
class InventoryUserProgression final : public meta::IUserProgression {
 public:
  static constexpr const char* kFinishedLevelsItem = "FinishedLevels";
  explicit InventoryUserProgression(std::shared_ptr<Calmorren::Inventory::IInventory> inventory)
      : inventory_(std::move(inventory)) {}
  [[nodiscard]] int FinishedLevels() const override { return inventory_->GetItemCount(kFinishedLevelsItem); }
  [[nodiscard]] int RealLevel() const override { return FinishedLevels(); }
  [[nodiscard]] int ReplayLevel() const override { return 0; }
  [[nodiscard]] bool IsProgressionLoaded() const override { return true; }
  void IncrementLevelProgress(bool /*isRealProgress*/) override {
    inventory_->Add(kFinishedLevelsItem, 1);
    LevelProgressIncreased.Raise();
  }
  void SetLevelProgress(int newLevel, int /*totalLevelCount*/) override { SetFinishedLevels(newLevel); }
  void SetFinishedLevels(int newLevel) override {
    const int current = FinishedLevels();
    if (newLevel > current) inventory_->Add(kFinishedLevelsItem, newLevel - current);
    if (newLevel < current) inventory_->Remove(kFinishedLevelsItem, current - newLevel);
  }

 private:
  std::shared_ptr<Calmorren::Inventory::IInventory> inventory_;
};

// Waiting for the game's round statistics.
class UncountedGameplayStats final : public analytics::IGameplayStatsTracker {
 public:
  void IncreaseNumberOfMoves() override {}
  void IncreaseGoalProgress(const std::string&) override {}
};

// Waiting for the lobby's settings service: keeps the switches in their file.
class StoredAppSettings final : public IAppSettingsService {
 public:
  explicit StoredAppSettings(std::shared_ptr<Calmorren::Data::IDataSource<AppSettingsData>> source)
      : source_(std::move(source)) {}
  void ApplyAppSettings(const AppSettingsData& data) override;

 private:
  std::shared_ptr<Calmorren::Data::IDataSource<AppSettingsData>> source_;
};

// Waiting for the lobby's profile service.
class StoredUserProfile final : public IUserProfileService {
 public:
  explicit StoredUserProfile(std::shared_ptr<Calmorren::Data::IDataSource<UserProfile>> source)
      : source_(std::move(source)) {}
  [[nodiscard]] UserProfile GetCurrentUserProfile() override;
  void SetCurrentUserProfile(const UserProfile& profile) override;

 private:
  std::shared_ptr<Calmorren::Data::IDataSource<UserProfile>> source_;
};

// Waiting for the lobby's screens: the bottom bar shows nothing, and the
// settings, profile and lives screens close as soon as they are asked to
// open, so no visit can leave the player stuck.
class NoBottomBar final : public meta::IBottomBarMenuPresenter {
 public:
  engine::Task<> Enter() override { return engine::Task<>::CompletedTask(); }
  engine::Task<> Exit() override { return engine::Task<>::CompletedTask(); }
};

class ClosingLivesInventoryScreen final : public meta::ILivesInventoryScreenPresenter {
 public:
  engine::Task<> Enter() override;
  engine::Task<> Exit() override { return engine::Task<>::CompletedTask(); }
};

class ClosingSettingsScreen final : public ISettingsMetaScreenPresenter {
 public:
  void SetAppSettingsData(const AppSettingsData&) override {}
  engine::Task<> Enter() override;
  engine::Task<> Exit() override { return engine::Task<>::CompletedTask(); }
};

class ClosingProfileScreen final : public IProfileSettingsScreenPresenter {
 public:
  engine::Task<> Initialize(const UserProfile&) override;
  engine::Task<> Exit() override { return engine::Task<>::CompletedTask(); }
};

}  // namespace app::interim
