/*
 * Builds the top bar prefab with its coin pill, level label and settings button, and turns button
 * clicks into events. The builder stores child pointers on the screen and the coins widget, and
 * each remaps its own when cloned. The screen subscribes to the settings button in Initialize,
 * whereas the widget subscribes to the buy button in Start. Text updates go directly to the labels
 * and are skipped when a label is missing.
 */
#include "level/screens/top_bar_gameplay_screen.h"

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

constexpr Vector2 kCoinsPill{320, 104};

// Lays out the pill from left to right: coin, amount, buy button. With a height of 104 the coin is
// 80 wide and starts 12 in, ending at 92; the amount runs from 104 to 320 - 96 = 224, where the
// 88-wide button begins, 8 short of the right end.
TopBarCoinsWidget& BuildCoins(engine::Transform& parent, const GameplayScreensStyle& s) {
  engine::RectTransform& pill = parts::Sized("Coins", parent, {0, 0.5f}, kCoinsPill, {kCoinsPill.x / 2, 0});
  parts::Paint(pill, parts::RoundedSprite(kCoinsPill, kCoinsPill.y / 2, Color::White()), s.barColor);
  const float coin = kCoinsPill.y - 24;
  engine::RectTransform& icon = parts::Sized("Coin", pill, {0, 0.5f}, {coin, coin}, {12 + coin / 2, 0});
  parts::Paint(icon, parts::CircleSprite(coin, s.coin, 8, s.coinRim));
  engine::RectTransform& amount =
      parts::Anchored("Amount", pill, {0, 0}, {1, 1}, {coin + 24, 0}, {-(kCoinsPill.y - 8), 0});
  auto& label = parts::AddLabel(amount, "0", s.bodySize, s.onDarkText);

  const float plus = kCoinsPill.y - 16;
  auto& buy = parts::BuildButton("Buy", pill, {{plus, plus}, s.primary, s.primaryEdge, "+", s.buttonTextSize}, s);
  auto& buyRect = static_cast<engine::RectTransform&>(buy.gameObject().transform());
  // BuildButton takes no position, so the button is anchored here to the middle of the pill's
  // right end. The offset below is measured from that point: -(8 + 44) = -52.
  buyRect.set_anchorMin({1, 0.5f});
  buyRect.set_anchorMax({1, 0.5f});
  buyRect.set_anchoredPosition({-(8 + plus / 2), 0});

  auto& widget = pill.gameObject().AddComponent<TopBarCoinsWidget>();
  widget.amountLabel = &label;
  widget.purchaseButton = &buy;
  return widget;
}

// Returns null without a style, before creating anything. The bar hangs from the top of the safe
// area, one gap down and topBarHeight high, so an inset shifts all its contents together.
engine::GameObject* BuildTopBar(engine::Transform* parent) {
  const auto style = GameplayScreensStyle::Load();
  if (!style) return nullptr;
  const GameplayScreensStyle& s = *style;
  engine::GameObject* root = parts::CreateScreenRoot("TopBarGameplayScreen", parent);
  engine::RectTransform& safeArea = parts::Child("SafeArea", root->transform());
  safeArea.set_layout(engine::AnchoredRect::Stretch());
  engine::RectTransform& bar =
      parts::Anchored("Bar", safeArea, {0, 1}, {1, 1}, {s.margin, -(s.topBarHeight + s.gap)}, {-s.margin, -s.gap});

  TopBarCoinsWidget& coins = BuildCoins(bar, s);

  engine::RectTransform& level = parts::Sized("Level", bar, {0.5f, 0.5f}, {360, s.topBarHeight}, {0, 0});
  // Placeholder text, shown until SetLevelNumber replaces it.
  auto& levelLabel = parts::AddLabel(level, "Level 1", s.headingSize, s.onDarkText);

  const Vector2 side{s.iconButtonSize, s.iconButtonSize};
  auto& settings = parts::BuildButton("Settings", bar, {side, s.secondary, s.secondaryEdge, {}, 0}, s);
  auto& settingsRect = static_cast<engine::RectTransform&>(settings.gameObject().transform());
  settingsRect.set_anchorMin({1, 0.5f});
  settingsRect.set_anchorMax({1, 0.5f});
  settingsRect.set_anchoredPosition({-side.x / 2, 0});
  // A cog drawn as a ring with a hub.
  engine::RectTransform& cog =
      parts::Sized("Cog", *settings.gameObject().transform().children().front(), {0.5f, 0.5f}, side * 0.5f, {0, 3});
  parts::Paint(cog, parts::CircleSprite(side.x * 0.5f, Color::Clear(), 12, s.onDarkText));

  auto& screen = root->AddComponent<TopBarGameplayScreen>();
  screen.canvas = root->GetComponent<engine::Canvas>();
  screen.safeAreaAnchor = &safeArea;
  screen.safeAreaUseOffset = true;
  screen.settingsButton = &settings;
  screen.coinsWidget = &coins;
  screen.levelLabel = &levelLabel;
  parts::Adopt(screen, settings);
  // The buy button belongs to the coins widget, yet it is the screen that initialises, ticks and
  // switches it.
  parts::Adopt(screen, *coins.purchaseButton);
  // Last, because it adds the updater that wakes the screen. The path must match the "SafeArea"
  // and "Bar" objects above.
  parts::FinishScreen(*root, screen, s, "SafeArea/Bar", {0, s.topBarHeight});
  return root;
}

}  // namespace

void TopBarCoinsWidget::RemapReferences(const engine::CloneMap& map) {
  amountLabel = map(amountLabel);
  purchaseButton = map(purchaseButton);
}

// Writes plain digits with no grouping, so 12500 shows as "12500".
void TopBarCoinsWidget::SetCoins(int coins) {
  if (amountLabel != nullptr) amountLabel->set_text(std::to_string(coins));
}

// Without a button there is nothing to subscribe to and ClickedPurchaseCoins is not raised from
// here.
void TopBarCoinsWidget::Start() {
  if (purchaseButton == nullptr) return;
  purchase_ = purchaseButton->Clicked().Subscribe(
      [this](CalMorren::Sembrolith::UI::IClickable&) { ClickedPurchaseCoins.Raise(); });
}

void TopBarGameplayScreen::RemapReferences(const engine::CloneMap& map) {
  ScreenWithSafeArea::RemapReferences(map);
  canvas = map(canvas);
  settingsButton = map(settingsButton);
  coinsWidget = map(coinsWidget);
  levelLabel = map(levelLabel);
}

void TopBarGameplayScreen::Initialize() {
  ScreenWithSafeArea::Initialize();
  if (settingsButton == nullptr) return;
  settings_ =
      settingsButton->Clicked().Subscribe([this](CalMorren::Sembrolith::UI::IClickable&) { ClickedSettings.Raise(); });
}

// The number is shown as given, with no offset: 7 becomes "Level 7".
void TopBarGameplayScreen::SetLevelNumber(int level) {
  if (levelLabel != nullptr) levelLabel->set_text("Level " + std::to_string(level));
}

void TopBarGameplayScreen::SetCamera(engine::Camera* camera) {
  if (canvas != nullptr) canvas->set_worldCamera(camera);
}

void RegisterTopBarGameplayScreenPrefab() {
  engine::PrefabRegistry::Register(std::string(kTopBarGameplayScreenPrefab), BuildTopBar, {"Gameplay"});
}

}  // namespace level::screens
