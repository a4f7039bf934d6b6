#pragma once

#include <vector>

#include "analytics/api/i_analytics_service.h"
#include "app/api/i_transition_screen_service.h"
#include "app/api/menu_sequences_config.h"
#include "meta/api/i_glimo_rewards_service.h"
#include "meta/api/i_user_coins_service.h"
#include "meta/api/i_user_progression.h"
#include "meta/chest/level_chest_screen_presenter.h"
#include "meta/lobby/last_seen_progress_store.h"
#include "meta/lobby/menu_sequence.h"
#include "meta/services/level_chest_service.h"
#include "meta/widgets/widget_presenters.h"

namespace meta {

struct LevelProgressServices {
  IUserProgression& progression;
  app::ITransitionScreenService& transition;
  widgets::LevelChestWidgetPresenter& chestWidget;
  services::LevelChestService& chests;
  LevelChestScreenPresenter& chestScreen;
  IGlimoRewardsService& rewards;
  IUserCoinsService& coins;
  analytics::IAnalyticsService& analytics;
};

// The chest bar moves on by the levels won since the lobby last showed it;
// when the last won level ends a chest's range, the chest is granted (once:
// the record moves on before the show) and opened on the chest screen.
class LevelProgressMenuSequence final : public IMenuSequence {
 public:
  LevelProgressMenuSequence(LastSeenProgressStore lastSeen, const app::MenuSequencesConfig& config,
                            LevelProgressServices services)
      : lastSeen_(std::move(lastSeen)), priorities_(config.priorities), services_(services) {}

  [[nodiscard]] int Priority() const override { return priorities_.levelProgress; }
  void Setup(MenuScreenPresenter& menu) override;
  engine::Task<> Play() override;
  [[nodiscard]] bool CanBeSkip() const override;

  // The level won last (`currentLevel` - 1) ends its chest's range.
  [[nodiscard]] bool CanChestBeOpened(int currentLevel) const;

 private:
  [[nodiscard]] bool HasLevelIncreased() const;
  void SetLastSeenLevel(int level) { lastSeen_.SetLevel(level); }
  [[nodiscard]] std::vector<GlimoRewardItem> GetRewardItems(int currentLevel) const;
  void GrantRewards(const std::vector<GlimoRewardItem>& items);
  engine::Task<> GiveChestRewards(int currentLevel);

  LastSeenProgressStore lastSeen_;
  app::MenuSequencePriorities priorities_;
  LevelProgressServices services_;
  MenuScreenPresenter* menu_ = nullptr;
  bool isGivingRewardsAnimPlaying_ = false;
};

}  // namespace meta
