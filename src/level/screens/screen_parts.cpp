/*
 * Provides the shared building blocks of the level's screens: sprites, placed rectangles, buttons,
 * popup panels and the opening and closing animation. Looks are stored as poses, clips of zero
 * length that hold fixed values, grouped as states in a VisualObject; a fade names the state to
 * move to. Poses reach objects by child path, so the names given to Child and the paths in the
 * poses must agree. A builder creates the root, fills it, adds the screen component, adopts its
 * controls and calls FinishScreen or FinishPopup last.
 */
#include "level/screens/screen_parts.h"

#include <string_view>
#include <vector>

#include "engine/render/shape_painter.h"
#include "engine/render/texture_2d.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "ui/helpers/filtered_raycasters.h"
#include "ui/helpers/prefab_building.h"
#include "ui/sembrolith/visual_object.h"
#include "ui/sembrolith/visual_object_updater.h"

namespace level::screens::parts {
namespace {

using namespace CalMorren::Sembrolith;
using engine::Color;
using engine::Vector2;

}  // namespace

// Alpha is left out, so changing to such a pose keeps the opacity of the image's tint. For the
// path "Face" and a red of 0.2, the first entry is "Face:color.r" with 0.2.
std::vector<std::pair<std::string, float>> ColourPose(const std::string& path, Color c) {
  return {{path + ":color.r", c.r}, {path + ":color.g", c.g}, {path + ":color.b", c.b}};
}

// Each property gets a constant curve from time 0 to 0, so the clip is a still pose and the time
// of a change comes from the fade, not from the clip.
std::shared_ptr<engine::AnimationClip> Pose(const std::string& name,
                                            const std::vector<std::pair<std::string, float>>& values) {
  auto clip = std::make_shared<engine::AnimationClip>(name, 0);
  for (const auto& [property, value] : values) clip->SetCurve(property, engine::AnimationCurve::Constant(0, 0, value));
  return clip;
}

State PoseState(std::string id, std::shared_ptr<engine::AnimationClip> clip) {
  State state;
  state.id = std::move(id);
  state.animationClip = std::move(clip);
  return state;
}

// The id has to equal that of a PoseState in the VisualObject it is played on.
std::shared_ptr<const TransitionData> Fade(std::string id, float seconds, EaseType ease) {
  TransitionSettingsCrossFade settings;
  settings.duration = seconds;
  settings.easeType = ease;
  return std::make_shared<TransitionDataCrossFade>(std::move(id), settings);
}

std::shared_ptr<engine::Sprite> RoundedSprite(Vector2 size, float radius, Color fill, float edge, Color edgeColor) {
  return ui::helpers::RoundedSprite(size, radius, fill, edge, edgeColor);
}

// The texture side drops any fraction, but the circle is drawn from the full diameter. A diameter
// of 48 gives a centre at 24 and a radius of 23, which keeps one pixel clear on each side.
std::shared_ptr<engine::Sprite> CircleSprite(float diameter, Color fill, float rim, Color rimColor) {
  const int side = static_cast<int>(diameter);
  // The key holds every value the painting depends on, the untruncated diameter included, so 48
  // and 48.5 don't share a key. A new parameter that changes the picture belongs here too.
  const engine::PaintedSpriteKey key =
      engine::PaintedSpriteKey("level.circle", side, side).With(diameter).With(fill).With(rim).With(rimColor);
  return ui::helpers::PaintedSprite(key, [&](engine::Texture2D& texture) {
    engine::shape_painter::Circle(texture, {diameter / 2, diameter / 2}, diameter / 2 - 1, fill, rim, rimColor);
  });
}

std::shared_ptr<engine::Sprite> GradientSprite(Color bottom, Color top) {
  return ui::helpers::GradientSprite(bottom, top);
}

// Siblings draw in the order they are created, so the order of calls in a builder decides what
// covers what.
engine::RectTransform& Child(const std::string& name, engine::Transform& parent) {
  return engine::GameObject::Create(name, &parent)->AddComponent<engine::RectTransform>();
}

// The offsets are measured from the two anchor corners, so a positive minimum and a negative
// maximum shrink the rectangle. Stretched over a parent of 984 by 220, offsets of 16 and -16 give
// 952 by 188.
engine::RectTransform& Anchored(const std::string& name, engine::Transform& parent, Vector2 anchorMin,
                                Vector2 anchorMax, Vector2 offsetMin, Vector2 offsetMax) {
  engine::RectTransform& rect = Child(name, parent);
  rect.set_anchorMin(anchorMin);
  rect.set_anchorMax(anchorMax);
  rect.set_offsetMin(offsetMin);
  rect.set_offsetMax(offsetMax);
  return rect;
}

// With both anchors at one point the size delta is the actual size, and the parent's size affects
// just the position.
engine::RectTransform& Sized(const std::string& name, engine::Transform& parent, Vector2 anchor, Vector2 size,
                             Vector2 position) {
  engine::RectTransform& rect = Child(name, parent);
  rect.set_anchorMin(anchor);
  rect.set_anchorMax(anchor);
  rect.set_sizeDelta(size);
  rect.set_anchoredPosition(position);
  return rect;
}

void Paint(engine::RectTransform& rect, std::shared_ptr<engine::Sprite> sprite, Color tint) {
  ui::helpers::PaintedImage(rect, std::move(sprite), tint);
}

engine::TextLabel& AddLabel(engine::RectTransform& rect, std::string text, float size, Color color, bool bold) {
  return ui::helpers::CentredLabel(rect, std::move(text), size, color, bold);
}

engine::GameObject* CreateScreenRoot(const std::string& name, engine::Transform* parent) {
  // A tutorial step's filter reaches the level's canvases through it.
  return ui::helpers::ScreenCanvasRoot<ui::helpers::FilteredGraphicRaycaster>(name, parent);
}

// An overlay canvas would cover the whole scene. Camera mode lets the sorting layer and order put
// it beneath other things, and the screen's SetCamera has to supply the camera.
engine::GameObject* CreateScreenRootBehindBoard(const std::string& name, engine::Transform* parent, int sortingOrder) {
  engine::GameObject* root = CreateScreenRoot(name, parent);
  auto& canvas = *root->GetComponent<engine::Canvas>();
  canvas.set_renderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
  canvas.set_sortingLayerName("Default");
  canvas.set_sortingOrder(sortingOrder);
  return root;
}

// The outer rectangle takes the taps while its child "Face" carries the visuals and moves. The
// area that can be tapped therefore stays the same size when the face shrinks under a press.
UI::Components::Button& BuildButton(const std::string& name, engine::Transform& parent, const ButtonLook& look,
                                    const GameplayScreensStyle& style) {
  engine::RectTransform& rect = Child(name, parent);
  rect.set_sizeDelta(look.size);
  engine::RectTransform& face = Child("Face", rect);
  face.set_layout(engine::AnchoredRect::Stretch());
  // The sprite is white with an edge at 0.75, and the tint multiplies both, so one face colour
  // also gives a matching darker edge: a green of 0.8 becomes 0.6 there. The radius is capped at
  // half the height, so a radius of 40 on a button 60 high becomes 30.
  Paint(face,
        RoundedSprite(look.size, std::min(style.cornerRadius, look.size.y / 2), Color::White(), 6,
                      Color{0.75f, 0.75f, 0.75f, 1}),
        look.face);
  if (!look.label.empty()) {
    engine::RectTransform& labelRect = Child("Label", face);
    labelRect.set_layout(engine::AnchoredRect::Stretch());
    AddLabel(labelRect, look.label, look.labelSize, style.onDarkText);
  }
  // Must match the name of the child created above, or the poses would find nothing to move.
  const std::string facePath = "Face";
  // Pressing and enabling are separate groups because they change separate properties: scale and
  // position in the first, colour in the second. A button can then change in one without undoing
  // the other.
  std::vector<Group> groups;
  groups.emplace_back(
      false, std::vector<State>{PoseState("idle", Pose("Idle", {{facePath + ":localScale.x", 1},
                                                                {facePath + ":localScale.y", 1},
                                                                {facePath + ":anchoredPosition.y", 0}})),
                                PoseState("pressed", Pose("Pressed", {{facePath + ":localScale.x", style.pressedScale},
                                                                      {facePath + ":localScale.y", style.pressedScale},
                                                                      {facePath + ":anchoredPosition.y", -4}}))});
  groups.emplace_back(
      false, std::vector<State>{PoseState("enabled", Pose("Enabled", ColourPose(facePath, look.face))),
                                PoseState("disabled", Pose("Disabled", ColourPose(facePath, style.disabled)))});
  rect.gameObject().AddComponent<VisualObject>(std::move(groups));
  auto& button = rect.gameObject().AddComponent<UI::Components::Button>();
  button.down = Sequence({Fade("pressed", style.pressSeconds, EaseType::EaseOutQuad)});
  // The release takes twice as long as the press, and its easing overshoots before settling: with
  // 0.1 seconds to go down, the face takes 0.2 to come back.
  button.up = Sequence({Fade("idle", style.pressSeconds * 2, EaseType::EaseOutBack)});
  button.interactive() = Sequence({Fade("enabled", style.pressSeconds, EaseType::EaseOutQuad)});
  button.noninteractive() = Sequence({Fade("disabled", style.pressSeconds, EaseType::EaseOutQuad)});
  // The button's own graphic takes the taps.
  rect.gameObject().AddComponent<engine::Image>().set_color(Color::Clear());
  return button;
}

// With a safe area the panel sits one level deeper, so its path for FinishPopup is
// "SafeArea/Panel" instead of "Panel".
Popup PopupPanel(engine::GameObject& root, Vector2 size, const GameplayScreensStyle& style, bool withSafeArea) {
  // The dim hangs from the root and not from the safe area, so it reaches the screen's edges in
  // both cases.
  engine::RectTransform& dim = Child("Dim", root.transform());
  dim.set_layout(engine::AnchoredRect::Stretch());
  dim.gameObject().AddComponent<engine::Image>().set_color(Color{0, 0, 0, 0.55f});
  engine::Transform* holder = &root.transform();
  if (withSafeArea) {
    engine::RectTransform& safeArea = Child("SafeArea", root.transform());
    safeArea.set_layout(engine::AnchoredRect::Stretch());
    holder = &safeArea;
  }
  engine::RectTransform& panel = Sized("Panel", *holder, {0.5f, 0.5f}, size, {0, 0});
  // A soft shadow under the surface lifts it off the dimmed level; both
  // come first so the panel's content draws over them.
  const Vector2 spread{16, 16};
  // The shadow is 8 larger on each side and 12 lower. For a panel of 800 by 600 it shows 20 below
  // the surface, while its top edge stays 4 under the surface's own. The radius grows by the same
  // 8 to keep the corners parallel.
  engine::RectTransform& shadow = Sized("Shadow", panel, {0.5f, 0.5f}, size + spread, {0, -12});
  Paint(shadow, RoundedSprite(size + spread, style.cornerRadius + 8, Color{0, 0, 0, 0.3f}));
  engine::RectTransform& surface = Child("Surface", panel);
  surface.set_layout(engine::AnchoredRect::Stretch());
  Paint(surface, RoundedSprite(size, style.cornerRadius, style.surface));
  return {dim, panel};
}

UI::Components::Button& PlaceButton(const std::string& name, engine::Transform& parent, const ButtonLook& look,
                                    const GameplayScreensStyle& style, Vector2 anchor, Vector2 position) {
  UI::Components::Button& button = BuildButton(name, parent, look, style);
  // The cast is unchecked and relies on BuildButton having made the object through Child, which
  // gives it a RectTransform.
  auto& rect = static_cast<engine::RectTransform&>(button.gameObject().transform());
  rect.set_anchorMin(anchor);
  rect.set_anchorMax(anchor);
  rect.set_anchoredPosition(position);
  return button;
}

// The event is captured by reference and must outlive the returned subscription. A null button
// gives an empty subscription, so callers need no test of their own.
engine::Subscription RelayClicks(UI::Components::Button* button, engine::Event<>& event) {
  if (button == nullptr) return {};
  return button->Clicked().Subscribe([&event](UI::IClickable&) { event.Raise(); });
}

// The screen keeps plain pointers to the control, so the control must live as long as the screen
// uses them. Adopt each control once, as duplicates are not filtered out.
void Adopt(UI::Components::Screen& screen, UI::Components::VisualComponent& control) {
  screen.initialisables.emplace_back(&control);
  screen.tickables.emplace_back(&control);
  screen.interactives.emplace_back(&control);
}

namespace {

// The object at a path of child names below the root ("A/B"), or null.
const engine::RectTransform* FindRect(engine::GameObject& root, std::string_view path) {
  // For "SafeArea/Panel" the first pass takes "SafeArea" and leaves "Panel"; the second takes
  // "Panel", leaves an empty path and ends the loop. An empty path gives the root itself.
  engine::Transform* at = &root.transform();
  while (at != nullptr && !path.empty()) {
    const auto cut = path.find('/');
    const std::string_view name = path.substr(0, cut);
    engine::Transform* next = nullptr;
    // The search runs through all the children, so among equal names the last one wins.
    for (engine::Transform* child : at->children())
      if (child->gameObject().name() == name) next = child;
    // A name that isn't found makes this null, which ends the loop and the search.
    at = next;
    // The last name has no slash, and npos + 1 wraps to 0, which would return the same name again;
    // hence the separate case.
    path = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
  }
  return dynamic_cast<const engine::RectTransform*>(at);
}

using Poses = std::vector<std::pair<std::string, float>>;

// The VisualObject sits on the root, so a property without a path, such as "alpha", belongs to the
// root and fades the whole screen. The opening easing is chosen by the caller, while closing uses
// EaseInQuad for every screen.
void AddOpenAndClosed(engine::GameObject& root, UI::Components::Screen& screen, const Poses& closed, const Poses& open,
                      float seconds, EaseType openEase) {
  std::vector<Group> groups;
  groups.emplace_back(
      false, std::vector<State>{PoseState("closed", Pose("Closed", closed)), PoseState("open", Pose("Open", open))});
  root.AddComponent<VisualObject>(std::move(groups));
  screen.opened = Sequence({Fade("open", seconds, openEase)});
  screen.closed = Sequence({Fade("closed", seconds, EaseType::EaseInQuad)});
  // Last: it finds the components above when it wakes.
  root.AddComponent<UI::Components::VisualObjectUpdater>();
}

}  // namespace

// Fades the screen and, if a path is given, slides that object in as well. An empty path or one
// that isn't found leaves the plain fade.
void FinishScreen(engine::GameObject& root, UI::Components::Screen& screen, const GameplayScreensStyle& style,
                  const std::string& slide, Vector2 slideBy) {
  Poses closed{{"alpha", 0}}, open{{"alpha", 1}};
  if (const auto* rect = slide.empty() ? nullptr : FindRect(root, slide)) {
    // The place the object has now becomes its open position, so lay it out before this call. From
    // y = 100 with a slide of -200, it is at -100 when closed and rises to 100.
    const Vector2 at = rect->anchoredPosition();
    closed.insert(closed.end(), {{slide + ":anchoredPosition.x", at.x + slideBy.x},
                                 {slide + ":anchoredPosition.y", at.y + slideBy.y}});
    open.insert(open.end(), {{slide + ":anchoredPosition.x", at.x}, {slide + ":anchoredPosition.y", at.y}});
  }
  AddOpenAndClosed(root, screen, closed, open, style.openSeconds, EaseType::EaseOutQuad);
}

// The panel grows from 0.8 to full size, and the overshooting ease takes it briefly past 1 before
// it settles. The path goes into the poses without a lookup, so it must match the tree exactly.
void FinishPopup(engine::GameObject& root, UI::Components::Screen& screen, const GameplayScreensStyle& style,
                 const std::string& panel) {
  const Poses closed{{"alpha", 0}, {panel + ":localScale.x", 0.8f}, {panel + ":localScale.y", 0.8f}};
  const Poses open{{"alpha", 1}, {panel + ":localScale.x", 1}, {panel + ":localScale.y", 1}};
  AddOpenAndClosed(root, screen, closed, open, style.popupSeconds, EaseType::EaseOutBack);
}

}  // namespace level::screens::parts
