#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/math.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class FontStyle { Normal, Bold };

// White text pixels (coverage in alpha), rows from the top.
struct GlyphImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> alpha;
};

// The game's typeface (DejaVu Sans, regular and bold) at one pixel size,
// through SDL2_ttf. Faces are opened once and shared while anything holds
// them; the sixteen asked for last stay open besides.
class Font {
 public:
  // Null (logged) when the font file cannot be opened.
  static std::shared_ptr<Font> Get(FontStyle style, int pixel_size);
  // The file a style is read from: the game ships both in "fonts/" of the
  // assets folder.
  static std::filesystem::path FileFor(FontStyle style);

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  [[nodiscard]] int pixelSize() const { return pixel_size_; }
  [[nodiscard]] FontStyle style() const { return style_; }
  // Distance between baselines of consecutive lines.
  [[nodiscard]] int lineHeight() const;
  // From the top of a line to its baseline.
  [[nodiscard]] int ascent() const;
  // Width of a line of UTF-8 text, in pixels.
  [[nodiscard]] int Width(std::string_view utf8) const;
  // The characters of UTF-8 text the face has no glyph for, each once, in
  // the order they first appear.
  [[nodiscard]] std::u32string MissingCharacters(std::string_view utf8) const;
  // One line of text drawn white; empty for empty text.
  [[nodiscard]] GlyphImage Render(std::string_view utf8) const;

 private:
  Font(TTF_Font* font, FontStyle style, int pixel_size) : font_(font), style_(style), pixel_size_(pixel_size) {}

  TTF_Font* font_;
  FontStyle style_;
  int pixel_size_;
};

}  // namespace engine
