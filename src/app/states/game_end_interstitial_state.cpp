#include "app/states/game_end_interstitial_state.h"

#include <exception>

#include <fmt/format.h>

#include "ads/api/placements.h"

namespace app {

engine::Task<> GameEndInterstitialState::Enter() {
  // The current level moved past the one just played only when it was won.
  const ads::InterstitialPlacement& placement = userProgression_.CurrentLevelNumber() > levelProgression_.LevelNumber()
                                                    ? ads::Placements::InterstitialGameEndWin
                                                    : ads::Placements::InterstitialGameEndLose;
  // The ad decides nothing: the lobby follows whatever it does.
  try {
    const bool adResult = co_await adManager_.ShowInterstitial(placement).Task;
    log_.Info(fmt::format("Interstitial shown: adPlacementId is {}, adResult is {}", placement.Name,
                          adResult ? "True" : "False"));
  } catch (const std::exception& error) {
    log_.Error(fmt::format("Interstitial failed: adPlacementId is {}, {}", placement.Name, error.what()));
  }
  forwardTrigger_.Fire();
}

}  // namespace app
