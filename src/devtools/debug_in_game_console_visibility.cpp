/*
 * Shows or hides the console by switching its background image and the listed objects together.
 */
#include "devtools/debug_in_game_console_visibility.h"

#include "engine/runtime/game_object.h"
#include "engine/ui/image.h"

namespace devtools {

void DebugInGameConsoleVisibility::SetShown(bool shown) {
  if (background != nullptr) background->set_enabled(shown);
  for (engine::GameObject* element : elements) element->SetActive(shown);
}

// Points a clone at its own parts, so that it does not switch the original's.
void DebugInGameConsoleVisibility::RemapReferences(const engine::CloneMap& map) {
  background = map(background);
  for (engine::GameObject*& element : elements) element = map(element);
}

}  // namespace devtools
