#pragma once

#include <cstdint>

#include "app/api/game_camera.h"
#include "app/api/i_transition_screen_service.h"
#include "app/states/transition_screen.h"
#include "flow/asset_source.h"

namespace app {

// Owns the transition screen: made on the first open, kept across scene
// loads and never destroyed here.
class TransitionScreenService final : public ITransitionScreenService {
 public:
  static constexpr float kMinimumDisplaySeconds = 0.5f;

  // `transitionScreenHandle` is the application's screen handle.
  TransitionScreenService(flow::AssetSource<TransitionScreen>& transitionScreenHandle, const GameCamera& gameCamera);

  engine::Task<> OpenTransitionScreen() override;
  engine::Task<> OpenSplashToMenuTransitionScreen() override;
  engine::Task<> CloseTransitionScreen() override;
  [[nodiscard]] bool IsTransitionFinished() const override { return !isTransitionInProgress_; }

  engine::Task<> OpenTransitionScreenInternal(bool forceSplashImage);
  // Waits `delay` seconds of scaled game time.
  static engine::Task<> MinimumDisplayTime(float delay);

 private:
  flow::AssetSource<TransitionScreen>& transitionScreenHandle_;
  const GameCamera& gameCamera_;
  bool isTransitionInProgress_ = false;
  bool isCloseInProgress_ = false;
  // Counts opens, so a close that an open overtook leaves the screen marked up.
  std::uint64_t opens_ = 0;
};

}  // namespace app
