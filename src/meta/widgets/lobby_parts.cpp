/*
 * Builds the pieces of a lobby screen as game objects, with sprites painted at run time and
 * animation given as named states. Hold turns property values into a state, Towards makes the
 * cross-fade that leads to a state by its id, and MakeButton and FadingScreen join the two: the
 * states go into groups on a VisualObject, the transitions onto the button or screen. The ids
 * passed to Towards therefore have to match those passed to Hold, and the property paths have to
 * match the names of the child objects.
 */
#include "meta/widgets/lobby_parts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/render/shape_painter.h"
#include "engine/runtime/game_object.h"
#include "ui/helpers/prefab_building.h"
#include "ui/sembrolith/state.h"
#include "ui/sembrolith/transition_data.h"
#include "ui/sembrolith/visual_object.h"
#include "ui/sembrolith/visual_object_updater.h"

namespace meta::widgets::parts {
namespace {

using namespace CalMorren::Sembrolith;
using engine::Color;
using engine::Vector2;
using Values = PropertyValues;

// Whole texture size for a length, never below 2: 55.6 gives 56 and 0.4 gives 2.
int Texels(float v) { return std::max(2, static_cast<int>(std::lround(v))); }

// Alpha is left out, so a state made from this sets the colour and leaves the opacity alone.
Values Tint(const std::string& path, Color c) {
  return {{path + ":color.r", c.r}, {path + ":color.g", c.g}, {path + ":color.b", c.b}};
}

}  // namespace

// Each value becomes a constant curve from time 0 to time 0, so the clip is a pose with no length
// of its own; the time a change takes comes from the transition. The clip is made first because
// `id` is moved away afterwards.
State Hold(std::string id, const Values& values) {
  auto clip = std::make_shared<engine::AnimationClip>(id, 0);
  for (const auto& [property, value] : values) clip->SetCurve(property, engine::AnimationCurve::Constant(0, 0, value));
  State state;
  state.id = std::move(id);
  state.animationClip = std::move(clip);
  return state;
}

Sequence Towards(std::string state, float seconds, EaseType ease) {
  TransitionSettingsCrossFade settings;
  settings.duration = seconds;
  settings.easeType = ease;
  return Sequence({std::make_shared<TransitionDataCrossFade>(std::move(state), settings)});
}

// The radius is held to one unit under half the height: a rectangle 104 high that asks for 52 gets
// 51.
std::shared_ptr<engine::Sprite> Rounded(Vector2 size, float radius, Color fill, float bottomEdge, Color edgeColor) {
  return ui::helpers::RoundedSprite(size, std::min(radius, size.y / 2 - 1), fill, bottomEdge, edgeColor);
}

std::shared_ptr<engine::Sprite> Disc(float diameter, Color fill, float rim, Color rimColor) {
  // The exact sizes go into the key beside the rounded ones: 83.8 and 84.2 both make an 84 texel
  // texture but draw different circles, so they must not share a sprite.
  const engine::PaintedSpriteKey key = engine::PaintedSpriteKey("lobby.disc", Texels(diameter), Texels(diameter))
                                           .With(diameter)
                                           .With(fill)
                                           .With(rim)
                                           .With(rimColor);
  return ui::helpers::PaintedSprite(key, [&](engine::Texture2D& t) {
    engine::shape_painter::Circle(t, {diameter / 2, diameter / 2}, diameter / 2 - 1, fill, rim, rimColor);
  });
}

std::shared_ptr<engine::Sprite> Heart(float side, Color fill) {
  // Two lobes over a square turned by 45 degrees, drawn as discs along its
  // lower edges.
  const engine::PaintedSpriteKey key =
      engine::PaintedSpriteKey("lobby.heart", Texels(side), Texels(side)).With(side).With(fill);
  return ui::helpers::PaintedSprite(key, [&](engine::Texture2D& t) {
    // For a side of 100 the lobes have radius 27 and centres (30, 64) and (70, 64).
    const float lobe = side * 0.27f;
    engine::shape_painter::Circle(t, {side * 0.3f, side * 0.64f}, lobe, fill);
    engine::shape_painter::Circle(t, {side * 0.7f, side * 0.64f}, lobe, fill);
    // Two rows of shrinking discs fill the body from the lobes to the tip. With a side of 100 they
    // start at (30, 56) and (70, 56) with radius 29 and meet at (50, 12) with radius 2; the added
    // 2 keeps the last disc from vanishing.
    for (int i = 0; i <= 12; ++i) {
      const float f = static_cast<float>(i) / 12;
      const float r = lobe * (1 - f) + 2;
      engine::shape_painter::Circle(t, {side * (0.3f + 0.2f * f), side * (0.56f - 0.44f * f)}, r, fill);
      engine::shape_painter::Circle(t, {side * (0.7f - 0.2f * f), side * (0.56f - 0.44f * f)}, r, fill);
    }
  });
}

std::shared_ptr<engine::Sprite> Gradient(Color bottom, Color top) { return ui::helpers::GradientSprite(bottom, top); }

// Offsets count from the anchors, so insets at the right and top are negative: {6, 6} with {-6,
// -6} leaves a border of 6 all round.
engine::RectTransform& Stretched(const std::string& name, engine::Transform& parent, Vector2 anchorMin,
                                 Vector2 anchorMax, Vector2 offsetMin, Vector2 offsetMax) {
  auto& rect = engine::GameObject::Create(name, &parent)->AddComponent<engine::RectTransform>();
  rect.set_anchorMin(anchorMin);
  rect.set_anchorMax(anchorMax);
  rect.set_offsetMin(offsetMin);
  rect.set_offsetMax(offsetMax);
  return rect;
}

engine::RectTransform& Placed(const std::string& name, engine::Transform& parent, Vector2 anchor, Vector2 size,
                              Vector2 position) {
  engine::RectTransform& rect = ui::helpers::SizedChild(name, parent, size, position);
  // Equal anchors pin the rectangle to one point, so its size does not follow the parent's.
  rect.set_anchorMin(anchor);
  rect.set_anchorMax(anchor);
  return rect;
}

// The root keeps its size while the visible parts sit under Face, so a press can shrink and lower
// the face together with its label without moving the tap area. Pressing and enabling are separate
// groups, one for scale and position and one for colour, so neither disturbs the other.
UI::Components::Button& MakeButton(const std::string& name, engine::Transform& parent, const ButtonLook& look,
                                   const LobbyStyle& style) {
  auto& rect = engine::GameObject::Create(name, &parent)->AddComponent<engine::RectTransform>();
  rect.set_sizeDelta(look.size);
  // Has to be the first child, as FaceOf finds it by position, and has to be called Face, as the
  // states below address it by that name.
  engine::RectTransform& face = Stretched("Face", rect);
  // White body over a grey edge, both tinted by the face colour.
  Paint(
      face,
      Rounded(look.size, std::min(style.cornerRadius, look.size.y / 2), Color::White(), 6, Color{0.7f, 0.7f, 0.7f, 1}),
      look.face);
  // The label stops 6 units above the bottom to match the edge of 6, which centres the text on the
  // white body. An empty label makes no object.
  if (!look.label.empty())
    Text(Stretched("Label", face, {0, 0}, {1, 1}, {0, 6}), look.label, look.labelSize, style.onDarkText);

  const Values idle{{"Face:localScale.x", 1}, {"Face:localScale.y", 1}, {"Face:anchoredPosition.y", 0}};
  // Lists the same properties as idle, so the way back has a value for each one changed here.
  const Values pressed{{"Face:localScale.x", style.pressedScale},
                       {"Face:localScale.y", style.pressedScale},
                       {"Face:anchoredPosition.y", -4}};
  std::vector<Group> groups;
  groups.emplace_back(false, std::vector<State>{Hold("idle", idle), Hold("pressed", pressed)});
  groups.emplace_back(false, std::vector<State>{Hold("enabled", Tint("Face", look.face)),
                                                Hold("disabled", Tint("Face", style.disabled))});
  rect.gameObject().AddComponent<VisualObject>(std::move(groups));
  auto& button = rect.gameObject().AddComponent<UI::Components::Button>();
  button.down = Towards("pressed", style.pressSeconds, EaseType::EaseOutQuad);
  // Release takes twice as long as the press and overshoots a little before it settles.
  button.up = Towards("idle", style.pressSeconds * 2, EaseType::EaseOutBack);
  button.interactive() = Towards("enabled", style.pressSeconds, EaseType::EaseOutQuad);
  button.noninteractive() = Towards("disabled", style.pressSeconds, EaseType::EaseOutQuad);
  // A clear graphic over the whole button takes the taps.
  rect.gameObject().AddComponent<engine::Image>().set_color(Color::Clear());
  return button;
}

// Meant for buttons from MakeButton, whose first child is the face and a RectTransform.
engine::RectTransform& FaceOf(UI::Components::Button& button) {
  return static_cast<engine::RectTransform&>(*button.gameObject().transform().children().front());
}

// Each call appends to all three lists, so a control should be adopted once.
void Adopt(UI::Components::Screen& screen, UI::Components::VisualComponent& control) {
  screen.initialisables.emplace_back(&control);
  screen.tickables.emplace_back(&control);
  screen.interactives.emplace_back(&control);
}

// Both states hold the root's own alpha and, for popups, its scale: `popFrom` 0.8 grows the root
// from 0.8 to 1. At 1 or above, scale is left out of both. This group comes first and `more` is
// moved in after it.
void FadingScreen(engine::GameObject& root, UI::Components::Screen& screen, const LobbyStyle& style, float popFrom,
                  std::vector<Group> more) {
  Values closed{{"alpha", 0}}, open{{"alpha", 1}};
  float seconds = style.openSeconds;
  if (popFrom < 1) {
    closed.insert(closed.end(), {{"localScale.x", popFrom}, {"localScale.y", popFrom}});
    open.insert(open.end(), {{"localScale.x", 1}, {"localScale.y", 1}});
    seconds = style.popupSeconds;
  }
  std::vector<Group> groups;
  groups.emplace_back(false, std::vector<State>{Hold("closed", closed), Hold("open", open)});
  for (Group& group : more) groups.push_back(std::move(group));
  root.AddComponent<VisualObject>(std::move(groups));
  // Popups open over popupSeconds with a slight overshoot; closing takes openSeconds in both
  // cases.
  screen.opened = Towards("open", seconds, popFrom < 1 ? EaseType::EaseOutBack : EaseType::EaseOutQuad);
  screen.closed = Towards("closed", style.openSeconds, EaseType::EaseInQuad);
  root.AddComponent<UI::Components::VisualObjectUpdater>();
}

}  // namespace meta::widgets::parts
