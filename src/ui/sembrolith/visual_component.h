#pragma once

#include "engine/runtime/component.h"
#include "ui/api/interfaces.h"
#include "ui/sembrolith/sequence.h"
#include "ui/sembrolith/visual_object.h"

namespace CalMorren::Sembrolith::UI::Components {

// A toolkit component: owns sequences it plays on the VisualObject of its
// object. It is initialised once (by its updater, its container or screen
// code) and ticked every frame by one of them.
class VisualComponent : public engine::Component, public IInitialisable, public ITickable {
 public:
  [[nodiscard]] int InitializeOrder() const override { return 0; }
  [[nodiscard]] bool IsInitialized() const override { return visualObject != nullptr && visualObject->IsInitialized(); }
  void Initialize() override;
  void Tick(float deltaTime) override;
  [[nodiscard]] Sembrolith::VisualObject* VisualObject() const { return visualObject; }

 protected:
  VisualComponent() = default;
  VisualComponent(const VisualComponent& other) : Component(other) {}

  Sembrolith::VisualObject* visualObject = nullptr;
  bool hasVisualObject = false;
};

// Plays a sequence on the component's object: not instant, interrupting,
// firing events, as pointer feedback does.
void PlayFeedback(VisualComponent& component, Sequence& sequence);

}  // namespace CalMorren::Sembrolith::UI::Components
