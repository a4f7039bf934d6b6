/*
 * Plays the built-in levels one after another with a single camera and one level session at a
 * time. The constructor makes the camera, hooks Update into the loop and loads the first level.
 * Update watches the session for a win and, after a delay, calls Load for the next number. Load
 * fits the new session into the rectangles that Area derives from the camera.
 */
#include "app/sandbox/level_sandbox.h"

#include <exception>

#include <fmt/format.h>

#include "app/sandbox/sandbox_audio_service.h"
#include "engine/render/camera.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/ui/physics_2d_raycaster.h"
#include "puzzle/powerups/sandbox/sandbox_bottom_bar.h"

namespace sandbox {
namespace {

constexpr float kCameraSize = 5.5f;
// Of the camera's view: the rest is left for the game's screens.
constexpr float kAreaWidth = 0.9f;
// The area's top, up from the view's centre; its bottom stays clear of the
// power-up bar, which scales with the screen's width.
constexpr float kAreaTopY = 0.34f;
// A fraction of the view's width, not its height, so Area multiplies it by the width.
constexpr float kBarClearance =
    (puzzle::SandboxBottomBar::kHeight + puzzle::SandboxBottomBar::kGap) / puzzle::SandboxBottomBar::kReferenceWidth;
// The colour orders wait above the board.
constexpr float kOrdersCentreY = 0.41f;
constexpr float kOrdersHeight = 0.11f;
const engine::Color kBackground = engine::Color::FromHex("#0B1E3F");

}  // namespace

LevelSandbox::LevelSandbox(engine::PlayerLoop& loop, const BuiltInLevels& levels, int firstLevel, bool powerUps)
    : loop_(loop), powerUps_(powerUps), catalogue_(loop, levels), audio_(std::make_shared<SandboxAudioService>()) {
  engine::GameObject* object = engine::GameObject::Create("Main Camera");
  object->transform().set_position({0, 0, -10});
  auto& camera = object->AddComponent<engine::Camera>();
  camera.set_orthographicSize(kCameraSize);
  camera.set_backgroundColor(kBackground);
  object->AddComponent<engine::Physics2DRaycaster>();
  camera_ = &camera;
  update_ = loop_.Add(engine::LoopPhase::Update, [this] { Update(); });
  // Comes last because Load needs the camera, both for Area and for the power-ups.
  Load(firstLevel);
}

LevelSandbox::~LevelSandbox() {
  // The handler captures `this`, so it goes first. The session follows before the camera it may
  // have been given.
  loop_.Remove(update_);
  session_.reset();
  if (camera_) engine::Object::Destroy(&camera_->gameObject());
}

LevelArea LevelSandbox::Area() const {
  // With size 5.5 and aspect 0.5 the view is 11 high and 5.5 wide. Around a centre of y = 0 the
  // board's top is at 3.74, and the orders span about 3.9 to 5.1, clear above it.
  const float height = 2 * camera_->orthographicSize();
  const float width = height * camera_->aspect();
  const engine::Vector3 centre = camera_->transform().position();
  const float top = centre.y + kAreaTopY * height;
  const float bottom = centre.y - height / 2 + kBarClearance * width;
  return {{centre.x, (top + bottom) / 2, 0},
          {width * kAreaWidth, top - bottom},
          {centre.x, centre.y + kOrdersCentreY * height, 0},
          {width * kAreaWidth, height * kOrdersHeight}};
}

void LevelSandbox::Load(int number) {
  // The old level is torn down before the next is built, so two boards never exist together. A
  // negative nextLevelAt_ means no win is waiting.
  session_.reset();
  nextLevelAt_ = -1;
  // A level that cannot be built or played yet is skipped, once round the
  // whole set.
  for (int tried = 0; tried < catalogue_.Count(); ++tried) {
    // Numbers are 1-based and wrap: with 10 levels, asking for 11 gives (11 - 1 + 0) % 10 + 1 = 1.
    const int level = (number - 1 + tried) % catalogue_.Count() + 1;
    try {
      auto config = catalogue_.Load(level);
      session_ = std::make_unique<LevelSession>(std::move(config), level, audio_, haptics_.Service(), Area(),
                                                powerUps_ ? camera_.get() : nullptr);
      engine::Log::Info(fmt::format("Level {0} of {1}", level, catalogue_.Count()));
      return;
    } catch (const std::exception& error) {
      engine::Log::Exception(error);
    }
  }
  engine::Log::Error("No built-in level could be loaded");
  loop_.RequestQuit();
}

void LevelSandbox::Update() {
  if (!session_) return;
  const double now = loop_.time().time();
  // The negative check counts a level's win once, even though WinCount stays above zero during the
  // delay.
  if (nextLevelAt_ < 0 && session_->WinCount() > 0) {
    ++levelsWon_;
    nextLevelAt_ = now + kNextLevelDelay;
  }
  if (nextLevelAt_ >= 0 && now >= nextLevelAt_) Load(session_->LevelNumber() + 1);
}

}  // namespace sandbox
