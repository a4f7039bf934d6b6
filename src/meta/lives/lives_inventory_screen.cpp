/*
 * Builds the lives screen in code and runs its view side. The builder lays out backdrop, top bar,
 * card and buttons, then stores pointers to the parts in a LivesInventoryScreen component; the
 * component's methods write values into those parts and turn taps into two events. It holds no
 * game rules: the numbers come in through SetUp and the Refresh methods, and what a tap leads to
 * is up to the listeners.
 */
#include "meta/lives/lives_inventory_screen.h"

#include <string>

#include "engine/assets/prefab.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "meta/widgets/lobby_parts.h"
#include "meta/widgets/widget_prefabs.h"

namespace meta {
namespace {

using CalMorren::Sembrolith::UI::IClickable;
using engine::Color;
using engine::Vector2;
namespace parts = widgets::parts;

// Over the lobby and its bar.
constexpr int kSortingOrder = 30;
// The width comes to 936; the coins button takes its own width from it.
constexpr Vector2 kCard{1080 - 2 * 72, 1180};

// Puts both anchors on one point, so the position is an offset from that point and the size does
// not stretch with the parent.
engine::RectTransform& AnchoredAt(engine::RectTransform& rect, Vector2 anchor, Vector2 position) {
  rect.set_anchorMin(anchor);
  rect.set_anchorMax(anchor);
  rect.set_anchoredPosition(position);
  return rect;
}

engine::GameObject* BuildLivesInventoryScreen(engine::Transform* parent) {
  const auto style = widgets::LobbyStyle::Load();
  // Without a lobby style nothing is built and the caller gets null.
  if (!style) return nullptr;
  const widgets::LobbyStyle& s = *style;
  engine::GameObject* root = parts::ScreenRoot("LivesInventoryScreen", parent);
  root->GetComponent<engine::Canvas>()->set_sortingOrder(kSortingOrder);
  // A dimmed backdrop that closes the screen when tapped.
  engine::RectTransform& backdrop = parts::Stretched("Backdrop", root->transform());
  backdrop.gameObject().AddComponent<engine::Image>().set_color({0.06f, 0.04f, 0.16f, 0.7f});
  auto& background = backdrop.gameObject().AddComponent<engine::Button>();

  engine::RectTransform& safeArea = parts::Stretched("SafeArea", root->transform());
  // Hangs from the top edge: it starts one margin down and is 112 high.
  engine::RectTransform& top =
      parts::Stretched("TopBar", safeArea, {0, 1}, {1, 1}, {s.margin, -(s.margin + 112)}, {-s.margin, -s.margin});
  engine::RectTransform& flyLayer = parts::Stretched("FlyLayer", root->transform());
  // Centres the two pills as a pair. With pills 300 wide and a gap of 20 the pair is 620 wide, so
  // the centres lie at -160 and 160 and the inner edges 20 apart.
  const float pillsWidth = 2 * widgets::kWidgetPill.x + s.gap;
  engine::RectTransform& coinsSlot = parts::Placed("CoinsSlot", top, {0.5f, 0.5f}, widgets::kWidgetPill,
                                                   {-(pillsWidth - widgets::kWidgetPill.x) / 2, 0});
  engine::RectTransform& livesSlot = parts::Placed("LivesSlot", top, {0.5f, 0.5f}, widgets::kWidgetPill,
                                                   {(pillsWidth - widgets::kWidgetPill.x) / 2, 0});
  auto& coins = widgets::BuildCoinsWidget(coinsSlot, flyLayer, s);
  auto& lives = widgets::BuildLivesWidget(livesSlot, flyLayer, s);

  engine::RectTransform& card = parts::Placed("Card", root->transform(), {0.5f, 0.48f}, kCard);
  parts::Paint(card, parts::Rounded(kCard, s.cornerRadius, Color::White()), s.surface);
  auto& title = parts::Text(parts::Stretched("Title", card, {0, 1}, {1, 1}, {s.margin, -190}, {-140, -s.margin}),
                            "No more lives!", s.headingSize, s.surfaceText);

  // A big heart with the lives in it, and the countdown under it.
  engine::RectTransform& heart = AnchoredAt(parts::Placed("Heart", card, {0.5f, 1}, {300, 300}), {0.5f, 1}, {0, -370});
  parts::Paint(heart, parts::Heart(300, s.life));
  // A placeholder, like "00:00" and "+1" below, until SetUp writes the real values.
  auto& count =
      parts::Text(parts::Stretched("Count", heart, {0, 0}, {1, 1}, {0, 20}), "0", s.titleSize * 1.4f, s.onDarkText);
  engine::RectTransform& nextRect = AnchoredAt(parts::Placed("Next", card, {0.5f, 1}, {700, 56}), {0.5f, 1}, {0, -570});
  parts::Text(nextRect, "Next life in", s.smallSize, Color{s.surfaceText.r, s.surfaceText.g, s.surfaceText.b, 0.7f},
              false);
  engine::RectTransform& timerRect =
      AnchoredAt(parts::Placed("Timer", card, {0.5f, 1}, {700, 72}), {0.5f, 1}, {0, -630});
  auto& timer = parts::Text(timerRect, "00:00", s.headingSize, s.surfaceText);

  // The refill for coins: "Refill" over the price with a coin.
  const Vector2 buttonSize{kCard.x - 2 * s.margin, 168};
  // The button's own label stays empty, because the amount, coin and cost are laid out on its face
  // instead.
  auto& coinsButton = parts::MakeButton("CoinsButton", card, {buttonSize, s.primary, s.primaryEdge, {}, 0}, s);
  AnchoredAt(static_cast<engine::RectTransform&>(coinsButton.gameObject().transform()), {0.5f, 0}, {0, 340});
  engine::RectTransform& face = parts::FaceOf(coinsButton);
  auto& given = parts::Text(parts::Stretched("Amount", face, {0, 0}, {0.5f, 1}, {s.margin, 6}), "Refill lives",
                            s.buttonTextSize, s.onDarkText);
  engine::RectTransform& coin = AnchoredAt(parts::Placed("Coin", face, {1, 0.5f}, {64, 64}), {1, 0.5f}, {-220, 3});
  parts::Paint(coin, parts::Disc(64, s.coin, 7, s.coinRim));
  auto& cost = parts::Text(parts::Stretched("Cost", face, {1, 0}, {1, 1}, {-180, 6}, {-s.margin, 0}), "0",
                           s.buttonTextSize, s.onDarkText);

  // The video offer: a heart with "+n" beside the ad button.
  engine::RectTransform& panel =
      parts::Stretched("AdPanel", card, {0, 0}, {1, 0}, {s.margin, s.margin}, {-s.margin, s.margin + 168});
  engine::RectTransform& adHeart = AnchoredAt(parts::Placed("AdHeart", panel, {0, 0.5f}, {96, 96}), {0, 0.5f}, {60, 0});
  parts::Paint(adHeart, parts::Heart(96, s.life));
  auto& adAmount =
      parts::Text(parts::Stretched("AdAmount", panel, {0, 0}, {0.4f, 1}, {120, 0}), "+1", s.headingSize, s.surfaceText);
  // The offset of -260 is half the slot's width, which puts its right edge on the panel's.
  engine::RectTransform& adSlot =
      AnchoredAt(parts::Placed("AdSlot", panel, {1, 0.5f}, {520, 168}), {1, 0.5f}, {-260, 0});
  auto& ads = BuildAdsButton(adSlot, "Watch video", {520, 168});

  auto& close =
      parts::MakeButton("Close", card, {{96, 96}, s.secondary, s.secondaryEdge, "\xC3\x97", s.headingSize}, s);
  // 48 is half the button's size, so one s.gap stays free towards the card's top right corner.
  AnchoredAt(static_cast<engine::RectTransform&>(close.gameObject().transform()), {1, 1}, {-s.gap - 48, -s.gap - 48});

  // The widgets needed this layer before the card existed. Moving it to the end draws its contents
  // over the card.
  flyLayer.SetAsLastSibling();
  auto& screen = root->AddComponent<LivesInventoryScreen>();
  screen.canvas = root->GetComponent<engine::Canvas>();
  screen.safeAreaAnchor = &top;
  screen.safeAreaUseOffset = true;
  screen.closeButton = &close;
  screen.backgroundButton = &background;
  screen.coinsWidget = &coins;
  screen.livesWidget = &lives;
  screen.titleLabel = &title;
  screen.nextLifeTimerLabel = &timer;
  screen.currentCountLivesLabel = &count;
  screen.coinsButton = &coinsButton;
  screen.coinCostLabel = &cost;
  screen.amountGivenByCoinsLabel = &given;
  screen.amountGiveByAdLabel = &adAmount;
  screen.adsButton = &ads;
  screen.adPurchasePanel = &panel.gameObject();
  // The list also takes in the buttons nested in the ad, coins and lives widgets, not just the
  // screen's own two.
  for (auto* control : {&close, &coinsButton, ads.button, coins.purchaseCoinsButton, lives.refillButton})
    parts::Adopt(screen, *control);
  parts::FadingScreen(*root, screen, s, 0.8f);
  return root;
}

}  // namespace

void LivesInventoryScreen::Initialize() {
  ScreenWithSafeArea::Initialize();
  // Drops earlier subscriptions, so a second Initialize does not make one tap raise an event
  // twice.
  subscriptions_.clear();
  if (coinsButton != nullptr)
    subscriptions_.push_back(coinsButton->Clicked().Subscribe([this](IClickable&) { CoinsButtonClicked.Raise(); }));
  if (closeButton != nullptr)
    subscriptions_.push_back(closeButton->Clicked().Subscribe([this](IClickable&) { CloseClicked.Raise(); }));
  // Raises the same event as the close button, so listeners treat both ways out alike.
  if (backgroundButton != nullptr)
    subscriptions_.push_back(backgroundButton->onClick().Subscribe([this] { CloseClicked.Raise(); }));
}

void LivesInventoryScreen::SetCamera(engine::Camera* camera) {
  if (canvas != nullptr) canvas->set_worldCamera(camera);
}

// Fills the screen from one snapshot and tolerates parts that are not set. The ad amount is
// written only when the offer is shown, with a plus sign: 3 reads "+3".
void LivesInventoryScreen::SetUp(const ViewData& data) {
  if (titleLabel != nullptr) titleLabel->set_text(data.Title);
  RefreshNextLifeTimer(data.SecondsForNextLive);
  if (adPurchasePanel != nullptr) adPurchasePanel->SetActive(data.IsRewardedAdEnable);
  if (data.IsRewardedAdEnable && amountGiveByAdLabel != nullptr)
    amountGiveByAdLabel->set_text("+" + std::to_string(data.AmountGivenByAd));
  RefreshLivesAmount(data.CurrentLivesAmount);
  if (coinCostLabel != nullptr) coinCostLabel->set_text(std::to_string(data.CoinsCost));
}

// Changes the countdown alone, so a running screen can be updated without a full SetUp; 65 seconds
// read "01:05".
void LivesInventoryScreen::RefreshNextLifeTimer(int seconds) {
  if (nextLifeTimerLabel != nullptr) nextLifeTimerLabel->set_text(FormatSeconds(seconds));
}

void LivesInventoryScreen::RefreshLivesAmount(int lives) {
  if (currentCountLivesLabel != nullptr) currentCountLivesLabel->set_text(std::to_string(lives));
}

void LivesInventoryScreen::OnDestroy() {
  // The button handlers capture this, so they are released first; no tap can then reach the events
  // being cleared.
  subscriptions_.clear();
  CoinsButtonClicked.Clear();
  CloseClicked.Clear();
}

// A copied component still points at the original's parts; this swaps each pointer for its
// counterpart in the clone. A new pointer field needs a line here and in the copy constructor, or
// the clone would drive the original's part or hold null.
void LivesInventoryScreen::RemapReferences(const engine::CloneMap& map) {
  ScreenWithSafeArea::RemapReferences(map);
  canvas = map(canvas);
  closeButton = map(closeButton);
  backgroundButton = map(backgroundButton);
  coinsWidget = map(coinsWidget);
  livesWidget = map(livesWidget);
  titleLabel = map(titleLabel);
  nextLifeTimerLabel = map(nextLifeTimerLabel);
  currentCountLivesLabel = map(currentCountLivesLabel);
  coinsButton = map(coinsButton);
  coinCostLabel = map(coinCostLabel);
  amountGivenByCoinsLabel = map(amountGivenByCoinsLabel);
  amountGiveByAdLabel = map(amountGiveByAdLabel);
  adsButton = map(adsButton);
  adPurchasePanel = map(adPurchasePanel);
}

void RegisterLivesInventoryScreenPrefab() {
  // Has to run before the screen is requested by this key; RegisterLivesInventory calls it before
  // it creates the asset source.
  engine::PrefabRegistry::Register(std::string(kLivesInventoryScreenPrefab), BuildLivesInventoryScreen, {"Meta"});
}

}  // namespace meta
