#pragma once

#include <memory>

#include "app/api/game_camera.h"
#include "engine/runtime/object_ref.h"
#include "engine/ui/event_system.h"
#include "level/api/tutorial_tap_screen_presenter.h"

namespace puzzle {

// Dims the screen, points the finger at one object with a message, and
// lets taps reach only that object (and what lies under it).
class SandboxTutorialTapOverlay final : public level::TutorialTapScreenPresenter {
 public:
  static constexpr int kCanvasOrder = 150;

  explicit SandboxTutorialTapOverlay(std::shared_ptr<app::GameCamera> camera) : camera_(std::move(camera)) {}
  ~SandboxTutorialTapOverlay() override { Hide(); }
  SandboxTutorialTapOverlay(const SandboxTutorialTapOverlay&) = delete;
  SandboxTutorialTapOverlay& operator=(const SandboxTutorialTapOverlay&) = delete;

  engine::Task<> Show(engine::GameObject& target, std::string message,
                      std::function<engine::Task<>()> nextStep) override;
  void Hide() override;

  [[nodiscard]] bool IsShown() const { return static_cast<bool>(canvas_); }
  [[nodiscard]] const std::string& Message() const { return message_; }

 private:
  std::shared_ptr<app::GameCamera> camera_;
  engine::ObjectRef<engine::GameObject> canvas_;
  engine::EventSystem::FilterId filter_ = 0;
  std::string message_;
};

}  // namespace puzzle
