/*
 * Builds the debug screen and its overlay button in code and registers both builders under the
 * template names that the runtime classes look up. Small helpers make rows, buttons, switches and
 * choosers; BuildDebugScreen stacks them from the top down, stores references to them in the
 * DebugScreen component and binds their listeners to its handlers. Vertical positions are
 * distances from the panel's top, with `y` carried from one block to the next, so a change in one
 * block's height shifts those below.
 */
#include "ads/debug/debug_screen_prefabs.h"

#include <functional>
#include <string>

#include "ads/debug/debug_screen.h"
#include "ads/debug/debug_screen_overlay.h"
#include "engine/assets/prefab.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "platform/standin_ui/stand_in_widgets.h"
#include "ui/helpers/prefab_building.h"

namespace ads {
namespace {

namespace look = platform::standin_ui;
using engine::Color;
using engine::Vector2;

// Below full-screen ads and their blocker (999): a unit shown from here
// covers the screen. The overlay button floats above both.
constexpr int kScreenOrder = 950;
constexpr int kOverlayOrder = 1100;
// Space at the panel's sides; Row uses half of it at an inner column edge.
constexpr float kMargin = 40;
constexpr float kSmall = 28;
constexpr float kBody = 36;
constexpr float kHeading = 56;
constexpr Vector2 kSwitch{112, 60};
// Distance from one switch row to the next; the row itself is 4 units lower in height, which
// leaves the gap.
constexpr float kSwitchRow = 68;
constexpr float kUnitButtonHeight = 112;
constexpr float kActionButtonHeight = 96;
constexpr float kOverlayButton = 128;

Color Text() { return look::StandInLook::Text(); }
Color Muted() { return Color::FromHex("#6B7280"); }
Color Secondary() { return Color::FromHex("#3B82F6"); }

// A rect across `parent` between its margins, `top` units below its top.
engine::RectTransform& Row(engine::Transform& parent, const char* name, float top, float height, float left = 0,
                           float right = 1) {
  // `left` and `right` are fractions of the parent's width. The pivot lies on the top edge, so
  // `top` is the distance to the row's upper side and the row grows downwards from there.
  auto& rect = engine::GameObject::Create(name, &parent)->AddComponent<engine::RectTransform>();
  rect.set_anchorMin({left, 1});
  rect.set_anchorMax({right, 1});
  rect.set_pivot({0.5f, 1});
  // The size is relative to the anchored span, hence negative, and the shift makes up for unequal
  // margins. In a parent 1040 wide the left half has an inset of 40 + 20 = 60 and a shift of (40 -
  // 20) / 2 = 10, so it covers 40 to 500; the right half covers 540 to 1000. A full row has an
  // inset of 80 and no shift, and covers 40 to 1000.
  const float inset = (left == 0 ? kMargin : kMargin / 2) + (right == 1 ? kMargin : kMargin / 2);
  rect.set_sizeDelta({-inset, height});
  rect.set_anchoredPosition({((left == 0 ? kMargin : kMargin / 2) - (right == 1 ? kMargin : kMargin / 2)) / 2, -top});
  return rect;
}

// The label fills its whole row, so the row's margins and height alone decide where the text sits.
engine::TextLabel& RowLabel(engine::RectTransform& row, const std::string& text, float size, Color color,
                            engine::TextAnchor anchor = engine::TextAnchor::MiddleLeft, bool bold = false) {
  auto& label = look::Label(&row.transform(), text, size, color, anchor, {0, 0}, {1, 1});
  if (bold) label.set_fontStyle(engine::FontStyle::Bold);
  return label;
}

// A rounded white face over a shaded edge: the image's tint colours both,
// the edge darker.
std::shared_ptr<engine::Sprite> TintableButtonSprite(Vector2 size) {
  return look::RoundedSprite(size, Color::White(), 6, Color::FromHex("#8C8C99"));
}

// The colour goes into the image's tint, not into the sprite, which lets DebugScreenLoadAdButton
// grey the button out later by changing the tint alone. `size` only shapes the sprite; the extent
// on screen comes from `rect`. The label is made beneath the button, where callers find it again
// with GetComponentInChildren.
engine::Button& FilledButton(engine::RectTransform& rect, Vector2 size, Color tint, const std::string& text,
                             float textSize) {
  auto& image = rect.gameObject().AddComponent<engine::Image>();
  image.set_sprite(TintableButtonSprite(size));
  image.set_color(tint);
  auto& button = rect.gameObject().AddComponent<engine::Button>();
  auto& label = look::Label(&rect.transform(), text, textSize, Color::White(), engine::TextAnchor::MiddleCenter,
                            {0.03f, 0.08f}, {0.97f, 0.92f});
  label.set_fontStyle(engine::FontStyle::Bold);
  return button;
}

// The look of an on/off switch, following its toggle every frame.
class SwitchLook final : public engine::ComponentBase<SwitchLook> {
 public:
  SwitchLook() = default;
  SwitchLook(const SwitchLook& other)
      : ComponentBase(other), toggle(other.toggle), track(other.track), knob(other.knob) {}

  engine::ObjectRef<engine::Toggle> toggle;
  engine::ObjectRef<engine::Image> track;
  engine::ObjectRef<engine::RectTransform> knob;

  // Polls the toggle instead of listening to it, because RestoreControls sets switches without
  // notifying and a listener would miss that.
  void LateUpdate() override {
    if (!toggle || !track || !knob) return;
    const bool on = toggle->isOn();
    track->set_color(on ? Color::FromHex("#22C55E") : Color::FromHex("#9CA3AF"));
    // Anchor and pivot move together, so the 6 units are the gap between the knob and the track's
    // end on either side. With a track 112 wide and a knob of 48, the knob covers 6 to 54 when off
    // and 58 to 106 when on.
    const float x = on ? 1.0f : 0.0f;
    knob->set_anchorMin({x, 0.5f});
    knob->set_anchorMax({x, 0.5f});
    knob->set_pivot({x, 0.5f});
    knob->set_anchoredPosition({on ? -6.0f : 6.0f, 0});
  }
  // All three references are needed: a clone that kept one of the source's would follow the wrong
  // toggle or move the wrong knob.
  void RemapReferences(const engine::CloneMap& map) override {
    toggle = map(toggle);
    track = map(track);
    knob = map(knob);
  }
};

// Lays out a caption with a switch at the right end and returns the toggle, which the caller has
// to store in the screen: `onChange` gets no value, and the screen's handlers read the new state
// from that stored reference.
engine::Toggle& SwitchRow(engine::Transform& panel, const char* name, const std::string& text, float top,
                          std::function<void()> onChange) {
  engine::RectTransform& row = Row(panel, name, top, kSwitchRow - 4);
  RowLabel(row, text, kBody, Text());
  auto& track = engine::GameObject::Create("Switch", &row.transform())->AddComponent<engine::RectTransform>();
  track.set_anchorMin({1, 0.5f});
  track.set_anchorMax({1, 0.5f});
  track.set_pivot({1, 0.5f});
  track.set_sizeDelta(kSwitch);
  auto& trackImage = track.gameObject().AddComponent<engine::Image>();
  trackImage.set_sprite(look::RoundedSprite(kSwitch, Color::White()));
  auto& toggle = track.gameObject().AddComponent<engine::Toggle>();
  toggle.onValueChanged().Listen([onChange = std::move(onChange)](bool) { onChange(); });
  auto& knob = engine::GameObject::Create("Knob", &track.transform())->AddComponent<engine::RectTransform>();
  // 12 less than the track's height, which leaves 6 units above and below, the same as the gap at
  // the ends.
  knob.set_sizeDelta({kSwitch.y - 12, kSwitch.y - 12});
  auto& knobImage = knob.gameObject().AddComponent<engine::Image>();
  knobImage.set_sprite(look::CircleSprite(kSwitch.y - 12, Color::White()));
  // Lets a tap on the knob reach the track beneath it, which carries the toggle.
  knobImage.set_raycastTarget(false);
  auto& switchLook = track.gameObject().AddComponent<SwitchLook>();
  switchLook.toggle = &toggle;
  switchLook.track = &trackImage;
  switchLook.knob = &knob;
  // Called once by hand so that the colour and the knob's place are right before the first frame.
  switchLook.LateUpdate();
  return toggle;
}

// The caption is drawn across the whole row, and the box covers the right 66 percent of it, so a
// long caption would run under the box.
DebugScreenAdPlacementsDropdown& PlacementRow(engine::Transform& panel, const char* name, const std::string& text,
                                              float top) {
  engine::RectTransform& row = Row(panel, name, top, 72);
  RowLabel(row, text, kSmall, Muted());
  auto& box = engine::GameObject::Create("Dropdown", &row.transform())->AddComponent<engine::RectTransform>();
  box.set_anchorMin({0.34f, 0});
  box.set_anchorMax({1, 1});
  box.set_sizeDelta({0, 0});
  box.gameObject().AddComponent<engine::Image>().set_sprite(look::RoundedSprite({640, 72}, Color::FromHex("#E5E7EB")));
  auto& caption =
      look::Label(&box.transform(), "", kSmall, Text(), engine::TextAnchor::MiddleLeft, {0.04f, 0}, {0.86f, 1});
  look::Label(&box.transform(), "\u25B8", kSmall, Text(), engine::TextAnchor::MiddleCenter, {0.88f, 0}, {0.98f, 1});
  auto& dropdown = box.gameObject().AddComponent<engine::Dropdown>();
  dropdown.captionText = &caption;
  // A tap moves on to the next placement.
  box.gameObject().AddComponent<engine::Button>().onClick().Listen([&dropdown] {
    // Wraps around at the end: with three options, index 2 gives (2 + 1) % 3 = 0. The test for
    // options also keeps the remainder from dividing by zero.
    if (!dropdown.options().empty())
      dropdown.Select((dropdown.value() + 1) % static_cast<int>(dropdown.options().size()));
  });
  auto& chooser = box.gameObject().AddComponent<DebugScreenAdPlacementsDropdown>();
  // The chooser does nothing without this reference: Init returns at once and SelectedPlacement
  // gives an empty string.
  chooser.dropdown = &dropdown;
  return chooser;
}

// `count` unit buttons under a heading; gives the y below them.
float UnitButtons(engine::Transform& panel, const std::string& heading, float top, int count,
                  std::vector<engine::ObjectRef<DebugScreenAdUnitButton>>& buttons) {
  RowLabel(Row(panel, "UnitsHeading", top, 48), heading, kSmall, Text(), engine::TextAnchor::MiddleLeft, true);
  // The heading takes 48 units and a gap of 8. From a top of 600, two buttons stand at 656 and
  // 780, each 112 high with 12 below, and the result is 904.
  float y = top + 56;
  for (int i = 0; i < count; ++i) {
    engine::RectTransform& row = Row(panel, "AdUnitButton", y, kUnitButtonHeight);
    auto& button = FilledButton(row, {1000, kUnitButtonHeight}, Secondary(), "", kSmall);
    auto& unitButton = row.gameObject().AddComponent<DebugScreenAdUnitButton>();
    // Set here, so the component's Awake finds both references in place and does not search.
    unitButton.button = &button;
    unitButton.title = row.gameObject().GetComponentInChildren<engine::TextLabel>(true);
    // FilledButton makes its label bold; the status text of a unit is set back to normal weight.
    unitButton.title->set_fontStyle(engine::FontStyle::Normal);
    buttons.emplace_back(&unitButton);
    y += kUnitButtonHeight + 12;
  }
  return y;
}

// Half a row wide, on the left or the right, so two calls with the same `top` stand side by side.
engine::Button& ActionButton(engine::Transform& panel, const char* name, const std::string& text, float top, bool left,
                             Color tint) {
  engine::RectTransform& rect = Row(panel, name, top, kActionButtonHeight, left ? 0 : 0.5f, left ? 0.5f : 1);
  return FilledButton(rect, {480, kActionButtonHeight}, tint, text, kSmall);
}

engine::GameObject* BuildDebugScreen(engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("CalmorrenAdsDebugScreen", parent);
  engine::GameObject* panel = look::OverlayPanel(root, kScreenOrder, {1040, 1880}, {0.02f, 0.01f}, {0.98f, 0.99f});
  engine::Transform& p = panel->transform();
  // Added before the controls because their listeners capture this component by reference.
  auto& screen = root->AddComponent<DebugScreen>();

  RowLabel(Row(p, "Title", 28, 80), "Ads debug", kHeading, Text(), engine::TextAnchor::MiddleLeft, true);
  auto& close = engine::GameObject::Create("Close", &p)->AddComponent<engine::RectTransform>();
  close.set_anchorMin({1, 1});
  close.set_anchorMax({1, 1});
  close.set_pivot({1, 1});
  close.set_anchoredPosition({-kMargin, -24});
  close.set_sizeDelta({88, 88});
  close.gameObject().AddComponent<engine::Image>().set_sprite(look::CircleSprite(88, Color::FromHex("#E5E7EB")));
  close.gameObject().AddComponent<engine::Button>().onClick().Listen([&screen] { screen.Close(); });
  look::Label(&close.transform(), "\u2715", 40, Text(), engine::TextAnchor::MiddleCenter, {0, 0}, {1, 1});

  // These labels start empty or with a placeholder; StartAsync and the timers write the real
  // texts.
  screen.packageVersionText = &RowLabel(Row(p, "Version", 120, 40), "", kSmall, Muted());
  screen.currentPlatformText = &RowLabel(Row(p, "Platform", 160, 40), "", kSmall, Muted());
  screen.primaryMediationText = &RowLabel(Row(p, "Mediation", 200, 40), "", kSmall, Muted());
  engine::RectTransform& idfaRow = Row(p, "Idfa", 244, 48);
  idfaRow.gameObject().AddComponent<engine::Image>().set_sprite(
      look::RoundedSprite({960, 48}, Color::FromHex("#E5E7EB")));
  idfaRow.gameObject().AddComponent<engine::Button>().onClick().Listen([&screen] { screen.IdfaButtonPressed(); });
  screen.idfa = &RowLabel(idfaRow, "IDFA: ", kSmall, Text());
  screen.idfaStatus = &RowLabel(Row(p, "IdfaStatus", 296, 40), "IDFA Status: ", kSmall, Muted());
  // Four quarter-width columns make two pairs of caption and value in one line; the row below
  // repeats the pattern.
  RowLabel(Row(p, "OpenLabel", 340, 40, 0, 0.25f), "Open", kSmall, Muted());
  screen.timeCounterText = &RowLabel(Row(p, "Open", 340, 40, 0.25f, 0.5f), "0.0", kSmall, Text());
  RowLabel(Row(p, "NowLabel", 340, 40, 0.5f, 0.75f), "Now", kSmall, Muted());
  screen.timeNowText = &RowLabel(Row(p, "Now", 340, 40, 0.75f, 1), "", kSmall, Text());
  RowLabel(Row(p, "BeforeLabel", 380, 40, 0, 0.25f), "Before show", kSmall, Muted());
  screen.timeCounterBeforeShowText = &RowLabel(Row(p, "Before", 380, 40, 0.25f, 0.5f), "-", kSmall, Text());
  RowLabel(Row(p, "AfterLabel", 380, 40, 0.5f, 0.75f), "After show", kSmall, Muted());
  screen.timeCounterAfterShowText = &RowLabel(Row(p, "After", 380, 40, 0.75f, 1), "-", kSmall, Text());

  screen.interstitialAdPlacements = &PlacementRow(p, "InterstitialPlacement", "Interstitial placement", 432);
  screen.rewardedVideoAdPlacements = &PlacementRow(p, "RewardedPlacement", "Rewarded placement", 512);
  // The count of 2 limits how many ranked units the screen can offer per format, as DebugScreen
  // fills only the buttons it finds in these lists.
  float y = UnitButtons(p, "Interstitial ad units", 600, 2, screen.interstitialAdButtons);
  y = UnitButtons(p, "Rewarded video ad units", y + 8, 2, screen.rewardedAdUnitButtons);

  // With two buttons per format the switches start at 1224, the action buttons at 1572 and 1680,
  // and the message row at 1788. That row ends at 1844, just short of the 1880 given to
  // OverlayPanel, so one more switch row of 68 would not fit.
  y += 8;
  screen.mediationLogsToggle =
      &SwitchRow(p, "MediationLogs", "Mediation debug logs", y, [&screen] { screen.MediationLogs(); });
  screen.fakeAdsEnabledToggle =
      &SwitchRow(p, "FakeAds", "Fake ads", y + kSwitchRow, [&screen] { screen.EnableFakeAds(); });
  screen.fakeAdsAutoLoadToggle = &SwitchRow(p, "FakeAdsAutoLoad", "Fake ads auto-load", y + 2 * kSwitchRow,
                                            [&screen] { screen.EnableFakeAdsAutoLoad(); });
  screen.freqRulesToggle =
      &SwitchRow(p, "RulesBypass", "Bypass interstitial rules", y + 3 * kSwitchRow, [&screen] { screen.SetRules(); });
  screen.metaTestModeToggle =
      &SwitchRow(p, "MetaTestMode", "Meta test mode", y + 4 * kSwitchRow, [&screen] { screen.SetMetaTestMode(); });

  y += 5 * kSwitchRow + 8;
  auto& banner = ActionButton(p, "ToggleBanner", "Show Banner", y, true, Color::FromHex("#22C55E"));
  banner.onClick().Listen([&screen] { screen.ToggleBannerAd(); });
  // The reference is to the label inside the button, since ToggleBannerAd changes only the
  // caption.
  screen.toggleBannerAdsText = banner.gameObject().GetComponentInChildren<engine::TextLabel>(true);
  ActionButton(p, "MediationDebugger", "Mediation debugger", y, false, Secondary()).onClick().Listen([&screen] {
    screen.ShowMediationDebugger();
  });
  const float second = y + kActionButtonHeight + 12;
  auto& loadInterstitial =
      ActionButton(p, "LoadFakeInterstitial", "Load Fake Ad Interstitial", second, true, Secondary());
  loadInterstitial.onClick().Listen([&screen] { screen.LoadOrExpireFakeAdInterstitial(); });
  auto& loadRewarded = ActionButton(p, "LoadFakeRewarded", "Load Fake Ad Rewarded Video", second, false, Secondary());
  loadRewarded.onClick().Listen([&screen] { screen.LoadOrExpireFakeAdRewardedVideo(); });
  // Both buttons get the same component, and comparing addresses picks the field each belongs in.
  // The component's own button and label stay unset here; its Awake finds them on and below the
  // same object.
  for (auto* button : {&loadInterstitial, &loadRewarded}) {
    auto& load = button->gameObject().AddComponent<DebugScreenLoadAdButton>();
    (button == &loadInterstitial ? screen.loadFakeAdInterstitialButton : screen.loadFakeAdRewardedVideoButton) = &load;
  }

  engine::RectTransform& info = Row(p, "InfoText", second + kActionButtonHeight + 12, 56);
  info.gameObject().AddComponent<engine::Image>().set_sprite(look::RoundedSprite({960, 56}, Color::FromHex("#1F2937")));
  RowLabel(info, "", kSmall, Color::White(), engine::TextAnchor::MiddleCenter);
  screen.infoText = info.gameObject().GetComponentInChildren<engine::TextLabel>(true);
  info.gameObject().SetActive(false);
  return root;
}

// Sets no position: ApplyInitialLayout places the button once the launch arguments are known. The
// canvas order lies above the debug screen's, so the button stays on top of an open screen.
engine::GameObject* BuildOverlay(engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create("CalmorrenAdsDebugScreenOverlay", parent);
  look::OverlayCanvas(root, kOverlayOrder);
  auto& rect = engine::GameObject::Create("Button", &root->transform())->AddComponent<engine::RectTransform>();
  rect.set_sizeDelta({kOverlayButton, kOverlayButton});
  auto& image = rect.gameObject().AddComponent<engine::Image>();
  image.set_sprite(look::CircleSprite(kOverlayButton, Color::White()));
  image.set_color(Color::FromHex("#3B82F6E6"));
  look::Label(&rect.transform(), "Ads", kSmall, Color::White(), engine::TextAnchor::MiddleCenter, {0, 0}, {1, 1})
      .set_fontStyle(engine::FontStyle::Bold);
  // Added after the image, which the component looks up on its own object in Awake and needs for
  // the pressed colour.
  rect.gameObject().AddComponent<DebugScreenOverlayDraggableButton>();
  return root;
}

}  // namespace

// Has to run before the templates are looked up, as CreateOverlay logs an error and gives up when
// its template is not registered.
void RegisterAdsDebugPrefabs() {
  engine::PrefabRegistry::Register(DebugScreen::kTemplate, BuildDebugScreen, {"Ads"});
  engine::PrefabRegistry::Register(DebugScreenOverlayBootstrap::kTemplate, BuildOverlay, {"Ads"});
}

}  // namespace ads
