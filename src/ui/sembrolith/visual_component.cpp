/*
 * Finds the VisualObject beside the component, initialises it and passes ticks on to it, so
 * derived components that override Initialize or Tick need to call these versions. Without a
 * VisualObject both do nothing more.
 */
#include "ui/sembrolith/visual_component.h"

#include "engine/runtime/game_object.h"

namespace CalMorren::Sembrolith::UI::Components {

void VisualComponent::Initialize() {
  visualObject = GetComponent<Sembrolith::VisualObject>();
  hasVisualObject = visualObject != nullptr;
  if (hasVisualObject) visualObject->Initialize();
}

void VisualComponent::Tick(float deltaTime) {
  if (hasVisualObject && visualObject != nullptr) visualObject->Tick(deltaTime);
}

void PlayFeedback(VisualComponent& component, Sequence& sequence) {
  sequence.Play(component.VisualObject(), false, true, true);
}

}  // namespace CalMorren::Sembrolith::UI::Components
