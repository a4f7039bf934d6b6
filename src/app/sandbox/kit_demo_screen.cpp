/*
 * Builds a popup in code from a JSON style, registers it as a prefab and replays its close and
 * open animations on each accepted tap. RegisterKitDemoScreenPrefab has to run before
 * OpenKitDemoScreen, which looks the prefab up by the same name, instantiates it and calls
 * Present. Animations are described as named states that set properties by child path, such as
 * "Panel:alpha", so the child names and state names given during the build are what tie the
 * hierarchy to the transitions. Present opens the screen and listens for taps, and Replay runs one
 * close, pause and open cycle.
 */
#include "app/sandbox/kit_demo_screen.h"

#include <optional>
#include <string>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/async/awaitables.h"
#include "engine/render/shape_painter.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "level/screens/screen_parts.h"
#include "ui/sembrolith/awaitable_extensions.h"
#include "ui/sembrolith/visual_object_updater.h"

namespace sandbox {
namespace {

using namespace CalMorren::Sembrolith;
using engine::AnimationCurve;
using engine::Color;
using engine::Vector2;

constexpr std::string_view kStyle = "Demo/KitDemoStyle";

// LoadStyle fills this by position, so the order of the fields and of the initialisers there must
// match. Two neighbouring floats swapped in one place only would still compile and give wrong
// values.
struct KitDemoStyle {
  Color backgroundTop, backgroundBottom, panelColor, titleColor, buttonColor, buttonEdge, buttonDisabled;
  float dimAlpha, panelRadius, closedScale, openSeconds, titleSize, buttonLabelSize, pressedScale, pressedDrop,
      pressSeconds;
  Vector2 panelSize, buttonSize;
  std::string title, buttonLabel;
};

// Expects an array of at least two numbers, [x, y]; a shorter one makes at() throw, which
// LoadStyle catches. Further elements are ignored.
Vector2 ReadSize(const nlohmann::ordered_json& v) { return {v.at(0).get<float>(), v.at(1).get<float>()}; }
Color ReadColor(const nlohmann::ordered_json& v) { return Color::FromHex(v.get<std::string>().c_str()); }

std::optional<KitDemoStyle> LoadStyle() {
  const auto asset = engine::Resources::Load<engine::JsonAsset>(kStyle);
  if (!asset) return std::nullopt;
  // Every key is required and there are no defaults: one missing key or one value of the wrong
  // type throws, and the whole style is rejected with a log entry.
  try {
    const auto& v = asset->value();
    return KitDemoStyle{ReadColor(v.at("background_top")),
                        ReadColor(v.at("background_bottom")),
                        ReadColor(v.at("panel_color")),
                        ReadColor(v.at("title_color")),
                        ReadColor(v.at("button_color")),
                        ReadColor(v.at("button_edge_color")),
                        ReadColor(v.at("button_disabled_color")),
                        v.at("dim_alpha").get<float>(),
                        v.at("panel_radius").get<float>(),
                        v.at("closed_scale").get<float>(),
                        v.at("open_seconds").get<float>(),
                        v.at("title_size").get<float>(),
                        v.at("button_label_size").get<float>(),
                        v.at("pressed_scale").get<float>(),
                        v.at("pressed_drop").get<float>(),
                        v.at("press_seconds").get<float>(),
                        ReadSize(v.at("panel_size")),
                        ReadSize(v.at("button_size")),
                        v.at("title").get<std::string>(),
                        v.at("button_label").get<std::string>()};
  } catch (const nlohmann::json::exception& error) {
    engine::Log::Error("Kit demo: bad style \"" + std::string(kStyle) + "\": " + error.what());
    return std::nullopt;
  }
}

using level::screens::parts::Child;
using level::screens::parts::Fade;
using level::screens::parts::GradientSprite;
using level::screens::parts::RoundedSprite;

using level::screens::parts::Pose;
using level::screens::parts::PoseState;

// The Face child carries the look and is what scales and drops on a press. The outer object, which
// holds the states, the button and the tap graphic, keeps its size, so the tap area does not
// shrink under the pointer.
UI::Components::Button& BuildButton(const KitDemoStyle& s, engine::Transform& parent) {
  engine::RectTransform& rect = Child("PlayButton", parent);
  rect.set_sizeDelta(s.buttonSize);
  rect.set_anchoredPosition({0, -160});
  engine::RectTransform& face = Child("Face", rect);
  face.set_layout(engine::AnchoredRect::Stretch());
  // Half the height as corner radius gives fully round ends: a button 120 high gets a radius of
  // 60. The sprite itself is white and grey, and its colour comes from the image, so the enabled
  // and disabled states can change it without another sprite.
  face.gameObject().AddComponent<engine::Image>().set_sprite(
      RoundedSprite(s.buttonSize, s.buttonSize.y / 2, Color::White(), 6, Color{0.75f, 0.75f, 0.75f, 1}));
  face.gameObject().GetComponent<engine::Image>()->set_color(s.buttonColor);
  engine::RectTransform& labelRect = Child("Label", face);
  labelRect.set_layout(engine::AnchoredRect::Stretch());
  auto& label = labelRect.gameObject().AddComponent<engine::TextLabel>();
  label.set_text(s.buttonLabel);
  label.set_fontSize(s.buttonLabelSize);
  label.set_fontStyle(engine::FontStyle::Bold);
  label.set_alignment(engine::TextAnchor::MiddleCenter);
  // Keeps the text from catching taps meant for the button.
  label.set_raycastTarget(false);

  const Color on = s.buttonColor, off = s.buttonDisabled;
  // Pressing and enabling are separate groups that drive different properties, position and scale
  // in one and colour in the other. The button can therefore fade to disabled while it is still
  // springing back from a press.
  std::vector<Group> groups;
  // The drop is negated because y points up: a pressedDrop of 8 moves the face to y = -8.
  groups.emplace_back(
      false,
      std::vector<State>{
          PoseState("idle",
                    Pose("Idle", {{"Face:localScale.x", 1}, {"Face:localScale.y", 1}, {"Face:anchoredPosition.y", 0}})),
          PoseState("pressed", Pose("Pressed", {{"Face:localScale.x", s.pressedScale},
                                                {"Face:localScale.y", s.pressedScale},
                                                {"Face:anchoredPosition.y", -s.pressedDrop}}))});
  groups.emplace_back(
      false,
      std::vector<State>{
          PoseState("enabled",
                    Pose("Enabled", {{"Face:color.r", on.r}, {"Face:color.g", on.g}, {"Face:color.b", on.b}})),
          PoseState("disabled",
                    Pose("Disabled", {{"Face:color.r", off.r}, {"Face:color.g", off.g}, {"Face:color.b", off.b}}))});
  rect.gameObject().AddComponent<VisualObject>(std::move(groups));
  auto& button = rect.gameObject().AddComponent<UI::Components::Button>();
  // The names given to Fade must match the state names above, for example "pressed" and "idle".
  button.down = Sequence({Fade("pressed", s.pressSeconds, EaseType::EaseOutQuad)});
  // The release takes twice as long as the press, so 0.1 s down gives 0.2 s up, and its easing
  // runs slightly past the idle pose before it settles.
  button.up = Sequence({Fade("idle", s.pressSeconds * 2, EaseType::EaseOutBack)});
  button.interactive() = Sequence({Fade("enabled", s.pressSeconds, EaseType::EaseOutQuad)});
  button.noninteractive() = Sequence({Fade("disabled", s.pressSeconds, EaseType::EaseOutQuad)});
  // The button's own graphic takes the taps.
  auto& hit = rect.gameObject().AddComponent<engine::Image>();
  // Fully transparent, so only the face is seen.
  hit.set_color(Color::Clear());
  return button;
}

engine::GameObject* BuildKitDemoScreen(engine::Transform* parent) {
  // The style is read before any object is created, so a failure returns null and leaves nothing
  // behind in the scene.
  const auto style = LoadStyle();
  if (!style) return nullptr;
  const KitDemoStyle& s = *style;
  engine::GameObject* root = engine::GameObject::Create("KitDemoScreen", parent);
  auto& rootRect = root->AddComponent<engine::RectTransform>();
  root->AddComponent<engine::Canvas>();
  auto& scaler = root->AddComponent<engine::CanvasScaler>();
  scaler.set_uiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  // The sizes in the style and the fixed offsets here are in units of this 1080 by 1920 layout.
  scaler.set_referenceResolution({1080, 1920});
  root->AddComponent<engine::GraphicRaycaster>();

  // Siblings are drawn in the order they are created: background, then dim, then panel on top.
  engine::RectTransform& background = Child("Background", rootRect);
  background.set_layout(engine::AnchoredRect::Stretch());
  background.gameObject().AddComponent<engine::Image>().set_sprite(GradientSprite(s.backgroundBottom, s.backgroundTop));

  engine::RectTransform& dim = Child("Dim", rootRect);
  dim.set_layout(engine::AnchoredRect::Stretch());
  dim.gameObject().AddComponent<engine::Image>().set_color(Color::Black());
  // The image is opaque black; how dark the backdrop gets is set by the group's alpha, which the
  // states move between 0 and dimAlpha.
  dim.gameObject().AddComponent<engine::CanvasGroup>();

  engine::RectTransform& panel = Child("Panel", rootRect);
  panel.set_sizeDelta(s.panelSize);
  panel.gameObject().AddComponent<engine::Image>().set_sprite(RoundedSprite(s.panelSize, s.panelRadius, s.panelColor));
  // Lets one alpha value fade the panel together with its title and button.
  panel.gameObject().AddComponent<engine::CanvasGroup>();

  engine::RectTransform& title = Child("Title", panel);
  title.set_sizeDelta({s.panelSize.x, s.titleSize * 1.5f});
  title.set_anchoredPosition({0, 160});
  auto& titleLabel = title.gameObject().AddComponent<engine::TextLabel>();
  titleLabel.set_text(s.title);
  titleLabel.set_color(s.titleColor);
  titleLabel.set_fontSize(s.titleSize);
  titleLabel.set_fontStyle(engine::FontStyle::Bold);
  titleLabel.set_alignment(engine::TextAnchor::MiddleCenter);
  titleLabel.set_raycastTarget(false);

  UI::Components::Button& button = BuildButton(s, panel);

  std::vector<Group> groups;
  // Both states set the same four properties, so a fade to either one leaves none of them at the
  // other's value.
  groups.emplace_back(false,
                      std::vector<State>{PoseState("closed", Pose("Closed", {{"Dim:alpha", 0},
                                                                             {"Panel:alpha", 0},
                                                                             {"Panel:localScale.x", s.closedScale},
                                                                             {"Panel:localScale.y", s.closedScale}})),
                                         PoseState("open", Pose("Open", {{"Dim:alpha", s.dimAlpha},
                                                                         {"Panel:alpha", 1},
                                                                         {"Panel:localScale.x", 1},
                                                                         {"Panel:localScale.y", 1}}))});
  root->AddComponent<VisualObject>(std::move(groups));
  auto& screen = root->AddComponent<KitDemoScreen>();
  screen.opened = Sequence({Fade("open", s.openSeconds, EaseType::EaseOutBack)});
  // Closing takes three quarters of the opening time: 0.4 s to open means 0.3 s to close.
  screen.closed = Sequence({Fade("closed", s.openSeconds * 0.75f, EaseType::EaseInQuad)});
  screen.playButton = &button;
  screen.initialisables.emplace_back(&button);
  screen.tickables.emplace_back(&button);
  screen.interactives.emplace_back(&button);
  // Last: it finds the components above when it wakes.
  root->AddComponent<UI::Components::VisualObjectUpdater>();
  return root;
}

}  // namespace

// The copy constructor copies playButton as it is, so a fresh clone still points at the button of
// the object it was cloned from. The map swaps that for the clone's own button; without it, taps
// on the visible button would not reach this screen. The base class handles its own references
// first.
void KitDemoScreen::RemapReferences(const engine::CloneMap& map) {
  Screen::RemapReferences(map);
  playButton = map(playButton);
}

void KitDemoScreen::Present(float pause) {
  Open(false);
  // Without a button the popup still opens, but nothing can close and replay it.
  if (playButton == nullptr) return;
  clicked_ = playButton->Clicked().Subscribe([this, pause](UI::IClickable&) {
    // Replay turns interaction off at its start and on again at its end, so this test drops taps
    // in between and two replays never overlap.
    if (playButton->IsInteractive()) Replay(pause).Forget();
  });
}

// The screen can be destroyed while this is suspended, so `self` is tested before members are used
// again after the pause and after the opening. `pause` is taken by value and stays valid in the
// coroutine for the same reason.
engine::Task<> KitDemoScreen::Replay(float pause) {
  const engine::ObjectRef<KitDemoScreen> self(this);
  playButton->SetInteractive(false, false);
  co_await ScreenExtensions::CloseAsync(*this, false);
  co_await engine::Delay(pause);
  if (!self) co_return;
  co_await ScreenExtensions::OpenAsync(*this, false);
  if (self && playButton != nullptr) playButton->SetInteractive(true, false);
}

KitDemoScreen* OpenKitDemoScreen() {
  // Any failed step ends in null: no prefab under the name, no object built, or no KitDemoScreen
  // on its root.
  const auto prefab = engine::PrefabRegistry::Find(kKitDemoScreenPrefab);
  engine::GameObject* root = prefab ? prefab->Instantiate(nullptr) : nullptr;
  auto* screen = root ? root->GetComponent<KitDemoScreen>() : nullptr;
  if (screen != nullptr) screen->Present();
  return screen;
}

void RegisterKitDemoScreenPrefab() {
  engine::PrefabRegistry::Register(std::string(kKitDemoScreenPrefab), BuildKitDemoScreen, {"Demo"});
}

}  // namespace sandbox
