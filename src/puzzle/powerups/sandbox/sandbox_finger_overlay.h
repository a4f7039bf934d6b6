#pragma once

#include <memory>

#include "app/api/game_camera.h"
#include "engine/runtime/object_ref.h"
#include "engine/runtime/transform.h"
#include "level/api/tutorial_finger_screen_presenter.h"

namespace puzzle {

// The tutorial finger: a marker over a point of the board, on its own
// canvas, drawn at the sorting the caller asks for.
class SandboxFingerOverlay final : public level::TutorialFingerScreenPresenter {
 public:
  static constexpr int kCanvasOrder = 200;

  explicit SandboxFingerOverlay(std::shared_ptr<app::GameCamera> camera) : camera_(std::move(camera)) {}
  ~SandboxFingerOverlay() override { Hide(); }
  SandboxFingerOverlay(const SandboxFingerOverlay&) = delete;
  SandboxFingerOverlay& operator=(const SandboxFingerOverlay&) = delete;

  engine::Task<> Show(engine::Vector3 worldPosition, std::optional<level::SortingData> sorting) override;
  void Hide() override;
  [[nodiscard]] bool IsOpened() const override { return opened_; }

  // The finger's position on the screen, in pixels.
  [[nodiscard]] engine::Vector2 ScreenPosition() const { return screenPosition_; }

 private:
  std::shared_ptr<app::GameCamera> camera_;
  engine::ObjectRef<engine::GameObject> canvas_;
  engine::Vector2 screenPosition_{};
  bool opened_ = false;
};

// Builds the finger marker under `parent` at `screenPosition` (pixels).
engine::GameObject* CreateFingerMarker(engine::Transform& parent, engine::Vector2 screenPosition);

}  // namespace puzzle
