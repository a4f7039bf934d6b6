/*
 * Builds the lose popup in code as a prefab and gives its component the calls that fill it in and
 * pass on its clicks. The builder lays out the panel and stores pointers to the labels and buttons
 * in the component. A clone copies those pointers and then has them remapped to its own parts.
 * Initialize relays the two buttons' clicks to the screen's events, so it needs the remapped
 * pointers, and OnDestroy ends the relays.
 */
#include "level/screens/lose_gameplay_screen.h"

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

constexpr Vector2 kPanel{880, 820};
constexpr Vector2 kWideButton{560, 144};

engine::GameObject* BuildLoseScreen(engine::Transform* parent) {
  const auto style = GameplayScreensStyle::Load();
  // Checked before the root is created, so a failed style load leaves no half-built object behind.
  if (!style) return nullptr;
  const GameplayScreensStyle& s = *style;
  engine::GameObject* root = parts::CreateScreenRoot("LoseGameplayScreen", parent);
  engine::RectTransform& panel = parts::PopupPanel(*root, kPanel, s).panel;
  // Width left between the side margins: with a margin of 40 it is 880 - 80 = 800.
  const float inner = kPanel.x - 2 * s.margin;

  // Offsets from the panel's top edge include half the part's own height, here 48 of 96. With a
  // margin of 40 the title is placed at -88 and the line below it at -184, exactly one title
  // height lower.
  engine::RectTransform& title = parts::Sized("Title", panel, {0.5f, 1}, {inner, 96}, {0, -(s.margin + 48)});
  auto& titleLabel = parts::AddLabel(title, "Level 1", s.headingSize + 16, s.surfaceText);
  engine::RectTransform& failed = parts::Sized("Failed", panel, {0.5f, 1}, {inner, 64}, {0, -(s.margin + 96 + 48)});
  parts::AddLabel(failed, "Level failed", s.bodySize, s.life);

  // What a win would have paid, on a soft coin-coloured strip.
  engine::RectTransform& reward = parts::Sized("Reward", panel, {0.5f, 0.5f}, {inner, 200}, {0, 10});
  // The sprite is white so that the tint alone gives the colour; the alpha of 0.18 keeps the strip
  // faint behind the text.
  parts::Paint(reward, parts::RoundedSprite({inner, 200}, s.cornerRadius, Color::White()),
               Color{s.coin.r, s.coin.g, s.coin.b, 0.18f});
  engine::RectTransform& caption = parts::Sized("Caption", reward, {0.5f, 1}, {inner, 56}, {0, -40});
  parts::AddLabel(caption, "Win it to earn", s.smallSize, s.surfaceText, false);
  const float coin = 88;
  engine::RectTransform& coinIcon = parts::Sized("Coin", reward, {0.5f, 0.5f}, {coin, coin}, {-110, -24});
  parts::Paint(coinIcon, parts::CircleSprite(coin, s.coin, 8, s.coinRim));
  engine::RectTransform& amount = parts::Sized("Amount", reward, {0.5f, 0.5f}, {240, 96}, {50, -24});
  auto& rewardLabel = parts::AddLabel(amount, "0", s.headingSize, s.surfaceText);

  auto& tryAgain =
      parts::PlaceButton("TryAgain", panel, {kWideButton, s.primary, s.primaryEdge, "Try again", s.buttonTextSize}, s,
                         {0.5f, 0}, {0, s.margin + kWideButton.y / 2 + 16});
  // Both offsets of the close button depend on this size. With an icon size of 100 and a gap of 20
  // the side is 80, and the button is placed 20 + 40 = 60 in from the top right corner on each
  // axis.
  const Vector2 side{s.iconButtonSize * 0.8f, s.iconButtonSize * 0.8f};
  auto& close = parts::PlaceButton("Close", panel, {side, s.secondary, s.secondaryEdge, "X", s.bodySize}, s, {1, 1},
                                   {-(s.gap + side.x / 2), -(s.gap + side.y / 2)});

  auto& screen = root->AddComponent<LoseGameplayScreen>();
  screen.canvas = root->GetComponent<engine::Canvas>();
  screen.titleLabel = &titleLabel;
  screen.rewardLabel = &rewardLabel;
  screen.tryAgainButton = &tryAgain;
  screen.closeButton = &close;
  parts::Adopt(screen, tryAgain);
  parts::Adopt(screen, close);
  parts::FinishPopup(*root, screen, s, "Panel");
  return root;
}

}  // namespace

// Copies only the pointers, which still refer to the source's parts until RemapReferences runs.
// The events and click relays start empty, so a clone does not inherit subscribers.
LoseGameplayScreen::LoseGameplayScreen(const LoseGameplayScreen& other)
    : ComponentBase(other),
      canvas(other.canvas),
      titleLabel(other.titleLabel),
      rewardLabel(other.rewardLabel),
      tryAgainButton(other.tryAgainButton),
      closeButton(other.closeButton) {}

// Swaps each copied pointer for its counterpart in the clone. A new pointer field must be added
// both here and in the copy constructor, or the clone would keep using the source's part or have
// none.
void LoseGameplayScreen::RemapReferences(const engine::CloneMap& map) {
  Screen::RemapReferences(map);
  canvas = map(canvas);
  titleLabel = map(titleLabel);
  rewardLabel = map(rewardLabel);
  tryAgainButton = map(tryAgainButton);
  closeButton = map(closeButton);
}

// The relays let presenters subscribe to the screen's events without knowing its buttons.
void LoseGameplayScreen::Initialize() {
  Screen::Initialize();
  tryAgain_ = parts::RelayClicks(tryAgainButton, TryAgainButtonClicked);
  close_ = parts::RelayClicks(closeButton, CloseButtonClicked);
}

void LoseGameplayScreen::OnDestroy() {
  tryAgain_.Reset();
  close_.Reset();
}

void LoseGameplayScreen::SetCamera(engine::Camera* camera) {
  if (canvas != nullptr) canvas->set_worldCamera(camera);
}

void LoseGameplayScreen::SetLevelNumber(int levelNumber) {
  // Replaces the builder's "Level 1" text; 12 gives "Level 12".
  if (titleLabel != nullptr) titleLabel->set_text("Level " + std::to_string(levelNumber));
}

void LoseGameplayScreen::SetReward(int reward) {
  if (rewardLabel != nullptr) rewardLabel->set_text(std::to_string(reward));
}

void RegisterLoseGameplayScreenPrefab() {
  engine::PrefabRegistry::Register(std::string(kLoseGameplayScreenPrefab), BuildLoseScreen, {"Gameplay"});
}

}  // namespace level::screens
