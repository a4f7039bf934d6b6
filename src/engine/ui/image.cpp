#include "engine/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/render/sprite_slices.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

Rect SpriteUV(const Sprite* sprite) { return sprite != nullptr ? SpriteUvRect(*sprite) : Rect{0, 0, 1, 1}; }

// The point of `rect` at fractions (u, v), and the matching texture point.
Vector2 At(const Rect& r, Vector2 f) { return {r.x + r.width * f.x, r.y + r.height * f.y}; }

}  // namespace

const Texture2D* Image::mainTexture() const { return sprite_ ? sprite_->texture().get() : nullptr; }

LayoutSizes Image::LayoutWidth() const { return {0, sprite_ ? sprite_->rect().width : 0, -1}; }
LayoutSizes Image::LayoutHeight() const { return {0, sprite_ ? sprite_->rect().height : 0, -1}; }

void Image::PopulateMesh(UIMesh& mesh) const {
  const RectTransform* rt = rectTransform();
  if (rt == nullptr) return;
  const Rect rect = rt->rect();
  const Rect uv = SpriteUV(sprite_.get());
  if (type_ == Type::Sliced && sprite_ != nullptr) {
    PopulateSliced(mesh, rect, uv, rect);
    return;
  }
  // A filled image of a sliced sprite (a rounded bar) keeps its ends whole
  // and cuts the slices at the fill.
  const bool slices = sprite_ != nullptr && sprite_->border() != Vector4{};
  if (type_ != Type::Filled || fill_amount_ >= 1) {
    if (type_ == Type::Filled && slices)
      PopulateSliced(mesh, rect, uv, rect);
    else
      mesh.AddRect(rect, uv, color());
    return;
  }
  if (fill_amount_ <= 0) return;
  switch (fill_method_) {
    case FillMethod::Horizontal: {
      // Origin Left fills from the left edge, Right from the right.
      const bool from_right = fill_origin_ == Origin::Right;
      const float start = from_right ? 1 - fill_amount_ : 0;
      const Rect shown{rect.x + rect.width * start, rect.y, rect.width * fill_amount_, rect.height};
      if (slices)
        PopulateSliced(mesh, rect, uv, shown);
      else
        mesh.AddRect(shown, {uv.x + uv.width * start, uv.y, uv.width * fill_amount_, uv.height}, color());
      break;
    }
    case FillMethod::Vertical: {
      const bool from_top = fill_origin_ == Origin::Top;
      const float start = from_top ? 1 - fill_amount_ : 0;
      const Rect shown{rect.x, rect.y + rect.height * start, rect.width, rect.height * fill_amount_};
      if (slices)
        PopulateSliced(mesh, rect, uv, shown);
      else
        mesh.AddRect(shown, {uv.x, uv.y + uv.height * start, uv.width, uv.height * fill_amount_}, color());
      break;
    }
    case FillMethod::Radial360: PopulateRadial(mesh, rect, uv); break;
  }
}

void Image::PopulateSliced(UIMesh& mesh, const Rect& rect, const Rect& uv, const Rect& shown) const {
  const auto [xs, ys, us, vs] = SliceSprite(*sprite_, rect, uv);
  // A position inside slice `i` of an axis and its texture coordinate.
  const auto texel = [](const std::array<float, 4>& at, const std::array<float, 4>& tex, int i, float p) {
    return tex[i] + (tex[i + 1] - tex[i]) * (p - at[i]) / (at[i + 1] - at[i]);
  };
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      const float x0 = std::max(xs[column], shown.x), x1 = std::min(xs[column + 1], shown.xMax());
      const float y0 = std::max(ys[row], shown.y), y1 = std::min(ys[row + 1], shown.yMax());
      if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row] || x1 <= x0 || y1 <= y0) continue;
      const float u0 = texel(xs, us, column, x0), u1 = texel(xs, us, column, x1);
      const float v0 = texel(ys, vs, row, y0), v1 = texel(ys, vs, row, y1);
      mesh.AddRect({x0, y0, x1 - x0, y1 - y0}, {u0, v0, u1 - u0, v1 - v0}, color());
    }
}

void Image::PopulateRadial(UIMesh& mesh, const Rect& rect, const Rect& uv) const {
  // A fan from the centre over the swept angles; the rect's corners are
  // added as fan points so the edge stays straight.
  constexpr float kStep = 10.0f;
  // Degrees clockwise (as seen) from the bottom.
  const float start = fill_origin_ == Origin::Bottom ? 0.0f
                      : fill_origin_ == Origin::Left ? 90.0f
                      : fill_origin_ == Origin::Top  ? 180.0f
                                                     : 270.0f;
  const float sweep = 360.0f * fill_amount_;
  std::vector<float> angles;
  for (float a = 0; a < sweep; a += kStep) angles.push_back(a);
  for (float corner = 45; corner < 360; corner += 90) {
    const float relative = std::fmod(corner - start + 720.0f, 360.0f);
    const float offset = fill_clockwise_ ? relative : std::fmod(360.0f - relative, 360.0f);
    if (offset < sweep) angles.push_back(offset);
  }
  angles.push_back(sweep);
  std::sort(angles.begin(), angles.end());

  auto fraction_at = [&](float offset) {
    const float degrees = start + (fill_clockwise_ ? offset : -offset);
    const float rad = degrees * kDeg2Rad;
    // Clockwise from the bottom: the bottom is (0, -1), the left (-1, 0).
    const Vector2 dir{-std::sin(rad), -std::cos(rad)};
    const float t = 0.5f / std::max(std::fabs(dir.x), std::fabs(dir.y));
    return Vector2{0.5f + dir.x * t, 0.5f + dir.y * t};
  };
  const auto center = mesh.AddVertex(At(rect, {0.5f, 0.5f}), At(uv, {0.5f, 0.5f}), color());
  std::uint32_t previous = 0;
  for (std::size_t i = 0; i < angles.size(); ++i) {
    const Vector2 f = fraction_at(angles[i]);
    const auto v = mesh.AddVertex(At(rect, f), At(uv, f), color());
    if (i > 0) mesh.AddTriangle(center, previous, v);
    previous = v;
  }
}

}  // namespace engine
