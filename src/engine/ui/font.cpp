/*
 * Opens SDL_ttf faces by style and pixel size, and measures and rasterises UTF-8 text with them.
 * Get first consults a map of weak references, so equal requests share one face for as long as
 * something owns it. A short list of strong references adds to those owners, and the face is
 * closed when the last one lets go. A failed open is logged and returns null; failed rendering
 * returns an empty image.
 */
#include "engine/ui/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/application.h"
#include "engine/runtime/log.h"

namespace engine {
namespace {

// The library is started when a face first has to be opened; after a failed start the next request
// tries again.
bool EnsureTtf() {
  if (TTF_WasInit() > 0) return true;
  if (TTF_Init() != 0) {
    Log::Error(std::string("Font: cannot start SDL_ttf (") + TTF_GetError() + ")");
    return false;
  }
  return true;
}

// Faces asked for last stay open while nothing holds them, so screens built
// again and auto-sized labels trying sizes find them open with their glyphs
// loaded.
constexpr std::size_t kFacesKeptOpen = 16;

// The list runs from most to least recently requested. Finding C in [A, B, C] rotates it to [C, A,
// B]; a new face goes in front and, when the list is full, pushes out the last. A face pushed out
// stays open if something else holds it.
void KeepRecent(const std::shared_ptr<Font>& font) {
  static std::vector<std::shared_ptr<Font>> recent;
  const auto found = std::find(recent.begin(), recent.end(), font);
  if (found != recent.end())
    std::rotate(recent.begin(), found, found + 1);
  else {
    if (recent.size() == kFacesKeptOpen) recent.pop_back();
    recent.insert(recent.begin(), font);
  }
}

}  // namespace

std::filesystem::path Font::FileFor(FontStyle style) {
  const char* file = style == FontStyle::Bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  return Application::AssetsPath() / "fonts" / file;
}

std::shared_ptr<Font> Font::Get(FontStyle style, int pixel_size) {
  static std::map<std::pair<FontStyle, int>, std::weak_ptr<Font>> open;
  // Clamped before the lookup, so sizes 0 and 1 share a slot.
  pixel_size = std::max(1, pixel_size);
  // Creates an empty slot when there is none. If opening then fails the slot stays empty, and the
  // next call tries again.
  auto& slot = open[{style, pixel_size}];
  if (auto font = slot.lock()) {
    KeepRecent(font);
    return font;
  }
  if (!EnsureTtf()) return nullptr;
  const auto path = FileFor(style);
  TTF_Font* handle = TTF_OpenFont(path.string().c_str(), pixel_size);
  if (handle == nullptr) {
    Log::Error("Font: cannot open " + path.string() + " (" + TTF_GetError() + ")");
    return nullptr;
  }
  std::shared_ptr<Font> font(new Font(handle, style, pixel_size));
  slot = font;
  KeepRecent(font);
  return font;
}

Font::~Font() { TTF_CloseFont(font_); }

int Font::lineHeight() const { return TTF_FontLineSkip(font_); }

int Font::ascent() const { return TTF_FontAscent(font_); }

int Font::Width(std::string_view utf8) const {
  if (utf8.empty()) return 0;
  int w = 0, h = 0;
  // A string_view need not end in a null character, which the C call requires, hence the copy.
  const std::string text(utf8);
  return TTF_SizeUTF8(font_, text.c_str(), &w, &h) == 0 ? w : 0;
}

std::u32string Font::MissingCharacters(std::string_view utf8) const {
  std::u32string missing;
  if (utf8.empty()) return missing;
  // UTF-32 in the machine's byte order is what char32_t holds.
  constexpr const char* kUtf32 = SDL_BYTEORDER == SDL_LIL_ENDIAN ? "UTF-32LE" : "UTF-32BE";
  std::unique_ptr<char, void (*)(void*)> ucs4(SDL_iconv_string(kUtf32, "UTF-8", utf8.data(), utf8.size() + 1),
                                              SDL_free);
  // Text that cannot be converted is reported as having nothing missing.
  if (!ucs4) return missing;
  // Each missing character is listed once, in order of first appearance.
  for (const auto* code = reinterpret_cast<const char32_t*>(ucs4.get()); *code != 0; ++code)
    if (TTF_GlyphIsProvided32(font_, *code) == 0 && missing.find(*code) == std::u32string::npos) missing += *code;
  return missing;
}

GlyphImage Font::Render(std::string_view utf8) const {
  GlyphImage image;
  if (utf8.empty()) return image;
  const std::string text(utf8);
  // Drawn in plain white, so the shape of the glyphs is carried by the alpha channel, the only one
  // kept below.
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (rendered == nullptr) return image;
  // RGBA32 means the bytes R, G, B, A in memory order on any machine, which the + 3 in the copy
  // loop relies on to reach alpha.
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (surface == nullptr) return image;
  image.width = surface->w;
  image.height = surface->h;
  image.alpha.resize(static_cast<std::size_t>(image.width) * image.height);
  SDL_LockSurface(surface);
  // Source rows are pitch bytes apart, which may be more than width * 4, while the output is
  // packed. With width 10, the pixel at x 2, y 1 is read from byte 11 of its row and stored at
  // index 12.
  for (int y = 0; y < image.height; ++y) {
    const auto* row =
        static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    for (int x = 0; x < image.width; ++x) image.alpha[static_cast<std::size_t>(y) * image.width + x] = row[x * 4 + 3];
  }
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  return image;
}

}  // namespace engine
