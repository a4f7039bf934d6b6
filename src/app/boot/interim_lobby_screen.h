#pragma once

#include <memory>

#include "app/api/game_camera.h"
#include "engine/runtime/object_ref.h"
#include "meta/api/i_menu_screen_presenter.h"
#include "meta/api/i_user_coins_service.h"
#include "meta/api/i_user_progression.h"

namespace engine {
class GameObject;
class TextLabel;
}  // namespace engine

namespace app::interim {

// Waiting for the lobby: the smallest lobby screen, with the next level's
// start button and the player's coins and lives.
class LobbyScreenPresenter final : public meta::IMenuScreenPresenter {
 public:
  // The start button's object, for bots and tests that tap it.
  static constexpr const char* kStartButtonName = "StartButton";

  LobbyScreenPresenter(std::shared_ptr<meta::IUserProgression> userProgression,
                       std::shared_ptr<meta::IUserCoinsService> userCoinsService, std::shared_ptr<GameCamera> camera);
  ~LobbyScreenPresenter() override;
  LobbyScreenPresenter(const LobbyScreenPresenter&) = delete;
  LobbyScreenPresenter& operator=(const LobbyScreenPresenter&) = delete;

  engine::Task<> Enter() override;
  engine::Task<> Exit() override;
  void SetLives(int livesToDisplay) override;
  engine::Task<> AnimateFlyingLives(int /*count*/) override { return engine::Task<>::CompletedTask(); }

 private:
  std::shared_ptr<meta::IUserProgression> userProgression_;
  std::shared_ptr<meta::IUserCoinsService> userCoinsService_;
  std::shared_ptr<GameCamera> camera_;
  engine::ObjectRef<engine::GameObject> screen_;
  engine::ObjectRef<engine::TextLabel> lives_;
  int livesShown_ = 0;
};

}  // namespace app::interim
