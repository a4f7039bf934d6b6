#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"

namespace engine {

// A sprite (or a plain colour without one) stretched over its rect, whole,
// sliced (the sprite's border kept at its size, one rect unit per texel at
// a pixels-per-unit of 1, and only the middle stretched) or filled in part:
// horizontally, vertically or radially around the centre.
class Image : public ComponentBase<Image, Graphic>, public ILayoutElement {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Where filling starts: Horizontal Left/Right, Vertical Bottom/Top,
  // Radial360 Bottom/Right/Top/Left.
  enum class Origin { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  [[nodiscard]] const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void set_sprite(std::shared_ptr<Sprite> sprite) { SetSizeInput(sprite_, std::move(sprite)); }
  [[nodiscard]] Type type() const { return type_; }
  void set_type(Type type) { SetMeshInput(type_, type); }
  [[nodiscard]] FillMethod fillMethod() const { return fill_method_; }
  void set_fillMethod(FillMethod method) { SetMeshInput(fill_method_, method); }
  [[nodiscard]] float fillAmount() const { return fill_amount_; }
  void set_fillAmount(float amount) { SetMeshInput(fill_amount_, Clamp01(amount)); }
  [[nodiscard]] Origin fillOrigin() const { return fill_origin_; }
  void set_fillOrigin(Origin origin) { SetMeshInput(fill_origin_, origin); }
  [[nodiscard]] bool fillClockwise() const { return fill_clockwise_; }
  void set_fillClockwise(bool clockwise) { SetMeshInput(fill_clockwise_, clockwise); }

  // The sprite's size in texels (its preferred layout size).
  [[nodiscard]] LayoutSizes LayoutWidth() const override;
  [[nodiscard]] LayoutSizes LayoutHeight() const override;

 protected:
  void PopulateMesh(UIMesh& mesh) const override;
  [[nodiscard]] const Texture2D* mainTexture() const override;

 private:
  // The nine slices over `rect`, only what lies inside `shown`.
  void PopulateSliced(UIMesh& mesh, const Rect& rect, const Rect& uv, const Rect& shown) const;
  void PopulateRadial(UIMesh& mesh, const Rect& rect, const Rect& uv) const;

  std::shared_ptr<Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fill_method_ = FillMethod::Radial360;
  float fill_amount_ = 1;
  Origin fill_origin_ = Origin::Bottom;
  bool fill_clockwise_ = true;
};

}  // namespace engine
