/*
 * Finds the engine text component that a label reads and writes, during initialisation.
 */
#include "ui/sembrolith/label.h"

#include "engine/runtime/game_object.h"

namespace CalMorren::Sembrolith::UI::Components {

void Label::Initialize() {
  VisualComponent::Initialize();
  textComponent = GetComponent<engine::TextLabel>();
}

}  // namespace CalMorren::Sembrolith::UI::Components
