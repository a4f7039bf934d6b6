/*
 * Declares the app state that runs between the end of a level and what follows it. Enter awaits
 * the ad and then fires the forward trigger, so the state reports that it is done through that
 * trigger and not through a return value.
 */
#pragma once

#include "ads/api/i_ad_manager.h"
#include "app/api/app_triggers.h"
#include "flow/api/app_state.h"
#include "foundation/i_log.h"
#include "level/api/i_level_progression.h"
#include "meta/api/i_user_progression.h"

namespace app {

// Between a finished level and the lobby: shows the end-of-level
// interstitial, then goes on whatever its outcome, a failure (logged)
// included.
class GameEndInterstitialState final : public flow::AppState {
 public:
  GameEndInterstitialState(const level::ILevelProgression& levelProgression,
                           const meta::IUserProgression& userProgression,
                           Calmorren::Game::ForwardTrigger& forwardTrigger, ads::IAdManager& adManager,
                           foundation::ILog& log)
      : levelProgression_(levelProgression),
        userProgression_(userProgression),
        forwardTrigger_(forwardTrigger),
        adManager_(adManager),
        log_(log) {}

  engine::Task<> Enter() override;
  engine::Task<> Exit() override { return engine::Task<>::CompletedTask(); }

 private:
  // The state owns none of these references, so their objects must outlive it. The two
  // progressions are only compared, to tell a win from a loss.
  const level::ILevelProgression& levelProgression_;
  const meta::IUserProgression& userProgression_;
  Calmorren::Game::ForwardTrigger& forwardTrigger_;
  ads::IAdManager& adManager_;
  foundation::ILog& log_;
};

}  // namespace app
