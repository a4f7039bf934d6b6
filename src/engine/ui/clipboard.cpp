/*
 * Each set also stores the text in text_, so reads fall back to it when SDL video is not running
 * or reports no clipboard text.
 */
#include "engine/ui/clipboard.h"

#include <SDL.h>

namespace engine {

std::string Clipboard::text() const {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_HasClipboardText() == SDL_TRUE) {
    char* text = SDL_GetClipboardText();
    std::string copy = text != nullptr ? text : "";
    SDL_free(text);
    return copy;
  }
  return text_;
}

void Clipboard::set_text(const std::string& text) {
  text_ = text;
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_SetClipboardText(text.c_str());
}

}  // namespace engine
