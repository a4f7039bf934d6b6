/*
 * Builds the testers' overlay, relays its four buttons as events and writes its two lines of text.
 * The builder creates the strip inside a safe area and hands the parts to the screen, whose
 * Initialize then attaches the click relays. The screen itself changes nothing in the level; it
 * only reports clicks and shows what it is told.
 */
#include "level/screens/debug_gameplay_screen.h"

#include <string>

#include "engine/assets/prefab.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_label.h"
#include "level/screens/screen_parts.h"

namespace level::screens {
namespace {

using engine::Color;
using engine::Vector2;

constexpr Vector2 kButton{216, 88};
// Has to hold the button row and both text lines, which are placed from opposite edges of the
// strip.
constexpr float kStripHeight = 224;

engine::GameObject* BuildDebugScreen(engine::Transform* parent) {
  const auto style = GameplayScreensStyle::Load();
  if (!style) return nullptr;
  const GameplayScreensStyle& s = *style;
  engine::GameObject* root = parts::CreateScreenRoot("DebugGameplayScreen", parent);
  engine::RectTransform& safeArea = parts::Child("SafeArea", root->transform());
  safeArea.set_layout(engine::AnchoredRect::Stretch());
  // Below the top bar, so the level stays playable around it.
  const float top = s.gap + s.topBarHeight + s.gap;
  // Both offsets are measured down from the top edge. With gap 20 and topBarHeight 150, `top` is
  // 190 and the strip covers 190 to 414.
  engine::RectTransform& strip =
      parts::Anchored("Strip", safeArea, {0, 1}, {1, 1}, {s.margin, -(top + kStripHeight)}, {-s.margin, -top});
  parts::Paint(strip, parts::RoundedSprite({1080 - 2 * s.margin, kStripHeight}, s.cornerRadius, Color::White()),
               s.barColor);

  // The three arrays are read with the same index, and the button fields below rely on this order
  // too.
  const char* captions[] = {"< Level", "Level >", "Win", "Lose"};
  const Color faces[] = {s.secondary, s.secondary, s.primary, s.destructive};
  const Color edges[] = {s.secondaryEdge, s.secondaryEdge, s.primaryEdge, s.destructiveEdge};
  DebugGameplayScreen::Button* buttons[4] = {};
  // The factor i - 1.5 centres the four buttons. With gap 20 the step is 226, which puts them at
  // -339, -113, 113 and 339.
  const float step = kButton.x + s.gap / 2;
  for (int i = 0; i < 4; ++i)
    buttons[i] = &parts::PlaceButton(captions[i], strip, {kButton, faces[i], edges[i], captions[i], s.smallSize}, s,
                                     {0.5f, 1}, {(i - 1.5f) * step, -(s.gap / 2 + kButton.y / 2)});

  const float width = 1080 - 2 * s.margin - 2 * s.gap;
  engine::RectTransform& level = parts::Sized("LevelNumber", strip, {0.5f, 0}, {width, 48}, {0, s.gap / 2 + 48 + 24});
  auto& levelText = parts::AddLabel(level, "LevelNumber  1", s.smallSize, s.onDarkText, false);
  engine::RectTransform& perfect = parts::Sized("PerfectBlock", strip, {0.5f, 0}, {width, 48}, {0, s.gap / 2 + 24});
  auto& perfectText = parts::AddLabel(perfect, "", s.smallSize, s.onDarkText, false);

  auto& screen = root->AddComponent<DebugGameplayScreen>();
  screen.canvas = root->GetComponent<engine::Canvas>();
  // The safe area object, not the strip, is the anchor, so an offset moves all of the overlay's
  // contents together.
  screen.safeAreaAnchor = &safeArea;
  screen.safeAreaUseOffset = true;
  // The indices follow `captions`, where the previous level comes first.
  screen.previousLevelButton = buttons[0];
  screen.nextLevelButton = buttons[1];
  screen.winButton = buttons[2];
  screen.loseButton = buttons[3];
  screen.levelNumberText = &levelText;
  screen.perfectBlockText = &perfectText;
  for (auto* button : buttons) parts::Adopt(screen, *button);
  parts::FinishScreen(*root, screen, s);
  return root;
}

}  // namespace

// Events and click relays are not copied: the clone starts without subscribers and gets its own
// relays in Initialize.
DebugGameplayScreen::DebugGameplayScreen(const DebugGameplayScreen& other)
    : ComponentBase(other),
      canvas(other.canvas),
      nextLevelButton(other.nextLevelButton),
      previousLevelButton(other.previousLevelButton),
      winButton(other.winButton),
      loseButton(other.loseButton),
      levelNumberText(other.levelNumberText),
      perfectBlockText(other.perfectBlockText) {}

// The base call comes first and handles the base's own references; each pointer copied by the
// constructor above needs a line here.
void DebugGameplayScreen::RemapReferences(const engine::CloneMap& map) {
  ScreenWithSafeArea::RemapReferences(map);
  canvas = map(canvas);
  nextLevelButton = map(nextLevelButton);
  previousLevelButton = map(previousLevelButton);
  winButton = map(winButton);
  loseButton = map(loseButton);
  levelNumberText = map(levelNumberText);
  perfectBlockText = map(perfectBlockText);
}

void DebugGameplayScreen::Initialize() {
  ScreenWithSafeArea::Initialize();
  // Drops earlier relays, so that a second Initialize doesn't make one click raise its event
  // twice.
  clicks_.clear();
  clicks_.push_back(parts::RelayClicks(nextLevelButton, NextLevelButtonClicked));
  clicks_.push_back(parts::RelayClicks(previousLevelButton, PreviousLevelButtonClicked));
  clicks_.push_back(parts::RelayClicks(winButton, WinButtonClicked));
  clicks_.push_back(parts::RelayClicks(loseButton, LoseButtonClicked));
}

void DebugGameplayScreen::SetLevelNumber(int levelNumber) {
  // The label is optional; without it the call does nothing.
  if (levelNumberText != nullptr) levelNumberText->set_text("LevelNumber  " + std::to_string(levelNumber));
}

void DebugGameplayScreen::SetPerfectBlockInfo(bool isPerfect, int targetColumn) {
  if (perfectBlockText == nullptr) return;
  // Only -1 stands for no column; other values, negative ones included, are printed as they are.
  const std::string column = targetColumn == -1 ? "N/A" : std::to_string(targetColumn);
  perfectBlockText->set_text(std::string("Perfect Block: ") + (isPerfect ? "True" : "False") + ", for column " +
                             column + " (0-based)");
}

void DebugGameplayScreen::SetCamera(engine::Camera* camera) {
  // Does nothing on a screen that has no canvas.
  if (canvas != nullptr) canvas->set_worldCamera(camera);
}

void RegisterDebugGameplayScreenPrefab() {
  // Stores the builder under the prefab's key; the overlay itself is built only when the prefab is
  // needed.
  engine::PrefabRegistry::Register(std::string(kDebugGameplayScreenPrefab), BuildDebugScreen, {"Gameplay"});
}

}  // namespace level::screens
