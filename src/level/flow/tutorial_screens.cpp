/*
 * Builds the three tutorial overlays in code and implements the components that sit on them.
 * Registration files one builder under each prefab key, and Shipped creates the asset sources for
 * the same keys. Each builder starts from a common canvas root, adds its visuals and stores
 * pointers to its parts in the screen component. Cloning remaps those pointers, and the setters
 * work through them.
 */
#include "level/flow/tutorial_screens.h"

#include <cmath>
#include <numbers>

#include "engine/assets/prefab.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "level/screens/screen_parts.h"

namespace level::gameplay {
namespace {

namespace parts = level::screens::parts;
using engine::Color;
using engine::Vector2;

// Used as the tip's size, while its x alone is the circle's diameter, so both values must stay
// equal.
constexpr Vector2 kFingertip{96, 96};
// In reference units: 900 of the 1080 wide canvas leaves 90 on either side when centred.
constexpr Vector2 kMessagePanel{900, 220};

// A camera-space canvas on the reference resolution that takes no taps:
// the tutorial decides which object does.
engine::GameObject* CreateOverlayRoot(const std::string& name, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create(name, parent);
  root->AddComponent<engine::RectTransform>();
  auto& canvas = root->AddComponent<engine::Canvas>();
  canvas.set_renderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
  // Gives the canvas its own place in the sorting, which the layer and order setters below rely on
  // even when the root has a parent.
  canvas.set_overrideSorting(true);
  auto& scaler = root->AddComponent<engine::CanvasScaler>();
  scaler.set_uiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  // The sizes and offsets in the builders are in units of this resolution, not in device pixels.
  scaler.set_referenceResolution({1080, 1920});
  root->AddComponent<engine::CanvasGroup>();
  return root;
}

// Wraps a builder so that the style is loaded when an overlay is built, not when it is registered.
// If no style can be loaded the builder yields null instead of a half-made screen. The builder is
// captured by value because the lambda outlives this call.
template <class Build>
void RegisterOverlay(std::string_view key, Build build) {
  engine::PrefabRegistry::Register(std::string(key),
                                   [build](engine::Transform* parent) -> engine::GameObject* {
                                     const auto style = level::screens::GameplayScreensStyle::Load();
                                     return style ? build(*style, parent) : nullptr;
                                   },
                                   {"Tutorial"});
}

engine::GameObject* BuildDim(const level::screens::GameplayScreensStyle& style, engine::Transform* parent) {
  engine::GameObject* root = CreateOverlayRoot("TutorialDimScreen", parent);
  engine::RectTransform& dim = parts::Child("Dim", root->transform());
  dim.set_layout(engine::AnchoredRect::Stretch());
  auto& image = dim.gameObject().AddComponent<engine::Image>();
  image.set_color(Color{0.02f, 0.04f, 0.12f, 0.62f});
  // The dim covers the whole canvas, so as a raycast target it would stand in front of the very
  // object the player has to tap.
  image.set_raycastTarget(false);
  auto& screen = root->AddComponent<TutorialDimScreen>();
  screen.canvas = root->GetComponent<engine::Canvas>();
  parts::FinishScreen(*root, screen, style);
  return root;
}

engine::GameObject* BuildFinger(const level::screens::GameplayScreensStyle& style, engine::Transform* parent) {
  engine::GameObject* root = CreateOverlayRoot("TutorialFingerScreen", parent);
  // Has no size of its own: it is the point that SetScreenPosition moves, and the ring and hand
  // are offset from it.
  engine::RectTransform& pivot = parts::Sized("FingerPivot", root->transform(), {0.5f, 0.5f}, {0, 0}, {0, 0});
  // A soft ring where the tap lands, the fingertip just below it and the
  // finger reaching down to the bottom right.
  engine::RectTransform& ring = parts::Sized("Ring", pivot, {0.5f, 0.5f}, {140, 140}, {0, 0});
  // A clear fill with a border of 10 leaves just the ring visible.
  parts::Paint(ring, parts::CircleSprite(140, Color::Clear(), 10, Color{1, 1, 1, 0.85f}));
  // A separate node for the pulse. The animator scales it about the tap point, so finger and tip
  // shrink towards that point while the ring, its sibling, keeps its size. At the smallest scale
  // of 0.88 the tip's offset of (14, -34) becomes about (12.3, -29.9).
  engine::RectTransform& hand = parts::Sized("Hand", pivot, {0.5f, 0.5f}, {0, 0}, {0, 0});
  engine::RectTransform& finger = parts::Sized("Finger", hand, {0.5f, 0.5f}, {72, 190}, {58, -120});
  finger.set_localEulerAngles({0, 0, 28});
  // A radius of 36 is half the width of 72, which rounds both ends fully.
  parts::Paint(finger, parts::RoundedSprite({72, 190}, 36, Color::White(), 6, style.surfaceText));
  engine::RectTransform& tip = parts::Sized("Tip", hand, {0.5f, 0.5f}, kFingertip, {14, -34});
  parts::Paint(tip, parts::CircleSprite(kFingertip.x, style.highlight, 6, style.surfaceText));
  auto& animator = hand.gameObject().AddComponent<FingerTapAnimator>();
  auto& screen = root->AddComponent<TutorialFingerScreen>();
  screen.canvas = root->GetComponent<engine::Canvas>();
  screen.fingerPivot = &pivot;
  screen.tapAnimator = &animator;
  parts::FinishScreen(*root, screen, style);
  return root;
}

engine::GameObject* BuildMessage(const level::screens::GameplayScreensStyle& style, engine::Transform* parent) {
  engine::GameObject* root = CreateOverlayRoot("TutorialMessageScreen", parent);
  // Hangs from the top centre. The offset adds the top bar, half the panel (110) and one gap, so a
  // taller panel or bar pushes the message down instead of overlapping the bar.
  engine::RectTransform& pivot = parts::Sized("MessagePivot", root->transform(), {0.5f, 1}, kMessagePanel,
                                              {0, -(style.topBarHeight + kMessagePanel.y / 2 + style.gap)});
  parts::Paint(pivot, parts::RoundedSprite(kMessagePanel, style.cornerRadius, style.surface));
  engine::RectTransform& text =
      parts::Anchored("Text", pivot, {0, 0}, {1, 1}, {style.margin, style.gap}, {-style.margin, -style.gap});
  // Starts empty; SetMessage fills it through the stored pointer.
  engine::TextLabel& label = parts::AddLabel(text, "", style.bodySize, style.surfaceText, false);
  auto& screen = root->AddComponent<TutorialMessageScreen>();
  screen.canvas = root->GetComponent<engine::Canvas>();
  screen.messageText = &label;
  screen.messagePivot = &pivot;
  parts::FinishScreen(*root, screen, style, "MessagePivot", {0, 60});
  return root;
}

}  // namespace

// A clone starts with pointers copied from its source. Mapping replaces them with the clone's own
// parts; without it the setters would change the source's canvas. Overrides call their base first
// so that canvas is mapped too.
void TutorialOverlayScreen::RemapReferences(const engine::CloneMap& map) {
  Screen::RemapReferences(map);
  canvas = map(canvas);
}

void TutorialOverlayScreen::SetCamera(engine::Camera* camera) {
  if (canvas != nullptr) canvas->set_worldCamera(camera);
}

void TutorialOverlayScreen::SetSortingLayerName(const std::string& name) {
  if (canvas != nullptr) canvas->set_sortingLayerName(name);
}

void TutorialOverlayScreen::SetSortingOrder(int order) {
  if (canvas != nullptr) canvas->set_sortingOrder(order);
}

void TutorialOverlayScreen::SetPlaneDistance(float distance) {
  if (canvas != nullptr) canvas->set_planeDistance(distance);
}

void FingerTapAnimator::Update() {
  time_ += static_cast<float>(engine::PlayerLoop::Current().time().delta_time());
  const float phase = std::fmod(time_, kPeriodSeconds) / kPeriodSeconds;
  // Presses in during the first half of the period and lifts in the second.
  const float press = 0.5f - 0.5f * std::cos(phase * 2 * std::numbers::pi_v<float>);
  const float scale = 1 - 0.12f * press;
  transform().set_localScale({scale, scale, 1});
}

void TutorialFingerScreen::RemapReferences(const engine::CloneMap& map) {
  TutorialOverlayScreen::RemapReferences(map);
  tapAnimator = map(tapAnimator);
  fingerPivot = map(fingerPivot);
}

void TutorialFingerScreen::Initialize() {
  TutorialOverlayScreen::Initialize();
  // The callback captures this, so the subscription is kept in a member and OnDestroy resets it.
  // The null check covers a screen without an animator.
  openStart_ = OpenStart.Subscribe([this](Screen&) {
    if (tapAnimator != nullptr) tapAnimator->Restart();
  });
}

void TutorialFingerScreen::SetScreenPosition(float x, float y) {
  if (fingerPivot == nullptr || canvas == nullptr) return;
  // Placed against the canvas as its camera shows it now, not as the last
  // frame left it (a new instance, a new camera).
  canvas->UpdateRoot();
  engine::Vector2 local{};
  // The rectangle is tested before it is dereferenced. When the conversion fails, local is reset,
  // so whatever the call may have written to it is not used.
  if (const engine::RectTransform* rect = canvas->rectTransform();
      rect == nullptr ||
      !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {x, y}, canvas->eventCamera(), local))
    local = {};
  fingerPivot->set_anchoredPosition(local);
}

void TutorialMessageScreen::RemapReferences(const engine::CloneMap& map) {
  TutorialOverlayScreen::RemapReferences(map);
  messageText = map(messageText);
  messagePivot = map(messagePivot);
}

void TutorialMessageScreen::SetMessage(const std::string& text) {
  if (messageText != nullptr) messageText->set_text(text);
}

// Each call creates new sources, so presenters that are to share screens must be given the result
// of one call.
TutorialScreenHandles TutorialScreenHandles::Shipped() {
  // The second argument carries only a type: the null pointer selects T and is not dereferenced.
  auto source = [](std::string_view key, auto* type) {
    using T = std::remove_pointer_t<decltype(type)>;
    return std::make_shared<::flow::AssetSource<T>>(::flow::AssetSource<T>::FromKey(std::string(key)));
  };
  return {source(kTutorialFingerScreenPrefab, static_cast<TutorialFingerScreen*>(nullptr)),
          source(kTutorialDimScreenPrefab, static_cast<TutorialDimScreen*>(nullptr)),
          source(kTutorialMessageScreenPrefab, static_cast<TutorialMessageScreen*>(nullptr))};
}

// The keys must be the ones Shipped uses, since key strings are all that links a source to its
// builder.
void RegisterTutorialScreenPrefabs() {
  RegisterOverlay(kTutorialDimScreenPrefab, BuildDim);
  RegisterOverlay(kTutorialFingerScreenPrefab, BuildFinger);
  RegisterOverlay(kTutorialMessageScreenPrefab, BuildMessage);
}

}  // namespace level::gameplay
