#pragma once

#include <memory>
#include <optional>

#include "app/api/tutorial_config.h"
#include "engine/di/entry_points.h"
#include "foundation/data_source.h"
#include "foundation/logger_factory.h"
#include "foundation/player_prefs_host.h"
#include "level/api/i_tutorial_service.h"

namespace level {

// Whether the first-time tutorial is still to be shown: switched on by the
// tutorial configuration read at construction, and finished for good once
// "TutorialFinished" is stored.
class InteractiveTutorialService final : public ITutorialService, public engine::di::IInitializable {
 public:
  static constexpr const char* TutorialFinishedKey = "TutorialFinished";

  InteractiveTutorialService(Calmorren::Data::IDataSource<app::TutorialConfig>& tutorialConfigSource,
                             Calmorren::Logging::ILoggerFactory& loggerFactory,
                             std::shared_ptr<foundation::IPlayerPrefs> playerPrefs);

  // A configuration switched off marks the tutorial finished in the store.
  void Initialize() override;
  [[nodiscard]] bool IsTutorialActive() const override;
  void FinishTutorial() override;

 private:
  std::optional<app::TutorialConfig> tutorialConfig_;
  std::shared_ptr<Calmorren::Logging::ILogger<>> log_;
  std::shared_ptr<foundation::IPlayerPrefs> playerPrefs_;
  bool isTutorialFinished_ = false;
};

}  // namespace level
