/*
 * Translates SDL key codes to KeyCode without keeping state: letters and digits by offset, other
 * keys through a switch, with the Android back key treated as Escape.
 */
#pragma once

#include <SDL_keycode.h>

#include "engine/input/input.h"

namespace engine {

// SDL's key codes → the engine's. Keys the game does not use map to None.
inline KeyCode FromSdlKey(SDL_Keycode key) {
  // SDLK_c is SDLK_a + 2, so it becomes KeyCode::A + 2. This needs KeyCode to list A to Z, and
  // Alpha0 to Alpha9 below, consecutively.
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_LALT: return KeyCode::LeftAlt;
    default: return KeyCode::None;
  }
}

}  // namespace engine
