/*
 * Builds the win popup in code and gives it setters for its texts, camera and ad offer.
 * BuildWinScreen, registered as a prefab factory, creates the object tree and stores pointers to
 * the changeable parts in a WinGameplayScreen component. When that component is cloned, the copy
 * constructor takes over the pointers and RemapReferences redirects them to the clone's own parts.
 * Initialize then relays the collect button's clicks to the screen's event. The setters skip parts
 * that are null.
 */
#include "level/screens/win_gameplay_screen.h"

#include <cmath>
#include <string>

#include "engine/assets/prefab.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/text_label.h"
#include "level/screens/screen_parts.h"

namespace level::screens {
namespace {

using engine::Color;
using engine::Vector2;

constexpr Vector2 kPanel{880, 960};
constexpr Vector2 kWideButton{560, 144};
constexpr Vector2 kLevelTab{440, 112};

// Builds the button with its mark and label, and hands the label back through `multiplierLabel`,
// which is written unconditionally and so must not be null.
AdsButtonView& BuildWatchAdButton(engine::Transform& parent, const GameplayScreensStyle& s,
                                  engine::TextLabel** multiplierLabel) {
  auto& button = parts::PlaceButton("WatchAd", parent, {kWideButton, s.secondary, s.secondaryEdge, {}, 0}, s,
                                    {0.5f, 0.5f}, {0, 0});
  // The mark and the label hang from the button's first child, so PlaceButton must have given the
  // button a child before front() is read.
  engine::Transform& face = *button.gameObject().transform().children().front();
  // A play mark on a light disc says "video" without words.
  const float disc = kWideButton.y - 48;
  // The disc is 144 - 48 = 96 across. Adding half of that to the gap places its centre so that one
  // gap stays free on its left.
  engine::RectTransform& mark = parts::Sized("AdMark", face, {0, 0.5f}, {disc, disc}, {s.gap + disc / 2, 3});
  parts::Paint(mark, parts::CircleSprite(disc, s.onDarkText));
  engine::RectTransform& play = parts::Child("Play", mark);
  play.set_layout(engine::AnchoredRect::Stretch());
  parts::AddLabel(play, "AD", s.smallSize, s.secondaryEdge);
  // The label fills the face except for a left inset of disc plus gap, which keeps the text clear
  // of the mark.
  engine::RectTransform& label = parts::Anchored("Multiplier", face, {0, 0}, {1, 1}, {disc + s.gap, 0}, {0, 0});
  *multiplierLabel = &parts::AddLabel(label, "Get x2", s.buttonTextSize, s.onDarkText);
  auto& view = button.gameObject().AddComponent<AdsButtonView>();
  view.button = &button;
  return view;
}

engine::GameObject* BuildWinScreen(engine::Transform* parent) {
  const auto style = GameplayScreensStyle::Load();
  // The style is checked before the root is created, so a failed load leaves no half-built object
  // behind.
  if (!style) return nullptr;
  const GameplayScreensStyle& s = *style;
  engine::GameObject* root = parts::CreateScreenRoot("WinGameplayScreen", parent);
  engine::RectTransform& panel = parts::PopupPanel(*root, kPanel, s).panel;

  // With offset 0 from the top centre the tab sits across the panel's edge, 112 / 2 = 56 of it
  // reaching down into the panel. The title and column offsets below start from that half height.
  engine::RectTransform& tab = parts::Sized("LevelTab", panel, {0.5f, 1}, kLevelTab, {0, 0});
  parts::Paint(tab, parts::RoundedSprite(kLevelTab, kLevelTab.y / 2, s.secondary, 6, s.secondaryEdge));
  engine::RectTransform& levelText = parts::Child("Label", tab);
  levelText.set_layout(engine::AnchoredRect::Stretch());
  auto& levelLabel = parts::AddLabel(levelText, "Level 1", s.headingSize, s.onDarkText);

  // The title lies 56 + 96 = 152 below the panel's top edge, and its width of 880 less two margins
  // keeps it inside the panel's sides.
  engine::RectTransform& title =
      parts::Sized("Title", panel, {0.5f, 1}, {kPanel.x - 2 * s.margin, 96}, {0, -(kLevelTab.y / 2 + 96)});
  parts::AddLabel(title, "Well done!", s.headingSize + 16, s.surfaceText);

  // Coins, offer and collect share a centred column, so without the offer
  // the other two close up instead of leaving a hole.
  engine::RectTransform& column =
      parts::Anchored("Column", panel, {0, 0}, {1, 1}, {0, s.margin}, {0, -(kLevelTab.y / 2 + 96 + 64)});
  // Forced expansion is off so that spare room stays around the centred group instead of being
  // shared out between the children. The column itself begins 56 + 96 + 64 = 216 below the top,
  // under the title.
  auto& layout = column.gameObject().AddComponent<engine::VerticalLayoutGroup>();
  layout.set_spacing(2 * s.gap);
  layout.set_childAlignment(engine::TextAnchor::MiddleCenter);
  layout.set_childForceExpandWidth(false);
  layout.set_childForceExpandHeight(false);

  // The coins won: a coin and the amount side by side.
  engine::RectTransform& reward = parts::Child("Reward", column);
  reward.set_sizeDelta({kPanel.x - 2 * s.margin, 160});
  parts::Paint(reward, parts::RoundedSprite({kPanel.x - 2 * s.margin, 160}, s.cornerRadius, Color::White()),
               Color{s.coin.r, s.coin.g, s.coin.b, 0.18f});
  const float coin = 112;
  // The coin at -150 and the 320 wide amount at 60 together reach from -206 to 220, which keeps
  // the pair close to the middle of the row.
  engine::RectTransform& coinIcon = parts::Sized("Coin", reward, {0.5f, 0.5f}, {coin, coin}, {-150, 0});
  parts::Paint(coinIcon, parts::CircleSprite(coin, s.coin, 10, s.coinRim));
  engine::RectTransform& amount = parts::Sized("Amount", reward, {0.5f, 0.5f}, {320, 120}, {60, 0});
  auto& coinsLabel = parts::AddLabel(amount, "+ 0", s.headingSize + 16, s.surfaceText);

  // The button gets a panel of its own size around it, so switching the panel off removes the
  // whole offer from the column.
  engine::RectTransform& offer = parts::Child("AdPurchasePanel", column);
  offer.set_sizeDelta(kWideButton);
  engine::TextLabel* multiplierLabel = nullptr;
  AdsButtonView& watchAd = BuildWatchAdButton(offer, s, &multiplierLabel);

  auto& collect =
      parts::BuildButton("Collect", column, {kWideButton, s.primary, s.primaryEdge, "Collect", s.buttonTextSize}, s);

  // From here the tree is tied to the component. A part that the setters must reach needs its
  // pointer stored here, and also a line in the copy constructor and in RemapReferences.
  auto& screen = root->AddComponent<WinGameplayScreen>();
  screen.canvas = root->GetComponent<engine::Canvas>();
  screen.levelTab = &tab.gameObject();
  screen.levelLabel = &levelLabel;
  screen.coinsLabel = &coinsLabel;
  screen.coinsMultiplierLabel = multiplierLabel;
  screen.collectButton = &collect;
  screen.watchAdButton = &watchAd;
  screen.adPurchasePanel = &offer.gameObject();
  parts::Adopt(screen, collect);
  parts::Adopt(screen, *watchAd.button);
  parts::FinishPopup(*root, screen, s, "Panel");
  return root;
}

}  // namespace

// Copies the part pointers, which still name the source's parts until RemapReferences runs.
// CollectButtonClicked and `collect_` are left out on purpose of the list, so a copy starts with
// no listeners and no click relay.
WinGameplayScreen::WinGameplayScreen(const WinGameplayScreen& other)
    : ComponentBase(other),
      canvas(other.canvas),
      levelTab(other.levelTab),
      levelLabel(other.levelLabel),
      coinsLabel(other.coinsLabel),
      coinsMultiplierLabel(other.coinsMultiplierLabel),
      collectButton(other.collectButton),
      watchAdButton(other.watchAdButton),
      adPurchasePanel(other.adPurchasePanel) {}

void WinGameplayScreen::RemapReferences(const engine::CloneMap& map) {
  // The base class remaps its own references here; the lines after it cover only the fields
  // declared in this class.
  Screen::RemapReferences(map);
  canvas = map(canvas);
  levelTab = map(levelTab);
  levelLabel = map(levelLabel);
  coinsLabel = map(coinsLabel);
  coinsMultiplierLabel = map(coinsMultiplierLabel);
  collectButton = map(collectButton);
  watchAdButton = map(watchAdButton);
  adPurchasePanel = map(adPurchasePanel);
}

void WinGameplayScreen::Initialize() {
  Screen::Initialize();
  // The relay lives as long as `collect_`, which OnDestroy resets.
  collect_ = parts::RelayClicks(collectButton, CollectButtonClicked);
}

void WinGameplayScreen::SetCamera(engine::Camera* camera) {
  if (canvas != nullptr) canvas->set_worldCamera(camera);
}

void WinGameplayScreen::SetLevelLabel(int levelNumber) {
  // For 7 the tab shows "Level 7"; for 0 the whole tab is switched off and the label keeps its old
  // text, unseen.
  if (levelTab != nullptr) levelTab->SetActive(levelNumber > 0);
  if (levelNumber > 0 && levelLabel != nullptr) levelLabel->set_text("Level " + std::to_string(levelNumber));
}

void WinGameplayScreen::SetCoins(int coins) {
  if (coinsLabel != nullptr) coinsLabel->set_text("+ " + std::to_string(coins));
}

void WinGameplayScreen::SetCoinsMultiplier(float coinsMultiplier) {
  // For example, 2.4 shows as "Get x2" and 2.5 as "Get x3"; only the text is rounded.
  if (coinsMultiplierLabel != nullptr)
    coinsMultiplierLabel->set_text("Get x" + std::to_string(std::lround(coinsMultiplier)));
}

// Shows or hides the offer, then lays the column out again at once, so the coins and the collect
// button take their new places without waiting for a later layout pass.
void WinGameplayScreen::SetEnableAdWatchButton(bool enable) {
  if (adPurchasePanel == nullptr) return;
  adPurchasePanel->SetActive(enable);
  // The cast gives null when the parent is missing or is not a RectTransform, and the rebuild is
  // then skipped.
  if (auto* column = dynamic_cast<engine::RectTransform*>(adPurchasePanel->transform().parent()))
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*column);
}

void RegisterWinGameplayScreenPrefab() {
  engine::PrefabRegistry::Register(std::string(kWinGameplayScreenPrefab), BuildWinScreen, {"Gameplay"});
}

}  // namespace level::screens
