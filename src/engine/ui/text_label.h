#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/bounds.h"
#include "engine/runtime/event.h"
#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_solver.h"
#include "engine/ui/text_info.h"
#include "engine/ui/text_layout.h"

namespace engine {

class Sprite;
class Texture2D;

// A text label in its rect: sizes are canvas units, drawn crisp at the
// canvas's scale. With auto-sizing the font shrinks (down to the minimum)
// until the text fits the rect, never growing past the maximum.
class TextLabel : public ComponentBase<TextLabel, Graphic>, public ILayoutElement {
 public:
  TextLabel() = default;
  TextLabel(const TextLabel& other);

  [[nodiscard]] const std::string& text() const { return text_; }
  void set_text(std::string text) { SetSizeInput(text_, std::move(text)); }
  [[nodiscard]] float fontSize() const { return font_size_; }
  void set_fontSize(float size) { SetSizeInput(font_size_, size); }
  [[nodiscard]] FontStyle fontStyle() const { return style_; }
  void set_fontStyle(FontStyle style) { SetSizeInput(style_, style); }
  [[nodiscard]] TextAnchor alignment() const { return alignment_; }
  void set_alignment(TextAnchor alignment) { SetMeshInput(alignment_, alignment); }
  [[nodiscard]] bool enableWordWrapping() const { return wrap_; }
  void set_enableWordWrapping(bool wrap) { SetSizeInput(wrap_, wrap); }
  [[nodiscard]] bool enableAutoSizing() const { return auto_size_; }
  void set_enableAutoSizing(bool value) { SetMeshInput(auto_size_, value); }
  [[nodiscard]] float fontSizeMin() const { return size_min_; }
  void set_fontSizeMin(float size) { SetMeshInput(size_min_, size); }
  [[nodiscard]] float fontSizeMax() const { return size_max_; }
  void set_fontSizeMax(float size) { SetMeshInput(size_max_, size); }

  // The size drawn at (the auto-sized one when auto-sizing).
  [[nodiscard]] float renderedFontSize() const;
  // The laid-out text's box in local space.
  [[nodiscard]] Bounds textBounds() const;
  // Rebuilds the glyphs now rather than when next drawn.
  void ForceMeshUpdate() const;

  // Draws one quad per character (from the text info, after the pre-render
  // hook) instead of one quad for the whole text.
  [[nodiscard]] bool characterMesh() const { return character_mesh_; }
  void set_characterMesh(bool value) { SetMeshInput(character_mesh_, value); }
  // The characters as laid out, straight.
  [[nodiscard]] const TextInfo& textInfo() const { return CharacterInfo(); }
  // Raised with a fresh copy of the text info each time the character mesh
  // is rebuilt; handlers may move the vertices.
  [[nodiscard]] Event<TextInfo&>& OnPreRenderText() const { return pre_render_; }
  // Rebuilds the character mesh now, without laying the text out again,
  // and has the next draw show it.
  void UpdateVertexData() const;
  // The characters as last drawn, after the hook.
  [[nodiscard]] const TextInfo& renderedTextInfo() const { return rendered_; }

  // Unwrapped text size.
  [[nodiscard]] LayoutSizes LayoutWidth() const override;
  [[nodiscard]] LayoutSizes LayoutHeight() const override;

 protected:
  void PopulateMesh(UIMesh& mesh) const override;
  [[nodiscard]] const Texture2D* mainTexture() const override;
  // Lays the text out for the canvas's rect and scale, which the canvas
  // worked out on its way down.
  [[nodiscard]] const Texture2D* TextureFor(const Rect& rect, float scale) const override;

 private:
  // What the size and wrap of a build were worked out from: while these
  // stay, a build needs neither a fit nor a layout.
  struct SizeInputs {
    float scale = 0;
    Vector2 box;
    float font_size = 0;
    float size_min = 0;
    float size_max = 0;
    bool auto_size = false;
    bool wrap = false;
    friend bool operator==(const SizeInputs&, const SizeInputs&) = default;
  };
  struct Built {
    SizeInputs inputs;
    std::string text;
    int pixel_size = 0;
    FontStyle style = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float wrap_width = 0;
    float rendered_size = 0;
    float scale = 1;             // pixels per canvas unit
    TextLayout layout;           // in pixels
    std::shared_ptr<Font> font;  // kept open while the label shows it
    std::shared_ptr<Sprite> text_sprite;
    std::optional<TextInfo> info;  // laid out when first asked for
  };

  [[nodiscard]] float CanvasScale() const;
  [[nodiscard]] Vector2 RectSize() const;
  // Layout in pixels at a size in canvas units.
  [[nodiscard]] TextLayout LayoutAt(float size, float scale, float wrap_width_units) const;
  [[nodiscard]] float FitSize(float scale, Vector2 box) const;
  // Laid out for the rect and canvas scale as they are now.
  const Built& Build() const;
  // Laid out at `scale` in a rect of size `box`.
  const Built& BuildAt(float scale, Vector2 box) const;
  [[nodiscard]] const Texture2D* TextureOf(const Built& built) const;
  const TextInfo& CharacterInfo() const;
  // A fresh copy of the character info through the pre-render hook.
  void RaisePreRender() const;
  [[nodiscard]] Rect TextRect(const Built& built) const;

  std::string text_;
  float font_size_ = 36;
  FontStyle style_ = FontStyle::Normal;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool wrap_ = true;
  bool auto_size_ = false;
  float size_min_ = 18;
  float size_max_ = 72;
  bool character_mesh_ = false;
  mutable Built built_;
  mutable Event<TextInfo&> pre_render_;
  mutable TextInfo rendered_;
};

}  // namespace engine
