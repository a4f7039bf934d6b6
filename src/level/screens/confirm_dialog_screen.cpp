/*
 * Builds the confirm dialogs from one shared template and relays their button clicks as events.
 * The two registered prefabs differ in view type, object name and texts, while layout and wiring
 * are the same. A built or cloned screen needs its button pointers in place before Initialize,
 * because the relays are attached to them there.
 */
#include "level/screens/confirm_dialog_screen.h"

#include "engine/assets/prefab.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "level/screens/screen_parts.h"

namespace level::screens {
namespace {

using engine::Color;
using engine::Vector2;

// Texts and buttons are placed relative to this size, so a change here needs a look at the fixed
// offsets below.
constexpr Vector2 kPanel{840, 640};

struct DialogText {
  std::string title, message, confirm;
};

// `View` must be a component with the canvas and the two button fields of ConfirmDialogScreen.
// Returns null when the style can't be loaded.
template <class View>
engine::GameObject* BuildDialog(const std::string& name, const DialogText& text, engine::Transform* parent) {
  const auto style = GameplayScreensStyle::Load();
  if (!style) return nullptr;
  const GameplayScreensStyle& s = *style;
  engine::GameObject* root = parts::CreateScreenRoot(name, parent);
  engine::RectTransform& panel = parts::PopupPanel(*root, kPanel, s).panel;
  // The width leaves one margin on each side: with a margin of 40, 840 - 80 gives 760.
  engine::RectTransform& title = parts::Sized("Title", panel, {0.5f, 1}, {kPanel.x - 2 * s.margin, 96}, {0, -100});
  parts::AddLabel(title, text.title, s.headingSize, s.surfaceText);
  engine::RectTransform& message =
      parts::Sized("Message", panel, {0.5f, 0.5f}, {kPanel.x - 2 * s.margin, 120}, {0, 40});
  parts::AddLabel(message, text.message, s.bodySize, s.surfaceText, false);

  auto& confirm =
      parts::PlaceButton("Confirm", panel, {{480, 128}, s.primary, s.primaryEdge, text.confirm, s.buttonTextSize}, s,
                         {0.5f, 0.5f}, {0, -180});
  // The close button is four fifths of the icon button size, and its centre lies half its side
  // plus one gap in from the corner. With iconButtonSize 100 and gap 20 the side is 80 and the
  // offset -60, which leaves 20 to both panel edges.
  const Vector2 side{s.iconButtonSize * 0.8f, s.iconButtonSize * 0.8f};
  auto& close = parts::PlaceButton("Close", panel, {side, s.secondary, s.secondaryEdge, "X", s.bodySize}, s, {1, 1},
                                   {-(s.gap + side.x / 2), -(s.gap + side.y / 2)});

  auto& screen = root->AddComponent<View>();
  screen.canvas = root->GetComponent<engine::Canvas>();
  screen.confirmButton = &confirm;
  screen.closeButton = &close;
  parts::Adopt(screen, confirm);
  parts::Adopt(screen, close);
  parts::FinishPopup(*root, screen, s, "Panel");
  return root;
}

}  // namespace

// After copying, the pointers still lead to the source dialog's parts; mapping them makes the
// clone listen to its own buttons.
void ConfirmDialogScreen::RemapReferences(const engine::CloneMap& map) {
  Screen::RemapReferences(map);
  canvas = map(canvas);
  closeButton = map(closeButton);
  confirmButton = map(confirmButton);
}

// Assigning the new relays replaces the subscriptions held so far.
void ConfirmDialogScreen::Initialize() {
  Screen::Initialize();
  close_ = parts::RelayClicks(closeButton, CloseClicked);
  confirm_ = parts::RelayClicks(confirmButton, Confirmed);
}

// Ends the relays, which refer to this screen's events, before the screen goes away.
void ConfirmDialogScreen::OnDestroy() {
  close_.Reset();
  confirm_.Reset();
}

void ConfirmDialogScreen::SetCamera(engine::Camera* camera) {
  if (canvas != nullptr) canvas->set_worldCamera(camera);
}

void RegisterConfirmDialogPrefabs() {
  engine::PrefabRegistry::Register(std::string(kSettingsConfirmExitGameplayScreenPrefab),
                                   [](engine::Transform* parent) {
                                     // The view type decides which named event accessor the
                                     // presenter's users find, so type, object name and prefab key
                                     // must be changed together.
                                     return BuildDialog<SettingsConfirmExitGameplayScreen>(
                                         "SettingsConfirmExitGameplayScreen",
                                         {"Leave level?", "You will lose a life.", "Leave"}, parent);
                                   },
                                   {"Gameplay"});
  engine::PrefabRegistry::Register(std::string(kSettingsConfirmRestartGameplayScreenPrefab),
                                   [](engine::Transform* parent) {
                                     return BuildDialog<SettingsConfirmRestartGameplayScreen>(
                                         "SettingsConfirmRestartGameplayScreen",
                                         {"Restart level?", "You will lose a life.", "Restart"}, parent);
                                   },
                                   {"Gameplay"});
}

}  // namespace level::screens
