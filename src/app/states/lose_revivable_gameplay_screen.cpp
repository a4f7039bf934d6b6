/*
 * Builds the screen a player meets after losing a level that can still be continued, and drives it
 * at run time. The builder lays out the object tree in code, adds the component and points its
 * fields at the parts; registration files that builder under the prefab's name. A copy takes over
 * the fields by value and then has its pointers remapped to its own tree. Initialize turns button
 * clicks into the screen's events, while the setters switch between the continue and prompt steps,
 * which share two labels and swap their pictures.
 */
#include "app/states/lose_revivable_gameplay_screen.h"

#include <string>

#include <fmt/format.h>

#include "app/states/glimo_shop_prefabs.h"
#include "engine/assets/prefab.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_label.h"
#include "level/screens/screen_parts.h"
#include "meta/lobby/ads_button.h"
#include "meta/widgets/lobby_parts.h"
#include "meta/widgets/widget_prefabs.h"
#include "shop/loseoffer/glimo_shop_lose_offer.h"
#include "ui/sembrolith/awaitable_extensions.h"
#include "ui/sembrolith/visual_object.h"
#include "ui/sembrolith/visual_object_updater.h"

namespace app {
namespace {

namespace parts = level::screens::parts;
namespace lobby = meta::widgets::parts;
using CalMorren::Sembrolith::EaseType;
using engine::Color;
using engine::Vector2;
using Texts = level::gameplay::LoseRevivableScreenTexts;

constexpr Vector2 kPanel{880, 1040};
constexpr Vector2 kWideButton{720, 144};
constexpr float kPicture = 260;
// The card of the lose offer, under the panel.
constexpr Vector2 kOfferCard{880, 200};

// The continue step's picture: a green disc with a plus, more play to come.
engine::GameObject& ContinuePicture(engine::RectTransform& steps, const level::screens::GameplayScreensStyle& s) {
  engine::RectTransform& picture = parts::Sized("ImageContinue", steps, {0.5f, 0.5f}, {kPicture, kPicture}, {0, 0});
  parts::Paint(picture, parts::CircleSprite(kPicture, s.primary, 10, s.primaryEdge));
  // The bar is 0.16 of 260, so 41.6 thick. The plus is two crossed bars, 130 by 41.6 and 41.6 by
  // 130, with a corner radius of 20.8 that rounds their ends fully.
  const float bar = kPicture * 0.16f;
  for (const Vector2 size : {Vector2{kPicture * 0.5f, bar}, Vector2{bar, kPicture * 0.5f}})
    parts::Paint(parts::Sized("Plus", picture, {0.5f, 0.5f}, size, {0, 0}),
                 parts::RoundedSprite(size, bar / 2, Color::White()));
  return picture.gameObject();
}

// The prompt step's picture: the life at stake, which the refresh pops.
engine::GameObject& AreYouSurePicture(engine::RectTransform& steps, const meta::widgets::LobbyStyle& lobbyStyle,
                                      CalMorren::Sembrolith::VisualObject*& refreshVisual) {
  engine::RectTransform& picture = parts::Sized("ImageAreYouSure", steps, {0.5f, 0.5f}, {kPicture, kPicture}, {0, 0});
  parts::Paint(parts::Sized("Heart", picture, {0.5f, 0.5f}, {kPicture, kPicture}, {0, 0}),
               lobby::Heart(kPicture, lobbyStyle.life));
  std::vector<CalMorren::Sembrolith::Group> groups;
  // One group holds two scales of the child named Heart: rest at 1 and pop at 1.15. The screen's
  // refresh sequence names these states, so a rename here has to be matched in the builder.
  groups.emplace_back(false, std::vector<CalMorren::Sembrolith::State>{
                                 lobby::Hold("rest", {{"Heart:localScale.x", 1}, {"Heart:localScale.y", 1}}),
                                 lobby::Hold("pop", {{"Heart:localScale.x", 1.15f}, {"Heart:localScale.y", 1.15f}})});
  // The parameter is a reference to the caller's pointer, so this assignment fills the screen's
  // refreshVisual directly.
  refreshVisual = &picture.gameObject().AddComponent<CalMorren::Sembrolith::VisualObject>(std::move(groups));
  picture.gameObject().AddComponent<CalMorren::Sembrolith::UI::Components::VisualObjectUpdater>();
  return picture.gameObject();
}

// "-1" on a pill over the heart: the life the player gives up.
engine::GameObject& LifeStep(engine::RectTransform& steps, const level::screens::GameplayScreensStyle& s) {
  const Vector2 size{150, 80};
  // The offset is 109.2 right and 93.6 down, on the heart's lower right. At 150 wide the pill
  // reaches 184.2 from the centre, inside the steps area's half width of 190.
  engine::RectTransform& pill =
      parts::Sized("LifeStep", steps, {0.5f, 0.5f}, size, {kPicture * 0.42f, -kPicture * 0.36f});
  parts::Paint(pill, parts::RoundedSprite(size, size.y / 2, s.destructive, 6, s.destructiveEdge));
  parts::AddLabel(parts::Anchored("Text", pill, {0, 0}, {1, 1}, {0, 4}, {0, 0}), "-1", s.headingSize, s.onDarkText);
  return pill.gameObject();
}

engine::GameObject* BuildLoseRevivableScreen(engine::Transform* parent) {
  const auto style = level::screens::GameplayScreensStyle::Load();
  const auto lobbyStyle = meta::widgets::LobbyStyle::Load();
  // Both styles are checked before the root is created, so a failed load leaves no half-built
  // screen under the parent.
  if (!style || !lobbyStyle) return nullptr;
  const level::screens::GameplayScreensStyle& s = *style;
  engine::GameObject* root = parts::CreateScreenRoot("LoseRevivableGameplayScreen", parent);
  engine::RectTransform& panel = parts::PopupPanel(*root, kPanel, s).panel;
  // The width left for the texts is 880 less a margin on both sides; a margin of 40 would leave
  // 800.
  const float inner = kPanel.x - 2 * s.margin;

  // The player's coins and lives over the dimmed level.
  engine::RectTransform& top =
      parts::Anchored("TopBar", root->transform(), {0, 1}, {1, 1},
                      {s.margin, -(s.margin + meta::widgets::kWidgetPill.y)}, {-s.margin, -s.margin});
  // Made ahead of the widgets because both of their builders take it.
  engine::RectTransform& flyLayer = parts::Anchored("FlyLayer", root->transform(), {0, 0}, {1, 1}, {}, {});
  const float pillsWidth = 2 * meta::widgets::kWidgetPill.x + s.gap;
  // This works out to half of a pill's width plus the gap: pills 300 wide with a gap of 20 would
  // give (620 - 300) / 2 = 160. The centres then lie 320 apart, which leaves one gap between the
  // pills.
  const float pillOffset = (pillsWidth - meta::widgets::kWidgetPill.x) / 2;
  auto& coins = meta::widgets::BuildCoinsWidget(
      parts::Sized("CoinsSlot", top, {0.5f, 0.5f}, meta::widgets::kWidgetPill, {-pillOffset, 0}), flyLayer,
      *lobbyStyle);
  auto& lives = meta::widgets::BuildLivesWidget(
      parts::Sized("LivesSlot", top, {0.5f, 0.5f}, meta::widgets::kWidgetPill, {pillOffset, 0}), flyLayer, *lobbyStyle);

  // A ribbon across the panel's top edge when the level was given up by force.
  const Vector2 ribbon{560, 88};
  engine::RectTransform& banner = parts::Sized("ForceBanner", panel, {0.5f, 1}, ribbon, {0, 0});
  parts::Paint(banner, parts::RoundedSprite(ribbon, ribbon.y / 2, s.destructive, 6, s.destructiveEdge));
  parts::AddLabel(parts::Anchored("Text", banner, {0, 0}, {1, 1}, {0, 4}, {0, 0}), "Level failed", s.bodySize,
                  s.onDarkText);
  // Stays hidden until SetLoseReason is given a forced loss.
  banner.gameObject().SetActive(false);

  auto& header = parts::AddLabel(parts::Sized("Header", panel, {0.5f, 1}, {inner, 96}, {0, -150}), Texts::ContinueText,
                                 s.headingSize + 16, s.surfaceText);
  auto& subtitle = parts::AddLabel(parts::Sized("Subtitle", panel, {0.5f, 1}, {inner, 64}, {0, -228}),
                                   Texts::UsePlayOnText, s.bodySize, s.surfaceText, false);

  // The y offset is -290 - 130 = -420, the picture's centre, so the 260 high picture begins 290
  // below the panel's top. The subtitle, 64 high around 228, ends at 260 and leaves 30 between
  // them.
  engine::RectTransform& steps =
      parts::Sized("Steps", panel, {0.5f, 1}, {kPicture + 120, kPicture + 40}, {0, -290 - kPicture / 2});
  // The component has to exist before the prompt picture is built, since that call writes into its
  // refreshVisual.
  auto& screen = root->AddComponent<LoseRevivableGameplayScreen>();
  engine::GameObject& continuePicture = ContinuePicture(steps, s);
  engine::GameObject& areYouSure = AreYouSurePicture(steps, *lobbyStyle, screen.refreshVisual);
  engine::GameObject& lifeStep = LifeStep(steps, s);
  // Only the plus picture starts active, which together with the initial texts matches what
  // SetContinueStepOutOfMoves would show.
  areYouSure.SetActive(false);
  lifeStep.SetActive(false);

  // Play on for coins: the price with a coin beside it.
  auto& revive = parts::PlaceButton("Revive", panel, {kWideButton, s.primary, s.primaryEdge, {}, 0}, s, {0.5f, 0},
                                    {0, s.margin + kWideButton.y * 1.5f + s.gap + 8});
  // Relies on the button's first child being its face and a RectTransform: neither front() nor the
  // cast checks this, so the order of the button's children matters.
  engine::RectTransform& face =
      *static_cast<engine::RectTransform*>(revive.gameObject().transform().children().front());
  // "Play on" on the left; the price with its coin on the right.
  parts::AddLabel(parts::Anchored("Caption", face, {0, 0}, {0.45f, 1}, {s.margin, 6}, {0, 0}), "Play on",
                  s.buttonTextSize, s.onDarkText);
  // The coin's centre lies 40 past the 45% line, so it covers 8 to 72 from there; the price starts
  // at 64 + 24 = 88 and clears it by 16.
  const float coin = 64;
  parts::Paint(parts::Sized("Coin", face, {0.45f, 0.5f}, {coin, coin}, {coin / 2 + 8, 3}),
               parts::CircleSprite(coin, s.coin, 7, s.coinRim));
  // Reads as a price of 0 until SetRevivePrice fills the same pattern.
  auto& price = parts::AddLabel(parts::Anchored("Price", face, {0.45f, 0}, {1, 1}, {coin + 24, 6}, {-s.margin / 2, 0}),
                                fmt::format(fmt::runtime(Texts::RevivePriceText), 0), s.buttonTextSize, s.onDarkText);

  // Try again for a rewarded video.
  engine::RectTransform& tryAgain =
      parts::Sized("TryAgain", panel, {0.5f, 0}, kWideButton, {0, s.margin + kWideButton.y / 2 + 8});
  // The slot's centre is half a button height up and Revive's is one and a half heights plus a
  // gap, so they lie 144 plus the gap apart and one gap shows between the buttons.
  auto& ads = meta::BuildAdsButton(tryAgain, "Try again", kWideButton);

  const Vector2 side{s.iconButtonSize * 0.8f, s.iconButtonSize * 0.8f};
  auto& close = parts::PlaceButton("Close", panel, {side, s.secondary, s.secondaryEdge, "X", s.bodySize}, s, {1, 1},
                                   {-(s.gap + side.x / 2), -(s.gap + side.y / 2)});

  // The lose offer's card, hidden until it is asked for.
  engine::RectTransform& offer = parts::Sized("LoseOffer", root->transform(), {0.5f, 0.5f}, kOfferCard,
                                              {0, -(kPanel.y + kOfferCard.y) / 2 - s.gap});
  // The card's centre is -(1040 + 200) / 2 = -620 less a gap from the root's centre: half of both
  // heights, so that one gap separates it from a centred panel.
  auto& card = BuildGlimoShopLoseOfferView(offer);
  offer.gameObject().SetActive(false);
  // The offer was added to the root after this layer, so the layer has to be moved now to end up
  // last among the children.
  flyLayer.SetAsLastSibling();

  screen.canvas = root->GetComponent<engine::Canvas>();
  screen.coinsWidget = &coins;
  screen.livesWidget = &lives;
  screen.forceBanner = &banner.gameObject();
  screen.headerLabel = &header;
  screen.subtitleLabel = &subtitle;
  screen.lifeStepContainer = &lifeStep;
  screen.imageContinueContainer = &continuePicture;
  screen.imageAreYouSureContainer = &areYouSure;
  screen.revivePriceLabel = &price;
  screen.reviveButton = &revive;
  screen.closeButton = &close;
  screen.buttonWithAdsSembrolithAnimator = &ads;
  screen.tryAgainButtonContainer = &tryAgain.gameObject();
  screen.glimoShopLoseOfferView = &card;
  // Two fades run in order: the heart swells to pop, then settles back to rest. Ending on rest
  // leaves the scale at 1, ready for the next prompt.
  screen.refresh = CalMorren::Sembrolith::Sequence({parts::Fade("pop", s.pressSeconds * 2, EaseType::EaseOutQuad),
                                                    parts::Fade("rest", s.popupSeconds, EaseType::EaseOutBack)});
  // Revive and close exist by now, but the buttons taken from the ads part, the widgets and the
  // card are plain pointers, so each is tested before the screen adopts it.
  for (auto* control : {&revive, &close, ads.button, coins.purchaseCoinsButton, lives.refillButton, card.BuyButton()})
    if (control != nullptr) parts::Adopt(screen, *control);
  parts::FinishPopup(*root, screen, s, "Panel");
  return root;
}

}  // namespace

// The copied pointers still lead into the source's tree until RemapReferences runs. Events and
// subscriptions are left out and start empty, so listeners of the source don't hear the copy. A
// new field has to be added here, and to RemapReferences if it is a pointer, or the copy keeps its
// default.
LoseRevivableGameplayScreen::LoseRevivableGameplayScreen(const LoseRevivableGameplayScreen& other)
    : ComponentBase(other),
      canvas(other.canvas),
      coinsWidget(other.coinsWidget),
      livesWidget(other.livesWidget),
      forceBanner(other.forceBanner),
      headerLabel(other.headerLabel),
      subtitleLabel(other.subtitleLabel),
      lifeStepContainer(other.lifeStepContainer),
      imageContinueContainer(other.imageContinueContainer),
      imageAreYouSureContainer(other.imageAreYouSureContainer),
      revivePriceLabel(other.revivePriceLabel),
      reviveButton(other.reviveButton),
      closeButton(other.closeButton),
      buttonWithAdsSembrolithAnimator(other.buttonWithAdsSembrolithAnimator),
      tryAgainButtonContainer(other.tryAgainButtonContainer),
      glimoShopLoseOfferView(other.glimoShopLoseOfferView),
      refresh(other.refresh),
      refreshVisual(other.refreshVisual) {}

// Swaps the copied pointers for their counterparts in the clone. One left out would keep the clone
// writing to the source's labels or buttons. The refresh sequence is held by value and stays as
// copied; it gets its target, refreshVisual, only when it is played.
void LoseRevivableGameplayScreen::RemapReferences(const engine::CloneMap& map) {
  Screen::RemapReferences(map);
  canvas = map(canvas);
  coinsWidget = map(coinsWidget);
  livesWidget = map(livesWidget);
  forceBanner = map(forceBanner);
  headerLabel = map(headerLabel);
  subtitleLabel = map(subtitleLabel);
  lifeStepContainer = map(lifeStepContainer);
  imageContinueContainer = map(imageContinueContainer);
  imageAreYouSureContainer = map(imageAreYouSureContainer);
  revivePriceLabel = map(revivePriceLabel);
  reviveButton = map(reviveButton);
  closeButton = map(closeButton);
  buttonWithAdsSembrolithAnimator = map(buttonWithAdsSembrolithAnimator);
  tryAgainButtonContainer = map(tryAgainButtonContainer);
  glimoShopLoseOfferView = map(glimoShopLoseOfferView);
  refreshVisual = map(refreshVisual);
}

void LoseRevivableGameplayScreen::Initialize() {
  Screen::Initialize();
  if (buttonWithAdsSembrolithAnimator != nullptr) buttonWithAdsSembrolithAnimator->OpenTooltip();
  // A click on the button is raised again as the screen's event, so a listener needs the screen
  // and not the button. The subscription is kept as a member for OnDestroy to end.
  revive_ = parts::RelayClicks(reviveButton, ReviveButtonClickedEvent);
  close_ = parts::RelayClicks(closeButton, CloseButtonClickedEvent);
  if (coinsWidget != nullptr)
    coins_ = coinsWidget->ClickedPurchaseCoins.Subscribe([this] { ClickedCoinsWidgetEvent.Raise(); });
}

// The relays and the coin handler refer to this screen, so they are dropped here; a later click
// would otherwise reach a destroyed object.
void LoseRevivableGameplayScreen::OnDestroy() {
  revive_.Reset();
  close_.Reset();
  coins_.Reset();
}

// Converting to the returned type needs the widget's full definition, which the header only
// declares forward. A null pointer stays null.
meta::CoinsWidget* LoseRevivableGameplayScreen::CoinsWidget() { return coinsWidget; }

meta::LivesWidget* LoseRevivableGameplayScreen::LivesWidget() { return livesWidget; }

engine::Event<>& LoseRevivableGameplayScreen::AdsButtonClicked() {
  // Without an ads part the caller still gets a real event to subscribe to, so it needs no null
  // check.
  return buttonWithAdsSembrolithAnimator != nullptr ? buttonWithAdsSembrolithAnimator->AdsButtonClicked : noAdsButton_;
}

// Both steps go through here, so the texts and pictures change together. A missing part is skipped
// and the rest still switches.
void LoseRevivableGameplayScreen::ShowStep(const char* header, const char* subtitle, bool prompt) {
  if (headerLabel != nullptr) headerLabel->set_text(header);
  if (subtitleLabel != nullptr) subtitleLabel->set_text(subtitle);
  for (engine::GameObject* shown : {lifeStepContainer, imageAreYouSureContainer})
    if (shown != nullptr) shown->SetActive(prompt);
  // The plus is the opposite of the heart and its pill, so the two pictures are never switched on
  // together.
  if (imageContinueContainer != nullptr) imageContinueContainer->SetActive(!prompt);
}

// The number of moves has no effect: 5 and 10 give the same texts.
void LoseRevivableGameplayScreen::SetContinueStepOutOfMoves(int /*extraMoves*/) {
  ShowStep(Texts::ContinueText, Texts::UsePlayOnText, false);
}

void LoseRevivableGameplayScreen::SetPromptStep() {
  ShowStep(Texts::AreYouSureText, Texts::LoseLifeText, true);
  // Played after ShowStep, so the heart is already active when it pops. If its visual isn't
  // initialised yet, the step still shows and only the pop is left out.
  if (refreshVisual != nullptr && refreshVisual->IsInitialized()) refresh.Play(refreshVisual, false, true, true);
}

void LoseRevivableGameplayScreen::SetTryAgainButtonVisibility(bool visible) {
  // Switches the whole slot, so everything built inside it goes with the button.
  if (tryAgainButtonContainer != nullptr) tryAgainButtonContainer->SetActive(visible);
}

void LoseRevivableGameplayScreen::SetLoseOfferVisibility(bool visible) {
  if (glimoShopLoseOfferView != nullptr) glimoShopLoseOfferView->gameObject().SetActive(visible);
}

void LoseRevivableGameplayScreen::SetCamera(engine::Camera* camera) {
  if (canvas != nullptr) canvas->set_worldCamera(camera);
}

void LoseRevivableGameplayScreen::SetRevivePrice(int revivePrice) {
  // The pattern is only parsed at run time, so a malformed one throws here instead of failing to
  // compile.
  if (revivePriceLabel != nullptr)
    revivePriceLabel->set_text(fmt::format(fmt::runtime(Texts::RevivePriceText), revivePrice));
}

void LoseRevivableGameplayScreen::SetLoseReason(LoseReason reason) {
  if (forceBanner == nullptr) return;
  // Cleared first, so a banner from an earlier forced loss doesn't remain when the screen is used
  // again for another reason.
  forceBanner->SetActive(false);
  if (reason == LoseReason::Force) forceBanner->SetActive(true);
}

engine::Task<> LoseRevivableGameplayScreen::CloseAsync() {
  // The name is qualified because the member CloseAsync would hide the free one.
  return CalMorren::Sembrolith::ScreenExtensions::CloseAsync(*this, false);
}

void RegisterLoseRevivableGameplayScreenPrefab() {
  // Hands over the builder itself, so no screen is built by this call.
  engine::PrefabRegistry::Register(std::string(kLoseRevivableGameplayScreenPrefab), BuildLoseRevivableScreen,
                                   {"Gameplay"});
}

}  // namespace app
