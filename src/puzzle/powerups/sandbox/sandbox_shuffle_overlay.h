#pragma once

#include "engine/runtime/object_ref.h"
#include "engine/ui/event_system.h"
#include "level/api/power_up_shuffle_gameplay_screen_presenter.h"

namespace puzzle {

// A dim over the board while the shuffle waits for a bottle. A tap that
// hits a bottle goes to the bottle; any other tap lands on the dim.
class SandboxShuffleOverlay final : public level::PowerUpShuffleGameplayScreenPresenter {
 public:
  static constexpr int kCanvasOrder = 50;

  SandboxShuffleOverlay() = default;
  ~SandboxShuffleOverlay() override { Close(); }
  SandboxShuffleOverlay(const SandboxShuffleOverlay&) = delete;
  SandboxShuffleOverlay& operator=(const SandboxShuffleOverlay&) = delete;

  engine::Task<> Enter() override;
  engine::Task<> Exit() override;
  [[nodiscard]] bool IsOpen() const { return static_cast<bool>(canvas_); }

 private:
  void Close();

  engine::ObjectRef<engine::GameObject> canvas_;
  engine::ObjectRef<engine::GameObject> dim_;
  engine::EventSystem::FilterId filter_ = 0;
};

}  // namespace puzzle
