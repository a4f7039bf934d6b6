#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/sandbox/board_area.h"
#include "app/sandbox/level_session.h"
#include "app/sandbox/puzzle_bot.h"
#include "app/sandbox/sandbox_audio_service.h"
#include "app/sandbox/sandbox_haptics.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/render/camera.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/ui/physics_2d_raycaster.h"
#include "puzzle/presenter/bottle_presenter.h"
#include "puzzle/presenter/bottle_presenter_dictionary.h"

namespace sandbox::testing {

// A camera that takes taps over a level area, and one level session at a
// time on a controlled clock at 60 frames a second, with the desktop's own
// sounds (silent here) and logged haptics.
class BoardFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;
  static constexpr LevelArea kArea = kBoardArea;

  BoardFixture() {
    engine::GameObject* object = engine::GameObject::Create("Camera");
    object->transform().set_position({0, 0, -10});
    camera_ = &object->AddComponent<engine::Camera>();
    camera_->set_orthographicSize(kBoardCameraSize);
    object->AddComponent<engine::Physics2DRaycaster>();
  }

  void Open(Game::Configs::LevelConfig level, int number = 1) {
    bot_.reset();
    session_.reset();
    session_ = std::make_unique<LevelSession>(std::move(level), number, audio_, haptics_, kArea);
    bot_ = std::make_unique<PuzzleBot>(loop_, *camera_, *session_, kFrame);
  }

  // Whether any bottle's chains still hold a presenter's token.
  [[nodiscard]] bool AnyPresenterToken() const {
    for (const auto& [index, presenter] : session_->Presenters()) {
      const auto& model = *presenter->Model();
      const auto token = presenter->OwnerToken();
      if (model.BlockerForPop().Contains(token) || model.BlockerForPush().Contains(token)) return true;
    }
    return false;
  }

  engine::testing::ScopedDataFolder data_;
  engine::PlayerLoop loop_;
  engine::LogCapture log_;
  engine::Camera* camera_ = nullptr;
  std::shared_ptr<meta::AudioService> audio_ = std::make_shared<SandboxAudioService>();
  SandboxHaptics hapticsHost_;
  std::shared_ptr<device::IHapticService> haptics_ = hapticsHost_.Service();
  std::unique_ptr<LevelSession> session_;
  std::unique_ptr<PuzzleBot> bot_;
};

}  // namespace sandbox::testing
