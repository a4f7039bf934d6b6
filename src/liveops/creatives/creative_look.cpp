/*
 * Builds popup visuals from JSON records: each factory function puts components on a game object,
 * with colours and sizes taken from a shared style asset or from fallbacks. Painted shapes read
 * their size from the object's RectTransform, so Rect has to be applied before the shape it sizes.
 * Two components keep working after the build: one animates the screen open, the other repaints a
 * button when its interactable flag changes.
 */
#include "liveops/creatives/creative_look.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/assets/object_template.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/render/shape_painter.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "liveops/creatives/popup_element_component.h"
#include "ui/helpers/prefab_building.h"

namespace Calmorren::LiveOps {
namespace {

using engine::Color;
using engine::Vector2;
using Record = nlohmann::json;

constexpr const char* kStyle = "Lobby/LobbyStyle";

// Gives an empty object when the asset is missing, so callers can search it without a null check
// and end at their fallbacks.
const nlohmann::ordered_json& Style() {
  static const nlohmann::ordered_json empty = nlohmann::ordered_json::object();
  const auto asset = engine::Resources::Load<engine::JsonAsset>(kStyle);
  return asset ? asset->value() : empty;
}

float StyleNumber(const char* key, float fallback) {
  const auto& style = Style();
  const auto found = style.find(key);
  // A key that holds anything but a number counts as missing.
  return found != style.end() && found->is_number() ? found->get<float>() : fallback;
}

// A style key's colour, or the text itself as "#RRGGBB[AA]".
Color ColorOf(const std::string& name, const char* fallback) {
  const auto& style = Style();
  if (const auto found = style.find(name); found != style.end() && found->is_string())
    return Color::FromHex(found->get<std::string>().c_str());
  // Reached when the style has no such text entry: "#FF0000" is used as it stands, while an
  // unknown "gold" gives the fallback.
  return Color::FromHex(name.starts_with('#') ? name.c_str() : fallback);
}

Vector2 PairOf(const Record& record, const char* key, Vector2 fallback) {
  const auto found = record.find(key);
  // Only an array of exactly two is taken: [10] or [1, 2, 3] gives the fallback. The two must be
  // numbers, as get throws on a string.
  if (found == record.end() || !found->is_array() || found->size() != 2) return fallback;
  return {(*found)[0].get<float>(), (*found)[1].get<float>()};
}

Vector2 SizeOf(const engine::GameObject& object) {
  const auto* rect = object.GetComponent<engine::RectTransform>();
  return rect ? rect->sizeDelta() : Vector2{0, 0};
}

// Rounds up and never gives less than one texel: 48.2 becomes 49, and 0 becomes 1.
int Texels(float units) { return std::max(1, static_cast<int>(std::ceil(units))); }

// The shared rounded painter, its radius kept within half the height.
std::shared_ptr<engine::Sprite> RoundedSprite(Vector2 size, float radius, Color fill, float bottomEdge = 0,
                                              Color edge = Color::Clear()) {
  // A height of 60 limits the radius to 29, one short of the half.
  return ui::helpers::RoundedSprite(size, std::min(radius, size.y / 2 - 1), fill, bottomEdge, edge);
}

engine::Image& Paint(engine::GameObject& object, std::shared_ptr<engine::Sprite> sprite, bool takesTaps) {
  // Ensured rather than added, because LookButtonFace paints the same object again at each change
  // of state.
  auto& image = EnsureComponent<engine::Image>(object);
  ui::helpers::SetPaintedSprite(image, std::move(sprite));
  image.set_raycastTarget(takesTaps);
  return image;
}

// Scales its object from 0.8 to 1 with an out-back ease and fades its
// canvas group in, over real time.
class CreativeOpening final : public engine::ComponentBase<CreativeOpening> {
 public:
  static constexpr double kSeconds = 0.3;
  void Update() override {
    // Capped, so t ends at exactly 1 and later updates keep setting the final scale and alpha.
    elapsed_ = std::min(kSeconds, elapsed_ + engine::PlayerLoop::Current().time().unscaled_delta_time());
    const float t = static_cast<float>(elapsed_ / kSeconds);
    constexpr float c1 = 1.70158f;
    // Starts at 1 - 2.70158 + 1.70158 = 0, so the scale is 0.8. At t = 0.5 it is about 1.088, a
    // scale of about 1.018, past the target; at t = 1 both powers vanish and the scale settles at
    // 1.
    const float back = 1 + (c1 + 1) * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    const float scale = 0.8f + 0.2f * back;
    if (auto* card = Card()) card->set_localScale({scale, scale, 1});
    if (auto* group = gameObject().GetComponent<engine::CanvasGroup>()) group->set_alpha(t);
  }

 private:
  // The popup's surface: the screen's children other than its backdrop.
  engine::Transform* Card() const {
    // Looks at direct children only; without one named "Card" the popup still fades in but does
    // not scale.
    for (engine::Transform* child : gameObject().transform().children())
      if (child->gameObject().name() == "Card") return child;
    return nullptr;
  }
  double elapsed_ = 0;
};

void Screen(engine::GameObject& object, const Record& record) {
  // A Rect applied earlier may have added the transform already.
  if (!object.GetComponent<engine::RectTransform>()) object.AddComponent<engine::RectTransform>();
  auto& canvas = object.AddComponent<engine::Canvas>();
  canvas.set_sortingOrder(record.value("sorting_order", 40));
  auto& scaler = object.AddComponent<engine::CanvasScaler>();
  scaler.set_uiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.set_referenceResolution({1080, 1920});
  object.AddComponent<engine::GraphicRaycaster>();
  // Starts fully transparent, so the popup is not seen at full size before the opening's first
  // update.
  object.AddComponent<engine::CanvasGroup>().set_alpha(0);
  object.AddComponent<CreativeOpening>();
}

void Rect(engine::GameObject& object, const Record& record) {
  auto* rect = object.GetComponent<engine::RectTransform>();
  if (!rect) rect = &object.AddComponent<engine::RectTransform>();
  // A stretched rect ignores anchor, pivot, size and position. Its insets run left, bottom, right,
  // top: [10, 20, 30, 40] gives an offsetMin of (10, 20) and an offsetMax of (-30, -40). A list of
  // another length leaves the plain stretch.
  if (record.value("stretch", false)) {
    const auto insets = record.value("insets", std::vector<float>{0, 0, 0, 0});
    rect->set_layout(engine::AnchoredRect::Stretch());
    if (insets.size() == 4) {
      rect->set_offsetMin({insets[0], insets[1]});
      rect->set_offsetMax({-insets[2], -insets[3]});
    }
    return;
  }
  const Vector2 anchor = PairOf(record, "anchor", {0.5f, 0.5f});
  rect->set_anchorMin(anchor);
  rect->set_anchorMax(anchor);
  rect->set_pivot(PairOf(record, "pivot", {0.5f, 0.5f}));
  rect->set_sizeDelta(PairOf(record, "size", {100, 100}));
  rect->set_anchoredPosition(PairOf(record, "position", {0, 0}));
}

void Backdrop(engine::GameObject& object, const Record&) {
  auto& image = object.AddComponent<engine::Image>();
  image.set_color({0, 0, 0, 0.55f});
  // Takes taps so that they do not reach what lies behind the popup.
  image.set_raycastTarget(true);
}

void Shadow(engine::GameObject& object, const Record&) {
  const float radius = StyleNumber("corner_radius", 24);
  // Rounder than the surface by 8, so 32 against the default 24, and it takes no taps.
  Paint(object, RoundedSprite(SizeOf(object), radius + 8, Color{0, 0, 0, 0.3f}), false);
}

void Surface(engine::GameObject& object, const Record& record) {
  const float radius = StyleNumber("corner_radius", 24);
  Color color = ColorOf(record.value("color", "surface"), "#FFFFFFF5");
  // Opaque: the lobby's labels and buttons would show through the card.
  color.a = 1;
  Paint(object, RoundedSprite(SizeOf(object), radius, color), true);
}

void PaintButtonFace(engine::GameObject& object, Color face, Color edge) {
  const Vector2 size = SizeOf(object);
  Paint(object, RoundedSprite(size, std::min(StyleNumber("corner_radius", 24), size.y / 2), face, 6, edge), true);
}

void PaintButtonFace(engine::GameObject& object, const std::string& color) {
  // The edge's style key comes from the face's: "primary" also looks up "primary_edge".
  PaintButtonFace(object, ColorOf(color, "#22C55E"), ColorOf(color + "_edge", "#15803D"));
}

// Keeps a look button's face in its colour while the button takes taps and
// in the look's disabled grey while its own flag says it does not.
class LookButtonFace final : public engine::ComponentBase<LookButtonFace> {
 public:
  explicit LookButtonFace(std::string color) : color_(std::move(color)) {}

  void Update() override {
    const auto* button = gameObject().GetComponent<engine::Button>();
    // An object without a Button counts as enabled.
    const bool enabled = button == nullptr || button->interactable();
    // Repaints only when the state changes, not at every update.
    if (enabled == shownEnabled_) return;
    shownEnabled_ = enabled;
    if (enabled) {
      PaintButtonFace(gameObject(), color_);
    } else {
      PaintButtonFace(gameObject(), ColorOf("disabled", "#9CA3AF"), ColorOf("disabled_edge", "#6B7280"));
    }
  }

 private:
  // Kept so the enabled face can be painted again after the grey one.
  std::string color_;
  // True to match the face that ButtonFace paints before adding this component; a button that
  // starts out disabled turns grey at the first update.
  bool shownEnabled_ = true;
};

void ButtonFace(engine::GameObject& object, const Record& record) {
  const std::string color = record.value("color", "primary");
  PaintButtonFace(object, color);
  if (!object.GetComponent<engine::Button>()) object.AddComponent<engine::Button>();
  object.AddComponent<LookButtonFace>(color);
}

void Pill(engine::GameObject& object, const Record& record) {
  const Vector2 size = SizeOf(object);
  // Asks for half the height, which RoundedSprite cuts by one: a height of 40 gives a radius of
  // 19.
  Paint(object, RoundedSprite(size, size.y / 2, ColorOf(record.value("color", "life"), "#F43F5E")), false);
}

void Coin(engine::GameObject& object, const Record&) {
  const Vector2 size = SizeOf(object);
  // The shorter side, so a 48 by 64 object gets a coin of 48.
  const float diameter = std::min(size.x, size.y);
  const Color face = ColorOf("coin", "#FACC15");
  const Color rim = ColorOf("coin_rim", "#CA8A04");
  // The diameter joins the key beside the texel size, since 47.2 and 47.6 both round up to 48
  // texels.
  const auto key = engine::PaintedSpriteKey("liveops.coin", Texels(diameter), Texels(diameter)).With(diameter);
  Paint(object,
        ui::helpers::PaintedSprite(key,
                                   [&](engine::Texture2D& texture) {
                                     // A diameter of 50 gives a radius of 24, which leaves one
                                     // unit free around the coin, and a rim value of 4.
                                     engine::shape_painter::Circle(texture, {diameter / 2, diameter / 2},
                                                                   diameter / 2 - 1, face, diameter * 0.08f, rim);
                                   }),
        false);
}

void Label(engine::GameObject& object, const Record& record) {
  auto& label = object.AddComponent<engine::TextLabel>();
  label.set_text(record.value("text", std::string()));
  const std::string size = record.value("size", "body");
  // A size of "title" reads "title_size" from the style, or 36 when that is missing.
  label.set_fontSize(StyleNumber((size + "_size").c_str(), 36));
  label.set_color(ColorOf(record.value("color", "surface_text"), "#1F2937"));
  // Sizes other than body and small are bold unless the record says otherwise.
  if (record.value("bold", size != "body" && size != "small")) label.set_fontStyle(engine::FontStyle::Bold);
  const std::string align = record.value("align", "center");
  // Any value other than "left" or "right" centres the text.
  label.set_alignment(align == "left"    ? engine::TextAnchor::MiddleLeft
                      : align == "right" ? engine::TextAnchor::MiddleRight
                                         : engine::TextAnchor::MiddleCenter);
  // Lets taps through, so a label on a button does not block it.
  label.set_raycastTarget(false);
}

}  // namespace

void RegisterCreativeLookComponentTypes() {
  const std::pair<const char*, engine::ComponentTypes::Factory> types[] = {
      {"Glimo.Look.Screen", Screen}, {"Glimo.Look.Rect", Rect},       {"Glimo.Look.Backdrop", Backdrop},
      {"Glimo.Look.Shadow", Shadow}, {"Glimo.Look.Surface", Surface}, {"Glimo.Look.Button", ButtonFace},
      {"Glimo.Look.Pill", Pill},     {"Glimo.Look.Coin", Coin},       {"Glimo.Look.Label", Label},
  };
  // Registers each factory under the name paired with it, which has to happen before that name is
  // looked up.
  for (const auto& [name, factory] : types) engine::ComponentTypes::Register(name, factory);
}

}  // namespace Calmorren::LiveOps
