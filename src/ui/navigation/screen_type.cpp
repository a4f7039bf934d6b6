/*
 * Finds a screen on an object by running the type's predicate over its components in order.
 */
#include "ui/navigation/screen_type.h"

#include "ui/navigation/ui_screen.h"

namespace CalMorren::UI {

UIScreenWithoutIntent* ScreenType::On(const engine::GameObject& object) const {
  for (auto* screen : object.GetComponents<UIScreenWithoutIntent>())
    if (matches(*screen)) return screen;
  return nullptr;
}

}  // namespace CalMorren::UI
