#pragma once

#include <memory>

#include "level/api/tutorial_tap_screen_presenter.h"
#include "level/flow/tutorial_overlay_presenters.h"
#include "level/flow/tutorial_raycast_filter.h"

namespace level::gameplay {

// One tutorial step on one object: dim behind it, the finger and the
// message in front of it, and taps for it alone until the step ends.
class TutorialTapScreenPresenter final : public level::TutorialTapScreenPresenter {
 public:
  static constexpr double kTargetChangeSeconds = 0.1;

  TutorialTapScreenPresenter(std::shared_ptr<app::GameCamera> gameCamera,
                             std::shared_ptr<TutorialDimScreenPresenter> dimPresenter,
                             std::shared_ptr<TutorialFingerScreenPresenter> fingerPresenter,
                             std::shared_ptr<TutorialMessageScreenPresenter> messagePresenter,
                             std::shared_ptr<TutorialRaycastFilterService> raycastFilterService);

  // Completes at once, showing and blocking nothing, for an object with
  // neither a sorting group nor a canvas above it.
  engine::Task<> Show(engine::GameObject& target, std::string messageTex,
                      std::function<engine::Task<>()> waitForNextStep) override;
  void Hide() override;

 private:
  std::shared_ptr<app::GameCamera> gameCamera_;
  std::shared_ptr<TutorialDimScreenPresenter> dimPresenter_;
  std::shared_ptr<TutorialFingerScreenPresenter> fingerPresenter_;
  std::shared_ptr<TutorialMessageScreenPresenter> messagePresenter_;
  std::shared_ptr<TutorialRaycastFilterService> raycastFilterService_;
  engine::ObjectRef<engine::GameObject> currentTutorialObject_;
};

}  // namespace level::gameplay
