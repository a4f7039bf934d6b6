/*
 * Builds the frozen, packet and ad covers of a bottle as child objects under its art transform.
 * The frozen and packet covers share one builder, which stacks a panel, a badge and a count label
 * at rising sorting orders and fills in the fields of the CounterCoverView it is given. That
 * builder also adds an animator whose single alpha value drives those three parts when the hide
 * trigger fires. The ad cover is plainer, a panel and a button disc with no animator. Panels and
 * discs are painted white through static caches, so one sprite can serve differently tinted
 * renderers.
 */
#include "puzzle/mechanics/view/mechanic_covers.h"

#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/render/shader.h"
#include "engine/render/shape_painter.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/anchored_rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "puzzle/view/painted_sprite_cache.h"
#include "puzzle/view/prefab_parts.h"
#include "puzzle/view/sprite_alpha.h"

namespace puzzle {
namespace {

using prefab_parts::AddSprite;
using prefab_parts::Child;

// The hide clip's curve and the binding in BuildCounterCover meet through this name, so both must
// use it for the fade to reach the renderers.
constexpr const char* kAlphaProperty = "alpha";
// Canvas units per world unit of the count labels.
constexpr float kLabelScale = 0.01f;

// Rounds up so a shape is not cut short: 0.25 units at 50 pixels per unit is 12.5, giving 13
// texels. The floor of 4 keeps a positive size once the painters leave a texel free on each side.
int Texels(float units, float pixelsPerUnit) { return std::max(4, static_cast<int>(std::ceil(units * pixelsPerUnit))); }

// A white rounded panel of `width` x `height` units, pivot at its bottom centre,
// so a renderer's colour gives it its tint.
std::shared_ptr<engine::Sprite> Panel(float width, float height, float radius, float ppu) {
  // The key holds every value the painting depends on, while the tint stays out of it. A new
  // argument that changes the picture must join the key, or different panels would share one
  // sprite.
  static PaintedSpriteCache<std::tuple<float, float, float, float>> cache;
  return cache.Get({width, height, radius, ppu}, [&] {
    auto texture = engine::Texture2D::Create(Texels(width, ppu), Texels(height, ppu));
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // One texel stays clear on each side, so a 40 texel wide panel spans 1 to 39. The radius comes
    // in units and is turned into texels here.
    engine::shape_painter::RoundedRect(*texture, {1, 1, w - 2, h - 2}, radius * ppu, engine::Color::White());
    texture->Apply();
    return engine::Sprite::Create(texture, {0, 0, w, h}, {0.5f, 0}, ppu);
  });
}

// Unlike a panel, a disc has its pivot at the centre, so its object's position is the middle of
// the circle.
std::shared_ptr<engine::Sprite> Disc(float radius, float ppu) {
  static PaintedSpriteCache<std::pair<float, float>> cache;
  return cache.Get({radius, ppu}, [&] {
    const int size = Texels(radius * 2, ppu);
    auto texture = engine::Texture2D::Create(size, size);
    const float s = static_cast<float>(size);
    engine::shape_painter::Circle(*texture, {s / 2, s / 2}, s / 2 - 1, engine::Color::White());
    texture->Apply();
    return engine::Sprite::Create(texture, {0, 0, s, s}, {0.5f, 0.5f}, ppu);
  });
}

// Puts the count on a canvas of its own under the cover, and returns the label so the caller can
// bind its colour and hand it to the view.
engine::TextLabel& AddLabel(engine::Transform& parent, engine::Vector3 position,
                            const MechanicCoverSettings::Counter& s, int order) {
  engine::GameObject* canvas_object = Child("CounterCanvas", parent);
  auto& rect = canvas_object->AddComponent<engine::RectTransform>();
  // In canvas units: at kLabelScale 0.01 this is 1.0 by 0.6 world units, and a font size of 40
  // comes to 0.4 units.
  rect.set_sizeDelta({100, 60});
  rect.set_localScale({kLabelScale, kLabelScale, 1});
  // After the rect, which places its object by its own layout.
  rect.set_localPosition(position);
  auto& canvas = canvas_object->AddComponent<engine::Canvas>();
  canvas.set_renderMode(engine::Canvas::RenderMode::WorldSpace);
  canvas.set_sortingOrder(order);
  engine::GameObject* label_object = engine::GameObject::Create("Counter", &rect);
  // The label fills the whole canvas rect, so with centred alignment the number stays in the
  // middle of the badge however many digits it has.
  label_object->AddComponent<engine::RectTransform>().set_layout(engine::AnchoredRect::Stretch());
  auto& label = label_object->AddComponent<engine::TextLabel>();
  label.set_color(s.labelColor);
  label.set_fontSize(s.fontSize);
  label.set_fontStyle(engine::FontStyle::Bold);
  label.set_alignment(engine::TextAnchor::MiddleCenter);
  label.set_raycastTarget(false);
  return label;
}

// "Shown" until the "Hide" trigger, then the fade of `hideLength`.
std::shared_ptr<const engine::AnimatorController> HideController(float hideLength) {
  auto clip = std::make_shared<engine::AnimationClip>("Hide", hideLength);
  // Alpha falls evenly from 1 at time 0 to 0 at hideLength; with 0.5 seconds it is 0.5 after a
  // quarter of a second.
  clip->SetCurve(kAlphaProperty, engine::AnimationCurve::Linear(0, 1, hideLength, 0));
  auto controller = std::make_shared<engine::AnimatorController>();
  const int layer = controller->AddLayer("Base");
  controller->AddState(layer, "Shown");
  controller->AddState(layer, "Hidden", clip);
  controller->AddTransition(layer, "", "Hidden", CounterCoverView::kHideTrigger);
  return controller;
}

// The cover's object, its fading panel, badge and count, on `cover`.
void BuildCounterCover(CounterCoverView& cover, const BottleShape& shape, const MechanicCoverSettings::Counter& s,
                       engine::SpriteRenderer*& badge, int order) {
  engine::Transform& root = cover.transform();
  // The panel overhangs the body by 6% of its width on each side and 2% of its height at top and
  // bottom. For a body height of 5 it is 5.2 tall and starts at -0.1, so it ends at 5.1.
  const float width = shape.bodyWidth * 1.12f;
  const float height = shape.bodyHeight * 1.04f;
  engine::GameObject* panel_object = Child("Cover", root, {0, -shape.bodyHeight * 0.02f});
  auto& panel =
      AddSprite(*panel_object, Panel(width, height, shape.bottomRadius, shape.pixelsPerUnit), s.coverColor, order);
  // Badge and label share this point, and the orders order, order + 1 and order + 2 keep the
  // number above the badge and the badge above the panel.
  const engine::Vector3 badge_at{0, shape.bodyHeight * s.badgeHeight, 0};
  engine::GameObject* badge_object = Child("Badge", root, badge_at);
  badge = &AddSprite(*badge_object, Disc(s.badgeRadius, shape.pixelsPerUnit), engine::Color::White(), order + 1);
  auto& label = AddLabel(root, badge_at, s, order + 2);

  auto& animator = cover.gameObject().AddComponent<engine::Animator>();
  animator.set_controller(HideController(s.hideLength));
  // The callback stays with the animator, so it holds object references and tests each one before
  // use instead of keeping raw pointers to the parts.
  const engine::ObjectRef<engine::SpriteRenderer> panel_ref(&panel), badge_ref(badge);
  const engine::ObjectRef<engine::TextLabel> label_ref(&label);
  // Copied by value, so the callback does not depend on the settings reference. Scaling the
  // authored alpha rather than the current one keeps the fade from compounding: a cover alpha of
  // 0.8 at half fade gives 0.4 on every evaluation.
  const engine::Color cover_color = s.coverColor, label_color = s.labelColor;
  animator.BindFloat(kAlphaProperty, [panel_ref, badge_ref, label_ref, cover_color, label_color](float alpha) {
    if (panel_ref) SetAlpha(*panel_ref, cover_color.a * alpha);
    if (badge_ref) SetAlpha(*badge_ref, alpha);
    if (label_ref) label_ref->set_color(label_color.WithAlpha(label_color.a * alpha));
  });
  cover.counterLabel = &label;
  cover.animator = &animator;
  cover.duration = s.duration;
  cover.durationToDisable = s.durationToDisable;
}

}  // namespace

FrozenView& BuildFrozenCover(engine::Transform& art, const BottleShape& shape, const MechanicCoverSettings& settings,
                             int sortingOrder) {
  engine::GameObject* frozen_object = Child("FrozenView", art);
  auto& frozen = frozen_object->AddComponent<FrozenView>();
  engine::SpriteRenderer* frozen_badge = nullptr;
  BuildCounterCover(frozen, shape, settings.frozen, frozen_badge, sortingOrder);
  // The frozen badge keeps the white it was built with and goes to the view as the one renderer in
  // this list; the packet cover tints its badge itself.
  frozen.colorCounterSpriteRenderer = {frozen_badge};
  frozen_object->SetActive(false);
  return frozen;
}

PacketView& BuildPacketCover(engine::Transform& art, const BottleShape& shape, const MechanicCoverSettings& settings,
                             int sortingOrder) {
  engine::GameObject* packet_object = Child("PacketView", art);
  auto& packet = packet_object->AddComponent<PacketView>();
  engine::SpriteRenderer* packet_badge = nullptr;
  BuildCounterCover(packet, shape, settings.packet, packet_badge, sortingOrder);
  // The packet's band runs round it at the badge.
  engine::GameObject* band =
      Child("Band", packet_object->transform(), {0, shape.bodyHeight * settings.packet.badgeHeight - 0.08f, 0});
  // A panel's pivot is at its bottom, so the 0.08 taken off the band's position is half its 0.16
  // height and centres it on the badge. With a body height of 4 and a badgeHeight of 0.5 it runs
  // from 1.92 to 2.08.
  AddSprite(*band, Panel(shape.bodyWidth * 1.14f, 0.16f, 0.04f, shape.pixelsPerUnit),
            settings.packet.labelColor.WithAlpha(0.85f), sortingOrder);
  // The shared builder leaves the badge white, so this tint has to come after it.
  packet_badge->set_color(settings.packet.coverColor);
  packet_object->SetActive(false);
  return packet;
}

AdsView& BuildAdsCover(engine::Transform& art, const BottleShape& shape, const MechanicCoverSettings& settings,
                       int sortingOrder) {
  engine::GameObject* ads_object = Child("AdsView", art);
  auto& ads = ads_object->AddComponent<AdsView>();
  engine::GameObject* ads_panel = Child("Cover", ads_object->transform(), {0, -shape.bodyHeight * 0.02f});
  // The same overhang and drop as the panel in BuildCounterCover; change them together if the
  // covers are to keep matching outlines.
  AddSprite(*ads_panel,
            Panel(shape.bodyWidth * 1.12f, shape.bodyHeight * 1.04f, shape.bottomRadius, shape.pixelsPerUnit),
            settings.ads.coverColor, sortingOrder);
  engine::GameObject* button = Child("Button", ads_object->transform(), {0, shape.bodyHeight * 0.5f, 0});
  // The disc is centred on its object, so the button sits at the middle of the body height, one
  // order above the panel.
  AddSprite(*button, Disc(0.3f, shape.pixelsPerUnit), settings.ads.buttonColor, sortingOrder + 1);
  ads.button = button;
  ads_object->SetActive(false);
  return ads;
}

}  // namespace puzzle
