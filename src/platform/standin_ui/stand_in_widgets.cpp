#include "platform/standin_ui/stand_in_widgets.h"

#include <cmath>
#include <map>

#include "engine/render/painted_sprite_cache.h"
#include "engine/render/shape_painter.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/anchored_rect.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace platform::standin_ui {
namespace {

// Reference units, drawn at half resolution.
constexpr float kTexelsPerUnit = 0.5f;
// In reference units like the two sizes below; painted, the radius is 12 texels.
constexpr float kCornerRadius = 24;
constexpr float kButtonEdge = 6;
constexpr engine::Vector2 kButtonSize{380, 131};

// Stand-in screens repeat their shapes (every row of a sheet, its buttons):
// each is painted once and shared while any screen shows it.
template <class Paint>
std::shared_ptr<engine::Sprite> Shared(const engine::PaintedSpriteKey& key, const Paint& paint) {
  // Weak pointers leave ownership with the screens: when the last holder of a sprite lets go, it
  // is freed and the next request paints it again. Each paint lambda has its own type, so rounded
  // and circle sprites are kept in separate maps.
  static std::map<engine::PaintedSpriteKey, std::weak_ptr<engine::Sprite>> shown;
  if (auto found = shown.find(key); found != shown.end())
    if (auto sprite = found->second.lock()) return sprite;
  // Dead entries are swept only on a miss, just before the map may grow, so a hit costs no more
  // than the lookup.
  std::erase_if(shown, [](const auto& entry) { return entry.second.expired(); });
  std::shared_ptr<engine::Sprite> sprite = paint();
  // Assigns as well as inserts, so a fresh sprite would replace a dead entry under the same key.
  // The local pointer keeps the sprite alive until the caller holds it.
  shown.insert_or_assign(key, sprite);
  return sprite;
}

// The size is fixed, whatever the button's anchors span, so all buttons of one kind share a single
// sprite.
std::shared_ptr<engine::Sprite> ButtonSprite(bool primary) {
  return primary ? RoundedSprite(kButtonSize, engine::Color::FromHex("#22C55E"), kButtonEdge,
                                 engine::Color::FromHex("#15803D"))
                 : RoundedSprite(kButtonSize, engine::Color::FromHex("#3B82F6"), kButtonEdge,
                                 engine::Color::FromHex("#1D4ED8"));
}

}  // namespace

std::shared_ptr<engine::Sprite> RoundedSprite(engine::Vector2 size, engine::Color face, float edge,
                                              engine::Color edgeColor) {
  // Rounded up to whole texels: a button of 380 x 131 units gives 190 x 65.5, painted as 190 x 66.
  const float w = std::ceil(size.x * kTexelsPerUnit);
  const float h = std::ceil(size.y * kTexelsPerUnit);
  // The key holds the texel size, not the asked one, so heights of 131 and 132 units share one
  // painting. Whatever else changes the picture has to be in the key too, or two different looks
  // would share a sprite.
  const auto key = engine::PaintedSpriteKey("standin.rounded", static_cast<int>(w), static_cast<int>(h))
                       .With(face)
                       .With(edge)
                       .With(edgeColor);
  // Capturing by reference works because Shared runs the lambda before it returns and does not
  // keep it.
  return Shared(key, [&] {
    auto texture = engine::Texture2D::Create(static_cast<int>(w), static_cast<int>(h));
    const float radius = kCornerRadius * kTexelsPerUnit;
    const float lift = edge * kTexelsPerUnit;
    // The face is painted second, over the edge and shifted up by `lift`, so only a strip of the
    // edge stays visible below it. For a button, lift is 3 texels: the edge covers rows 1 to 62
    // and the face rows 4 to 65. One texel on each side stays unpainted.
    if (edge > 0) engine::shape_painter::RoundedRect(*texture, {1, 1, w - 2, h - 2 - lift}, radius, edgeColor);
    engine::shape_painter::RoundedRect(*texture, {1, 1 + lift, w - 2, h - 2 - lift}, radius, face);
    texture->Apply();
    // The last argument turns texels back into units: 190 texels at 0.5 per unit are 380 units
    // across.
    return engine::Sprite::Create(texture, {0, 0, w, h}, {0.5f, 0.5f}, kTexelsPerUnit);
  });
}

std::shared_ptr<engine::Sprite> CircleSprite(float size, engine::Color fill) {
  const float texels = std::ceil(size * kTexelsPerUnit);
  const auto side = static_cast<int>(texels);
  return Shared(engine::PaintedSpriteKey("standin.circle", side, side).With(fill), [&] {
    auto texture = engine::Texture2D::Create(side, side);
    // The radius stops one texel short of the border: a size of 90 gives 45 texels and a radius of
    // 21.5.
    engine::shape_painter::Circle(*texture, {texels / 2, texels / 2}, texels / 2 - 1, fill);
    texture->Apply();
    return engine::Sprite::Create(texture, {0, 0, texels, texels}, {0.5f, 0.5f}, kTexelsPerUnit);
  });
}

// Adds the RectTransform itself, then narrows a full stretch to the given anchors, which are
// fractions of the parent: {0, 0} to {1, 1} fills it.
engine::RectTransform& Place(engine::GameObject* object, engine::Vector2 min, engine::Vector2 max) {
  auto& rect = object->AddComponent<engine::RectTransform>();
  rect.set_layout(engine::AnchoredRect::Stretch());
  rect.set_anchorMin(min);
  rect.set_anchorMax(max);
  return rect;
}

engine::TextLabel& Label(engine::Transform* parent, const std::string& text, float size, engine::Color color,
                         engine::TextAnchor anchor, engine::Vector2 min, engine::Vector2 max) {
  engine::GameObject* object = engine::GameObject::Create("Label", parent);
  Place(object, min, max);
  auto& label = object->AddComponent<engine::TextLabel>();
  label.set_text(text);
  label.set_fontSize(size);
  label.set_color(color);
  label.set_alignment(anchor);
  // Text takes no taps, so one that lands on a button's caption reaches the button under it.
  label.set_raycastTarget(false);
  return label;
}

engine::GameObject* PageButton(engine::Transform* parent, const std::string& name, bool primary, engine::Vector2 min,
                               engine::Vector2 max, std::function<void()> onClick) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  Place(object, min, max);
  object->AddComponent<engine::Image>().set_sprite(ButtonSprite(primary));
  object->AddComponent<engine::Button>().onClick().Listen(std::move(onClick));
  // The name is both the object's name and the caption, and the label fills the whole button.
  Label(&object->transform(), name, 44, engine::Color::White(), engine::TextAnchor::MiddleCenter, {0, 0}, {1, 1})
      .set_fontStyle(engine::FontStyle::Bold);
  return object;
}

engine::Canvas& OverlayCanvas(engine::GameObject* root, int sortingOrder) {
  root->AddComponent<engine::RectTransform>();
  auto& canvas = root->AddComponent<engine::Canvas>();
  canvas.set_sortingLayerName("UI");
  canvas.set_sortingOrder(sortingOrder);
  // Laid out on the look's 1080 x 1920 reference screen, matched by width.
  auto& scaler = root->AddComponent<engine::CanvasScaler>();
  scaler.set_uiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.set_referenceResolution({1080, 1920});
  // 0 matches the width alone: a screen is 1080 units wide whatever its shape, and its height in
  // units follows. One of 1080 x 2400 pixels is 2400 units high.
  scaler.set_matchWidthOrHeight(0);
  root->AddComponent<engine::GraphicRaycaster>();
  return canvas;
}

engine::GameObject* OverlayPanel(engine::GameObject* root, int sortingOrder, engine::Vector2 panelSize,
                                 engine::Vector2 min, engine::Vector2 max) {
  OverlayCanvas(root, sortingOrder);
  // Created before the panel, so as the earlier sibling it is drawn behind it.
  Place(engine::GameObject::Create("Shade", &root->transform()), {0, 0}, {1, 1})
      .gameObject()
      .AddComponent<engine::Image>()
      .set_color(StandInLook::Shade());
  engine::GameObject* panel = engine::GameObject::Create("Panel", &root->transform());
  Place(panel, min, max);
  // panelSize only shapes the painted sprite, while the anchors decide the area it fills. The two
  // should have about the same proportions, or the corners come out stretched.
  panel->AddComponent<engine::Image>().set_sprite(RoundedSprite(panelSize, StandInLook::Surface()));
  return panel;
}

}  // namespace platform::standin_ui
