/*
 * Base fixture for tests that play a level through its bottle presenters. The constructor only
 * sets up a camera with a 2D raycaster; Open then parses a JSON record into a session and puts a
 * bot over it, so session_ and bot_ are null until a test calls it. The accessors for bottles,
 * presenters and views look into that session. Sound and haptics go to recording doubles that the
 * fixture shares with the session.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/sandbox/level_session.h"
#include "app/sandbox/puzzle_bot.h"
#include "device/api/i_haptic_service.h"
#include "engine/render/camera.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/ui/physics_2d_raycaster.h"
#include "level/level_config_json.h"
#include "meta/api/audio_service.h"
#include "puzzle/animation/regular_bottle_view.h"
#include "puzzle/doubles/recording_audio.h"
#include "puzzle/doubles/recording_haptics.h"
#include "puzzle/presenter/bottle_presenter.h"
#include "puzzle/presenter/bottle_presenter_dictionary.h"

namespace puzzle::testing {

// A level from a JSON record on the board of a camera that takes taps, on
// a controlled clock at 60 frames a second.
class PresenterFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;
  // A hang fails instead of stalling: no scene here needs this long.
  static constexpr int kMaxFrames = 60 * 20;
  static constexpr engine::Vector3 kAreaCentre{0, 0, 0};
  static constexpr engine::Vector2 kAreaSize{5, 8};

  PresenterFixture() {
    engine::GameObject* object = engine::GameObject::Create("Camera");
    // The play area lies at z = 0, so the camera stands back from it at z = -10.
    object->transform().set_position({0, 0, -10});
    camera_ = &object->AddComponent<engine::Camera>();
    // This is half the visible height: 5.5 shows y from -5.5 to 5.5, and the area, 8 units high
    // around 0, fits with 1.5 units to spare at top and bottom.
    camera_->set_orthographicSize(5.5f);
    object->AddComponent<engine::Physics2DRaycaster>();
  }

  void Open(const std::string& json) {
    session_ = std::make_unique<sandbox::LevelSession>(Game::Configs::ParseLevelConfig(json), 1, audio_, haptics_,
                                                       sandbox::LevelArea{kAreaCentre, kAreaSize});
    bot_ = std::make_unique<sandbox::PuzzleBot>(loop_, *camera_, *session_, kFrame);
  }

  // The lookup is dereferenced unchecked, so the index must be that of a bottle in the open level.
  BottleModel& Bottle(int index) { return *session_->Bottles().TryGetValue(index); }
  BottlePresenter& Presenter(int index) { return *session_->Presenters().TryGetValue(index); }
  RegularBottleView& View(int index) { return *Presenter(index).View(); }
  // True when the presenter's own token blocks either direction; a block held under another token
  // does not count.
  bool HoldsPresenterToken(int index) {
    const BlockerToken token = Presenter(index).OwnerToken();
    return Bottle(index).BlockerForPop().Contains(token) || Bottle(index).BlockerForPush().Contains(token);
  }
  // The messages logged since the last call.
  std::vector<std::string> NewLines() {
    std::vector<std::string> lines;
    const auto& all = log_.lines();
    for (; seen_ < all.size(); ++seen_) lines.push_back(all[seen_].message);
    return lines;
  }

  engine::PlayerLoop loop_;
  engine::LogCapture log_;
  engine::Camera* camera_ = nullptr;
  std::shared_ptr<RecordingAudio> audio_ = std::make_shared<RecordingAudio>();
  std::shared_ptr<RecordingHaptics> haptics_ = std::make_shared<RecordingHaptics>();
  // Members are destroyed in reverse order: the bot goes before the session it refers to, and both
  // go before the loop and the camera pointer.
  std::unique_ptr<sandbox::LevelSession> session_;
  std::unique_ptr<sandbox::PuzzleBot> bot_;

 private:
  std::size_t seen_ = 0;
};

}  // namespace puzzle::testing
