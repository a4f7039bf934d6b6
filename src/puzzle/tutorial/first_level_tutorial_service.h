#pragma once

#include <memory>
#include <optional>

#include "analytics/api/i_analytics_service.h"
#include "app/api/first_level_tutorial_config.h"
#include "engine/async/task.h"
#include "engine/di/entry_points.h"
#include "engine/runtime/cancellation.h"
#include "level/api/i_level_progression.h"
#include "level/api/i_tutorial_service.h"
#include "level/api/main_gameplay_screen_presenter.h"
#include "level/api/tutorial_tap_screen_presenter.h"
#include "meta/api/i_user_progression.h"
#include "puzzle/presenter/bottle_presenter_dictionary.h"

namespace puzzle {

// Teaches the first pour on the player's first level: one configured
// bottle at a time stands in front of a dimmed screen with the finger and a
// message and is the only thing that takes taps; the tap itself plays as
// usual (select, then pour). The steps name level 1's bottles: when another
// level is played in its place (its record refused), the tutorial is left
// out with a warning.
class FirstLevelTutorialService final : public engine::di::IStartable,
                                        public engine::IDisposable,
                                        public std::enable_shared_from_this<FirstLevelTutorialService> {
 public:
  FirstLevelTutorialService(std::shared_ptr<level::ITutorialService> tutorialService,
                            std::shared_ptr<meta::IUserProgression> userProgression,
                            std::shared_ptr<level::ILevelProgression> levelProgression,
                            std::shared_ptr<app::FirstLevelTutorialConfigScriptableObject> config,
                            std::shared_ptr<BottlePresenterDictionary> bottlePresenterDictionary,
                            std::shared_ptr<level::TutorialTapScreenPresenter> tutorialTapScreenPresenter,
                            std::shared_ptr<level::MainGameplayScreenPresenter> mainGameplayScreenPresenter,
                            std::shared_ptr<analytics::IAnalyticsService> analyticsService);

  void Start() override;
  void Dispose() override;

  engine::Task<> RunTutorialAsync(engine::CancellationToken token);

  static constexpr double kStartDelaySeconds = 1.0;

 private:
  std::shared_ptr<level::ITutorialService> tutorialService_;
  std::shared_ptr<meta::IUserProgression> userProgression_;
  std::shared_ptr<level::ILevelProgression> levelProgression_;
  std::shared_ptr<app::FirstLevelTutorialConfigScriptableObject> config_;
  std::shared_ptr<BottlePresenterDictionary> bottlePresenterDictionary_;
  std::shared_ptr<level::TutorialTapScreenPresenter> tutorialTapScreenPresenter_;
  std::shared_ptr<level::MainGameplayScreenPresenter> mainGameplayScreenPresenter_;
  std::shared_ptr<analytics::IAnalyticsService> analyticsService_;
  std::optional<engine::CancellationTokenSource> cts_;
};

}  // namespace puzzle
