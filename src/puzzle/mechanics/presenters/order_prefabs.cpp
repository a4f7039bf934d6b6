/*
 * Builds the order slots' views and their row in code and registers them as prefabs. The settings
 * come from one config asset together with the colour plate's colours, and are read once and kept.
 * OrderPrefabHandles::Shipped registers one builder per colour plus the locked, debug, empty and
 * layout ones, and returns their keys. Callers pass such a key to an Instantiate function, which
 * finds the builder, runs it under a parent and checks that the result has the view asked for.
 * Shipped must therefore have run before the first instantiation.
 */
#include "puzzle/mechanics/presenters/order_prefabs.h"

#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/render/shader.h"
#include "engine/render/shape_painter.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/run_once.h"
#include "engine/ui/anchored_rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/collider_2d.h"
#include "engine/ui/rect_transform.h"
#include "puzzle/view/colors_plate_config.h"
#include "puzzle/view/config_asset.h"
#include "puzzle/view/config_json.h"
#include "puzzle/view/layer_handler.h"
#include "puzzle/view/prefab_parts.h"
#include "puzzle/view/sprite_alpha.h"

namespace puzzle {
namespace {

namespace cj = config_json;
using Json = nlohmann::ordered_json;

// A colour's key is this prefix and its index in the settings' colours, such as OrderView/2 for
// the third.
constexpr const char* kOrderViewPrefix = "OrderView/";
constexpr const char* kOrderAdsView = "OrderAdsView";
constexpr const char* kDebugOrderView = "DebugOrderView";
constexpr const char* kEmptyOrderView = "EmptyOrderView";
constexpr const char* kOrdersLayoutView = "OrderLayoutView";
constexpr float kPixelsPerUnit = 64;
constexpr const char* kScale = "scale";
constexpr const char* kIconAlpha = "iconAlpha";
// In front of a bottle sinking into the slot, which draws at order 0.
constexpr int kPlateOrder = 20;

// Picks a view's colours and extra parts in BuildOrderView; the rest of the object tree is the
// same for all four.
enum class Look { Order, Locked, Debug, Empty };

// Sizes round up to whole pixels: a width of 1.01 units gives 64.64, so 65 pixels. The least is 4,
// so that the rectangle, inset by one pixel at each edge, still has 2 pixels to fill. It is drawn
// white so that the renderer's colour can tint it.
std::shared_ptr<engine::Sprite> RoundedPanel(engine::Vector2 size, float radius) {
  const int w = std::max(4, static_cast<int>(std::ceil(size.x * kPixelsPerUnit)));
  const int h = std::max(4, static_cast<int>(std::ceil(size.y * kPixelsPerUnit)));
  auto texture = engine::Texture2D::Create(w, h);
  engine::shape_painter::RoundedRect(*texture, {1, 1, static_cast<float>(w - 2), static_cast<float>(h - 2)},
                                     radius * kPixelsPerUnit, engine::Color::White());
  texture->Apply();
  return engine::Sprite::Create(texture, {0, 0, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.5f},
                                kPixelsPerUnit);
}

// A radius of 0.25 gives a texture 32 pixels square and a circle of radius 15. The ring width is
// in world units too, so 0.06 becomes 3.84 pixels.
std::shared_ptr<engine::Sprite> Disc(float radius, float ring) {
  const int size = std::max(4, static_cast<int>(std::ceil(radius * 2 * kPixelsPerUnit)));
  auto texture = engine::Texture2D::Create(size, size);
  const float s = static_cast<float>(size);
  engine::shape_painter::Circle(*texture, {s / 2, s / 2}, s / 2 - 1, engine::Color::White(), ring * kPixelsPerUnit,
                                engine::Color{1, 1, 1, 0.6f});
  texture->Apply();
  return engine::Sprite::Create(texture, {0, 0, s, s}, {0.5f, 0.5f}, kPixelsPerUnit);
}

// Plates draw on the orders' layer.
engine::SpriteRenderer& AddPlateSprite(engine::GameObject& object, std::shared_ptr<engine::Sprite> sprite,
                                       engine::Color color, int order) {
  auto& renderer = prefab_parts::AddSprite(object, std::move(sprite), color, order);
  renderer.set_sortingLayerName(LayerHandler::kOrdersLayer);
  return renderer;
}

// The canvas is scaled by 0.01, so its 120 by 60 box covers 1.2 by 0.6 world units. It sorts on
// its own, so it must be given the orders' layer and an order above the icon's.
engine::TextLabel& AddLabel(engine::Transform& parent, const std::string& text, engine::Color color, int order) {
  engine::GameObject* canvas_object = engine::GameObject::Create("LabelCanvas", &parent);
  auto& rect = canvas_object->AddComponent<engine::RectTransform>();
  rect.set_sizeDelta({120, 60});
  rect.set_localScale({0.01f, 0.01f, 1});
  auto& canvas = canvas_object->AddComponent<engine::Canvas>();
  canvas.set_renderMode(engine::Canvas::RenderMode::WorldSpace);
  canvas.set_sortingLayerName(LayerHandler::kOrdersLayer);
  canvas.set_sortingOrder(order);
  engine::GameObject* label_object = engine::GameObject::Create("Label", &rect);
  label_object->AddComponent<engine::RectTransform>().set_layout(engine::AnchoredRect::Stretch());
  auto& label = label_object->AddComponent<engine::TextLabel>();
  label.set_text(text);
  label.set_color(color);
  label.set_fontSize(32);
  label.set_fontStyle(engine::FontStyle::Bold);
  label.set_alignment(engine::TextAnchor::MiddleCenter);
  // Leaves clicks to the collider on the plate.
  label.set_raycastTarget(false);
  return label;
}

// Place grows the view in; Done pulses it and fades the order's icon (the
// order is served); AdHide fades the lock away. Layer 1 holds the served
// pose every view starts from.
std::shared_ptr<const engine::AnimatorController> OrderController(const OrderViewsSettings& s) {
  auto place = std::make_shared<engine::AnimationClip>("Place", s.placeDuration);
  place->SetCurve(kScale, engine::AnimationCurve::EaseInOut(0, 0, s.placeDuration, 1));
  // Held at 1 for the whole clip, so the icon keeps its own alpha while the view grows in.
  place->SetCurve(kIconAlpha, engine::AnimationCurve::Linear(0, 1, s.placeDuration, 1));
  auto done = std::make_shared<engine::AnimationClip>("Done", s.doneDuration);
  // Rises from 1 to 1.15 at half time and returns to 1; in a clip of 0.4 seconds the peak is at
  // 0.2.
  done->SetCurve(kScale,
                 engine::AnimationCurve({{0, 1, 0, 0}, {s.doneDuration / 2, 1.15f, 0, 0}, {s.doneDuration, 1, 0, 0}}));
  done->SetCurve(kIconAlpha, engine::AnimationCurve::Linear(0, 1, s.doneDuration, 0.25f));
  auto hide = std::make_shared<engine::AnimationClip>("AdHide", s.adHideDuration);
  hide->SetCurve(kScale, engine::AnimationCurve::Linear(0, 1, s.adHideDuration, 0));
  auto controller = std::make_shared<engine::AnimatorController>();
  const int base = controller->AddLayer("Base");
  controller->AddState(base, "Idle");
  controller->AddState(base, "Place", place);
  controller->AddState(base, "Done", done);
  controller->AddState(base, "AdHide", hide);
  controller->AddTransition(base, "", "Place", "PlaceTrigger");
  controller->AddTransition(base, "", "Done", "DoneTrigger");
  controller->AddTransition(base, "", "AdHide", "AdHideTrigger");
  const int idle = controller->AddLayer("DoneIdle");
  controller->AddState(idle, "Idle");
  controller->AddState(idle, OrderView::kDoneIdleState);
  return controller;
}

// The colour argument counts for Look::Order alone. Animation scales Visual and not the root, so
// BottleOrigin, a child of the root, keeps its place while the plate grows, pulses or shrinks.
engine::GameObject* BuildOrderView(engine::Transform* parent, Look look, engine::Color color,
                                   const OrderViewsSettings& s) {
  engine::GameObject* root = engine::GameObject::Create("OrderView", parent);
  engine::GameObject* visual = engine::GameObject::Create("Visual", &root->transform());
  auto& view = root->AddComponent<OrderView>();
  // The clips in OrderController take their lengths from the same settings, so the view's values
  // and the animation stay equal.
  view.placeDuration = s.placeDuration;
  view.doneDuration = s.doneDuration;
  view.adHideDuration = s.adHideDuration;

  const engine::Color plate = look == Look::Locked ? s.lockedColor : look == Look::Empty ? s.emptyColor : s.plateColor;
  AddPlateSprite(*visual, RoundedPanel(s.plateSize, 0.22f), plate, kPlateOrder);
  engine::GameObject* icon_object = engine::GameObject::Create("Icon", &visual->transform());
  auto& icon = AddPlateSprite(*icon_object, Disc(s.iconRadius, look == Look::Empty ? 0.06f : 0),
                              look == Look::Order   ? color
                              : look == Look::Empty ? s.emptyColor
                                                    : s.badgeColor,
                              kPlateOrder + 1);
  if (look == Look::Empty) icon.set_color(engine::Color{1, 1, 1, 0.25f});
  if (look == Look::Locked) AddLabel(icon_object->transform(), "AD", s.lockedColor, kPlateOrder + 2);
  if (look == Look::Debug) {
    view.debugColorSpriteRenderer = &icon;
    view.debugColorLabel = &AddLabel(icon_object->transform(), "", engine::Color::Black(), kPlateOrder + 2);
  }

  // The delivered bottle arrives at the plate's top and sinks behind it.
  engine::GameObject* origin = engine::GameObject::Create("BottleOrigin", &root->transform());
  origin->transform().set_localPosition({0, s.plateSize.y / 2, 0});
  view.bottleOrigin = &origin->transform();

  auto& box = visual->AddComponent<engine::BoxCollider2D>();
  box.set_size(s.plateSize);
  view.clickHandler = &visual->AddComponent<BottleClickHandler>();

  auto& animator = root->AddComponent<engine::Animator>();
  animator.set_controller(OrderController(s));
  const engine::ObjectRef<engine::Transform> visual_ref(&visual->transform());
  const engine::ObjectRef<engine::SpriteRenderer> icon_ref(&icon);
  // Read after the icon's final colour is set, since the animated value multiplies it: an empty
  // slot's 0.25 times the 0.25 at the end of Done gives 0.0625.
  const float icon_alpha = icon.color().a;
  animator.BindFloat(kScale, [visual_ref](float scale) {
    if (visual_ref) visual_ref->set_localScale({scale, scale, 1});
  });
  animator.BindFloat(kIconAlpha, [icon_ref, icon_alpha](float alpha) {
    if (icon_ref) SetAlpha(*icon_ref, icon_alpha * alpha);
  });
  view.animator = &animator;
  return root;
}

engine::GameObject* BuildOrderLayout(engine::Transform* parent, const OrderViewsSettings& s) {
  engine::GameObject* root = engine::GameObject::Create("OrderLayoutView", parent);
  auto& layout = root->AddComponent<OrderLayoutView>();
  constexpr int kSlots = 4;
  // The anchors stand evenly about the centre: with a spacing of 2 they are at x -3, -1, 1 and 3.
  for (int i = 0; i < kSlots; ++i) {
    engine::GameObject* anchor = engine::GameObject::Create("Slot", &root->transform());
    anchor->transform().set_localPosition({(static_cast<float>(i) - 1.5f) * s.slotSpacing, 0, 0});
    layout.slots.emplace_back(&anchor->transform());
  }
  // From the centre to the outer edge of the last plate: spacing 2 and plate width 1.6 give 3 +
  // 0.8 = 3.8.
  const float half_width = 1.5f * s.slotSpacing + s.plateSize.x / 2;
  layout.bounds = engine::Bounds{{0, 0, 0}, {half_width, s.plateSize.y / 2, 0}};
  return root;
}

// Gives a view that is not null, or throws std::out_of_range for an unknown key or a prefab of
// another kind.
template <class T>
engine::Task<T*> Instantiate(const std::string& key, engine::Transform* parent) {
  const auto prefab = engine::PrefabRegistry::Find(key);
  if (!prefab) throw std::out_of_range("no order prefab \"" + key + "\"");
  engine::GameObject* root = prefab->Instantiate(parent);
  T* view = root != nullptr ? root->GetComponent<T>() : nullptr;
  if (view == nullptr) {
    // A prefab of another kind, such as the layout's key asked for as an OrderView, has already
    // been built under the parent, so it is removed before the throw.
    if (root != nullptr) engine::Object::Destroy(root);
    throw std::out_of_range("prefab \"" + key + "\" is not the view asked for");
  }
  co_return view;
}

}  // namespace

// The plate size and the colours throw when their key is missing, while the icon radius and slot
// spacing fall back to the struct's defaults. The order colours come from the caller, not from the
// JSON.
OrderViewsSettings OrderViewsSettings::FromJson(const Json& json, std::vector<engine::Color> colors) {
  OrderViewsSettings s;
  s.placeDuration = cj::Required<float>(json, "placeDuration");
  s.doneDuration = cj::Required<float>(json, "doneDuration");
  s.adHideDuration = cj::Required<float>(json, "adHideDuration");
  s.plateSize = cj::ReadVector2(json.at("plateSize"));
  s.plateColor = cj::ReadColor(json.at("plateColor"));
  s.lockedColor = cj::ReadColor(json.at("lockedColor"));
  s.badgeColor = cj::ReadColor(json.at("badgeColor"));
  s.emptyColor = cj::ReadColor(json.at("emptyColor"));
  s.iconRadius = cj::Optional<float>(json, "iconRadius", s.iconRadius);
  s.slotSpacing = cj::Optional<float>(json, "slotSpacing", s.slotSpacing);
  s.colors = std::move(colors);
  return s;
}

const OrderViewsSettings& OrderViewsSettings::Shipped() {
  // Built on the first call; if the reading throws, the next call tries again.
  static const OrderViewsSettings settings = [] {
    std::vector<engine::Color> colors;
    // The plate's order is kept, since a colour's index here becomes part of its prefab key.
    for (const auto& entry : ColorsPlateConfig::Shipped().ColorConfigs()) colors.push_back(entry.Color);
    return ReadConfigAsset("Puzzle/OrderViews", [&colors](const Json& json) { return FromJson(json, colors); });
  }();
  return settings;
}

OrderPrefabHandles OrderPrefabHandles::Shipped() {
  const OrderViewsSettings& s = OrderViewsSettings::Shipped();
  engine::RunOnce([&s] {
    for (std::size_t id = 0; id < s.colors.size(); ++id)
      engine::PrefabRegistry::Register(kOrderViewPrefix + std::to_string(id), [id](engine::Transform* parent) {
        // The builder captures just the index, as it may run long after this loop. The settings it
        // reads are the same static object, so the index stays in range.
        const auto& shipped = OrderViewsSettings::Shipped();
        return BuildOrderView(parent, Look::Order, shipped.colors[id], shipped);
      });
    const auto look = [](Look kind) {
      return [kind](engine::Transform* parent) {
        return BuildOrderView(parent, kind, engine::Color::White(), OrderViewsSettings::Shipped());
      };
    };
    engine::PrefabRegistry::Register(kOrderAdsView, look(Look::Locked));
    engine::PrefabRegistry::Register(kDebugOrderView, look(Look::Debug));
    engine::PrefabRegistry::Register(kEmptyOrderView, look(Look::Empty));
    engine::PrefabRegistry::Register(kOrdersLayoutView, [](engine::Transform* parent) {
      return BuildOrderLayout(parent, OrderViewsSettings::Shipped());
    });
  });
  // Made anew on each call, unlike the registration above; OrdersView[i] is the key for colour i.
  OrderPrefabHandles handles;
  for (std::size_t id = 0; id < s.colors.size(); ++id)
    handles.OrdersView.push_back(kOrderViewPrefix + std::to_string(id));
  handles.OrdersLayoutView = kOrdersLayoutView;
  handles.OrderAdsView = kOrderAdsView;
  handles.DebugOrderView = kDebugOrderView;
  handles.EmptyOrderView = kEmptyOrderView;
  return handles;
}

engine::Task<OrderView*> InstantiateOrderView(const std::string& key, engine::Transform* parent) {
  return Instantiate<OrderView>(key, parent);
}

engine::Task<OrderLayoutView*> InstantiateOrderLayoutView(const std::string& key, engine::Transform* parent) {
  return Instantiate<OrderLayoutView>(key, parent);
}

// Null is accepted and does nothing. The whole object goes, since the view sits on the root that
// BuildOrderView made.
void DestroyOrderViewInstance(OrderView* view) {
  if (view != nullptr) engine::Object::Destroy(&view->gameObject());
}

}  // namespace puzzle
