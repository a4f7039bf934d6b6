/*
 * Lays out a label's text, draws it into a shared white texture and places that texture in the
 * label's rect. Everything readable, from the texture to the character boxes and the mesh, goes
 * through BuildAt, which keeps one cached result and redoes it when the text, style, alignment,
 * scale or box calls for it. Layout works in pixels, that is canvas units times the canvas scale,
 * and results are divided by the scale on the way back to local space. Character boxes are worked
 * out later, on first request, and must match where Rasterize put the glyphs.
 */
#include "engine/ui/text_label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/painted_sprite_cache.h"
#include "engine/render/render_system.h"
#include "engine/render/texture_2d.h"
#include "engine/runtime/player_loop.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// The text's lines drawn white into `texture`, whose size is the layout's
// rounded up.
void Rasterize(const Font& font, const TextLayout& layout, float align, Texture2D& texture) {
  const int width = texture.width();
  const int height = texture.height();
  // Texels are white throughout and only alpha carries the glyphs, so the vertex color alone
  // decides the color of the text.
  std::vector<Color32> texels(static_cast<std::size_t>(width) * height, Color32{255, 255, 255, 0});
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    const GlyphImage glyphs = font.Render(layout.lines[i].text);
    // The spare width is shared out by the alignment fraction: a 60 pixel line in a 100 pixel
    // texture at 0.5 starts at column 20.
    const int left = static_cast<int>(std::lround((width - glyphs.width) * align));
    const int top = static_cast<int>(std::lround(static_cast<float>(i) * layout.line_height));
    for (int y = 0; y < glyphs.height; ++y) {
      // In a 40 pixel high texture, the first row of a line with top 20 lands in row 19. Glyph
      // pixels that fall outside the texture are skipped by the checks below.
      const int row = height - 1 - (top + y);  // texture rows count from the bottom
      if (row < 0 || row >= height) continue;
      for (int x = 0; x < glyphs.width; ++x) {
        const int column = left + x;
        if (column < 0 || column >= width) continue;
        texels[static_cast<std::size_t>(row) * width + column].a =
            glyphs.alpha[static_cast<std::size_t>(y) * glyphs.width + x];
      }
    }
  }
  texture.SetPixels32(0, 0, width, height, texels);
}

// The drawn text, shared by every label that shows the same lines in the
// same face and size: screens built again find their text drawn.
std::shared_ptr<Sprite> DrawnText(const Font& font, const TextLayout& layout, float align) {
  const Vector2 size = layout.size();
  std::string lines = font.style() == FontStyle::Bold ? "text bold" : "text";
  // The line break before each line keeps the divisions apart in the key: "ab", "c" and "a", "bc"
  // must not share a texture.
  for (const TextLayout::Line& line : layout.lines) (lines += '\n') += line.text;
  PaintedSpriteKey key(std::move(lines), std::max(1, static_cast<int>(std::ceil(size.x))),
                       std::max(1, static_cast<int>(std::ceil(size.y))));
  // Alignment belongs in the key because it shifts the shorter lines inside the texture.
  key.With(static_cast<float>(font.pixelSize())).With(align);
  return PlayerLoop::Current().Service<RenderSystem>().painted_sprites().Get(
      key, [&](Texture2D& texture) { Rasterize(font, layout, align, texture); });
}

// The code points of UTF-8 text with the byte offset after each.
std::vector<std::pair<char32_t, std::size_t>> CodePoints(std::string_view text) {
  std::vector<std::pair<char32_t, std::size_t>> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the sequence length. A stray continuation byte or an invalid
    // lead counts as one byte, so the loop moves forward on any input.
    const std::size_t length = lead < 0x80         ? 1
                               : (lead >> 5) == 6  ? 2
                               : (lead >> 4) == 14 ? 3
                               : (lead >> 3) == 30 ? 4
                                                   : 1;
    // The mask strips the length bits: for bytes C3 A9 it leaves 3, and the next byte's low six
    // bits make the code E9.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    // A sequence cut off at the end of the text must not give an offset past it, since callers cut
    // substrings there.
    i = std::min(text.size(), i + length);
    out.emplace_back(code, i);
  }
  return out;
}

// Character boxes as Rasterize places the glyphs, carried to local space:
// `box` is the text's local rectangle, `texture` the texture's pixel size.
TextInfo LayCharacters(const Font& font, const TextLayout& layout, float align, Vector2 texture, const Rect& box,
                       float scale) {
  TextInfo info;
  // Pixels count down from the top of the texture while local y grows upward, hence the
  // subtraction from yMax.
  const auto local = [&](float px, float py) { return Vector3{box.x + px / scale, box.yMax() - py / scale, 0}; };
  for (std::size_t line = 0; line < layout.lines.size(); ++line) {
    const std::string& text = layout.lines[line].text;
    const float width = static_cast<float>(font.Width(text));
    // These offsets repeat the alignment and rounding in Rasterize; change both together, or the
    // boxes drift off the drawn glyphs.
    const float left = std::round((texture.x - width) * align);
    const float top = std::round(static_cast<float>(line) * layout.line_height);
    const float baseline = box.yMax() - (top + static_cast<float>(font.ascent())) / scale;
    info.lineInfo.push_back({width / scale, baseline});
    std::size_t start = 0;
    for (const auto& [code, end] : CodePoints(text)) {
      // Edges come from the widths of whole prefixes rather than of single characters, so each box
      // starts exactly where the one before it ended.
      const float x0 = left + static_cast<float>(font.Width(std::string_view(text).substr(0, start)));
      const float x1 = left + static_cast<float>(font.Width(std::string_view(text).substr(0, end)));
      start = end;
      TextInfo::Character c;
      c.character = code;
      c.isVisible = code != U' ' && code != U'\t';
      c.lineNumber = static_cast<int>(line);
      c.baseLine = baseline;
      const float bottom = top + layout.line_height;
      c.vertices = {local(x0, bottom), local(x0, top), local(x1, top), local(x1, bottom)};
      // Texture v runs from the bottom, so pixel row 0 at the top maps to 1.
      const auto uv = [&](float px, float py) { return Vector2{px / texture.x, 1 - py / texture.y}; };
      c.uvs = {uv(x0, bottom), uv(x0, top), uv(x1, top), uv(x1, bottom)};
      info.characterInfo.push_back(c);
    }
  }
  info.characterCount = static_cast<int>(info.characterInfo.size());
  return info;
}

}  // namespace

// The built text isn't copied; the copy lays out its own on first use.
TextLabel::TextLabel(const TextLabel& other)
    : ComponentBase(other),
      text_(other.text_),
      font_size_(other.font_size_),
      style_(other.style_),
      alignment_(other.alignment_),
      wrap_(other.wrap_),
      auto_size_(other.auto_size_),
      size_min_(other.size_min_),
      size_max_(other.size_max_),
      character_mesh_(other.character_mesh_) {}

float TextLabel::CanvasScale() const {
  const Canvas* c = canvas();
  return c ? c->scaleFactor() : 1.0f;
}

Vector2 TextLabel::RectSize() const {
  const RectTransform* rt = rectTransform();
  if (rt == nullptr) return {};
  const Rect r = rt->rect();
  return {r.width, r.height};
}

TextLayout TextLabel::LayoutAt(float size, float scale, float wrap_width_units) const {
  // The font is fetched at the rounded pixel size: size 14 at scale 1.5 asks for 21. Without a
  // font the layout is empty.
  const auto font = Font::Get(style_, static_cast<int>(std::lround(size * scale)));
  if (!font) return {};
  return TextLayout::Build(text_, wrap_width_units * scale, static_cast<float>(font->lineHeight()),
                           [&](std::string_view line) { return static_cast<float>(font->Width(line)); });
}

float TextLabel::FitSize(float scale, Vector2 box) const {
  // The largest whole size in [min, max] whose text fits the box.
  int lo = static_cast<int>(std::ceil(size_min_));
  // Fractional limits are narrowed to whole sizes inside them: 10.5 to 14.2 searches 11 to 14.
  int hi = static_cast<int>(std::floor(size_max_));
  if (hi <= lo) return static_cast<float>(std::max(lo, 1));
  const auto fits = [&](int size) {
    const Vector2 s = LayoutAt(static_cast<float>(size), scale, wrap_ ? box.x : 0).size() / scale;
    // The small slack keeps rounding in the division by scale from rejecting text that fits
    // exactly.
    return s.x <= box.x + 0.01f && s.y <= box.y + 0.01f;
  };
  // When even the smallest size is too big it is used anyway, and the text overflows the box.
  if (!fits(lo)) return static_cast<float>(lo);
  while (lo < hi) {
    // Bisection relies on a size fitting whenever a larger one does. The middle rounds up because
    // with lo 11 and hi 12 a middle of 11 that fits would leave lo unchanged and loop forever.
    const int mid = (lo + hi + 1) / 2;
    if (fits(mid))
      lo = mid;
    else
      hi = mid - 1;
  }
  return static_cast<float>(lo);
}

const TextLabel::Built& TextLabel::Build() const { return BuildAt(CanvasScale(), RectSize()); }

// Returns a reference to the single cached result, so a later call with other inputs changes what
// an earlier caller holds. Without a font the cache never counts as matching, and each call tries
// the font again.
const TextLabel::Built& TextLabel::BuildAt(float scale, Vector2 box) const {
  const SizeInputs inputs{scale, box, font_size_, size_min_, size_max_, auto_size_, wrap_};
  const bool same_text =
      built_.font && built_.text == text_ && built_.style == style_ && built_.alignment == alignment_;
  // Drawn each frame and asked for its texture too: the fit is searched only
  // when what it depends on changed.
  if (same_text && built_.inputs == inputs) return built_;
  // The drawn quad follows the layout and its scale.
  SetVerticesDirty();
  const float wrap_width = wrap_ ? box.x : 0;
  const float size = auto_size_ ? FitSize(scale, box) : font_size_;
  const int pixel_size = std::max(1, static_cast<int>(std::lround(size * scale)));
  // Inputs can change without altering the drawing, as when a fixed-size, unwrapped label gets a
  // taller box. The sprite is then kept and only the inputs are recorded, so the next call returns
  // early.
  if (same_text && built_.pixel_size == pixel_size && built_.wrap_width == wrap_width && built_.scale == scale) {
    built_.inputs = inputs;
    return built_;
  }
  // Replacing the whole struct also drops the old character boxes, which CharacterInfo fills in
  // again when asked.
  built_ = Built{inputs,
                 text_,
                 pixel_size,
                 style_,
                 alignment_,
                 wrap_width,
                 size,
                 scale,
                 LayoutAt(size, scale, wrap_width),
                 Font::Get(style_, pixel_size),
                 nullptr,
                 std::nullopt};
  // Empty text or a missing font leaves the sprite null, which the readers below take to mean
  // nothing to draw.
  if (built_.font && !text_.empty())
    built_.text_sprite = DrawnText(*built_.font, built_.layout, HorizontalFraction(alignment_));
  return built_;
}

const TextInfo& TextLabel::CharacterInfo() const {
  const Built& built = Build();
  if (!built.info) {
    // An empty result is stored as well, so the reference returned stays valid.
    if (!built.text_sprite) return built_.info.emplace();
    const Texture2D& drawn = *built.text_sprite->texture();
    const Vector2 texture{static_cast<float>(drawn.width()), static_cast<float>(drawn.height())};
    built_.info =
        LayCharacters(*built.font, built.layout, HorizontalFraction(alignment_), texture, TextRect(built), built.scale);
  }
  return *built_.info;
}

void TextLabel::ForceMeshUpdate() const { Build(); }

float TextLabel::renderedFontSize() const { return Build().rendered_size; }

Rect TextLabel::TextRect(const Built& built) const {
  const RectTransform* rt = rectTransform();
  const Rect area = rt ? rt->rect() : Rect{};
  const Vector2 size = built.layout.size() / built.scale;
  const float x = area.x + (area.width - size.x) * HorizontalFraction(alignment_);
  // Vertical fractions run from the top.
  const float y = area.yMax() - size.y - (area.height - size.y) * VerticalFraction(alignment_);
  return {x, y, size.x, size.y};
}

Bounds TextLabel::textBounds() const {
  const Rect r = TextRect(Build());
  return Bounds{Vector3{r.center()}, Vector3{r.width / 2, r.height / 2, 0}};
}

LayoutSizes TextLabel::LayoutWidth() const {
  const float scale = CanvasScale();
  // Measured at the set font size without wrapping, so neither auto sizing nor the present rect
  // affects the width.
  const float w = LayoutAt(font_size_, scale, 0).size().x / scale;
  return {0, w, -1};
}

LayoutSizes TextLabel::LayoutHeight() const {
  const float scale = CanvasScale();
  const Vector2 box = RectSize();
  // Wrapped height depends on the rect's present width, so the width has to be settled before this
  // is asked.
  const float h = LayoutAt(font_size_, scale, wrap_ ? box.x : 0).size().y / scale;
  return {0, h, -1};
}

const Texture2D* TextLabel::TextureOf(const Built& built) const {
  return built.text_sprite ? built.text_sprite->texture().get() : nullptr;
}

const Texture2D* TextLabel::mainTexture() const { return TextureOf(Build()); }

const Texture2D* TextLabel::TextureFor(const Rect& rect, float scale) const {
  // This shares the cache with Build, so a box or scale other than the label's own makes the next
  // Build check and perhaps redo the work.
  return TextureOf(BuildAt(scale, {rect.width, rect.height}));
}

void TextLabel::RaisePreRender() const {
  // Listeners get a copy, so each raise starts from the plain layout and the cached boxes stay as
  // they were laid out.
  rendered_ = CharacterInfo();
  pre_render_.Raise(rendered_);
}

void TextLabel::UpdateVertexData() const {
  RaisePreRender();
  SetVerticesDirty();
}

void TextLabel::PopulateMesh(UIMesh& mesh) const {
  const Built& built = Build();
  if (!built.text_sprite) return;
  const Texture2D& texture = *built.text_sprite->texture();
  if (character_mesh_) {
    // The event comes before the vertices are read, so the mesh is made from rendered_ as it
    // stands after the listeners have run.
    RaisePreRender();
    for (const TextInfo::Character& c : rendered_.characterInfo) {
      if (!c.isVisible) continue;
      std::uint32_t corner[4];
      for (int k = 0; k < 4; ++k) corner[k] = mesh.AddVertex(c.vertices[k].xy(), c.uvs[k], color());
      // Corners run bottom left, top left, top right, bottom right; the two triangles share the
      // diagonal from 0 to 2.
      mesh.AddTriangle(corner[0], corner[1], corner[2]);
      mesh.AddTriangle(corner[0], corner[2], corner[3]);
    }
    return;
  }
  const Vector2 size = built.layout.size() / built.scale;
  const Rect r = TextRect(built);
  // The texture may be up to a pixel larger than the text box (rounding up).
  const float u = size.x * built.scale / static_cast<float>(texture.width());
  // A text 30.4 pixels high in a 31 pixel texture gives v of about 0.98. The text sits at the top,
  // so the quad starts at 1 - v and leaves out the spare strip at the bottom.
  const float v = size.y * built.scale / static_cast<float>(texture.height());
  mesh.AddRect(r, {0, 1 - v, u, v}, color());
}

}  // namespace engine
