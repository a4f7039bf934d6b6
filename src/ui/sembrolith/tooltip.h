#pragma once

#include "engine/runtime/event.h"
#include "ui/sembrolith/button.h"
#include "ui/sembrolith/sequence.h"
#include "ui/sembrolith/visual_component.h"

namespace CalMorren::Sembrolith::UI::Components {

// Opens when its button is clicked in a state `displayOptions` allows and
// closes again `openDuration` seconds of ticks later.
class Tooltip final : public engine::ComponentBase<Tooltip, VisualComponent> {
 public:
  enum DisplayOptions { Interactive = 2, NonInteractive = 4 };

  Tooltip() = default;
  Tooltip(const Tooltip& other);

  Button* button = nullptr;
  int displayOptions = Interactive;
  float openDuration = 2;
  Sequence closed;
  Sequence opened;

  void Initialize() override;
  void Tick(float deltaTime) override;

  [[nodiscard]] float remainingDuration() const { return remainingDuration_; }

 protected:
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void Open();

  float remainingDuration_ = 0;
  engine::Subscription clicked_;
  engine::Subscription clickedNonInteractive_;
};

}  // namespace CalMorren::Sembrolith::UI::Components
