#pragma once

#include "engine/runtime/component.h"
#include "ui/sembrolith/visual_component.h"

namespace CalMorren::Sembrolith::UI::Components {

// Initialises its object's toolkit components (on creation or on the first
// frame) and ticks them every frame, unless a container above it does.
// Add it after the object's other toolkit components: it looks for them
// when it wakes.
class VisualObjectUpdater final : public engine::ComponentBase<VisualObjectUpdater> {
 public:
  enum class StartupPhase { OnCreation = 0, OnFirstFrame = 1 };

  bool autoInitialize = true;
  StartupPhase initializeOn = StartupPhase::OnCreation;
  bool autoTick = true;

  void Initialize();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  Sembrolith::VisualObject* visualObject = nullptr;
  VisualComponent* visualComponent = nullptr;
};

}  // namespace CalMorren::Sembrolith::UI::Components
