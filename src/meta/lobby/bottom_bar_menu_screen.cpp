/*
 * Builds the bottom bar prefab and runs its tab selection. A tap goes from a tab's toggle or its
 * coming-soon button through TabClicked to the group, which either reports a coming-soon tab or
 * marks the tab as current and raises TabSelected; the screen passes both events on and slides the
 * indicator. A selection can also be shown from outside through PlayTabAnimation, which raises no
 * selection event itself. Cells, default configurations and indicator positions are matched by
 * their index in kTabIds.
 */
#include "meta/lobby/bottom_bar_menu_screen.h"

#include <array>

#include "engine/assets/prefab.h"
#include "engine/render/shape_painter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "meta/widgets/lobby_parts.h"
#include "ui/helpers/prefab_building.h"
#include "ui/sembrolith/visual_object.h"

namespace meta {
namespace {

using CalMorren::Sembrolith::EaseType;
using CalMorren::Sembrolith::Group;
using CalMorren::Sembrolith::State;
using CalMorren::Sembrolith::VisualObject;
using CalMorren::Sembrolith::UI::IClickable;
using CalMorren::Sembrolith::UI::IToggleable;
using engine::Color;
using engine::Vector2;
namespace parts = widgets::parts;

constexpr float kIcon = 88;
// Left to right on the bar: index 0 means the left cell and leftSelected. The indicator's starting
// place in the middle relies on Menu, the tab selected by default, standing second.
constexpr std::array<const char*, 3> kTabIds{BottomBarMenuTabs::Shop, BottomBarMenuTabs::Menu,
                                             BottomBarMenuTabs::Leaderboard};

std::shared_ptr<engine::Sprite> Icon(std::string_view id, const widgets::LobbyStyle& s) {
  // The key carries what decides the pixels: the tab id, the size and the two coin colours. A new
  // colour used in the painting below belongs in the key too, or sprites of different looks would
  // share one key.
  const engine::PaintedSpriteKey key = engine::PaintedSpriteKey("lobby.tab-icon." + std::string(id),
                                                                static_cast<int>(kIcon), static_cast<int>(kIcon))
                                           .With(s.coin)
                                           .With(s.coinRim);
  return ui::helpers::PaintedSprite(key, [&](engine::Texture2D& t) {
    using namespace engine::shape_painter;
    // Shapes painted white take on the image's colour, so SetComingSoonState can tint an icon
    // without repainting it.
    const Color white = Color::White();
    if (id == BottomBarMenuTabs::Shop) {
      // A bag of coins: a rounded sack with a tied neck and a coin.
      RoundedRect(t, {10, 6, 68, 56}, 24, white);
      RoundedRect(t, {30, 58, 28, 14}, 6, white);
      Circle(t, {44, 34}, 13, s.coin, 3, s.coinRim);
    } else if (id == BottomBarMenuTabs::Menu) {
      // A house: a body, a roof of stacked bars and a door.
      RoundedRect(t, {16, 6, 56, 44}, 6, white);
      // Each bar is 14 narrower than the one below and starts 7 further right, which keeps the
      // roof centred on x = 44: the lowest spans 8 to 80, the top one 36 to 52. A rise of 6
      // against a height of 10 makes them overlap, so no gaps show.
      for (int i = 0; i < 5; ++i) RoundedRect(t, {8.0f + i * 7, 48.0f + i * 6, 72.0f - i * 14, 10}, 4, white);
      RoundedRect(t, {36, 6, 16, 24}, 4, Color{0, 0, 0, 0.35f});
    } else {
      // A podium of three bars.
      RoundedRect(t, {6, 6, 24, 40}, 5, white);
      RoundedRect(t, {32, 6, 24, 66}, 5, white);
      RoundedRect(t, {58, 6, 24, 28}, 5, white);
    }
  });
}

ToggleWithComingSoon& BuildTab(engine::Transform& row, int index, const widgets::LobbyStyle& s) {
  // The anchors give each cell a third of the row whatever its width: index 1 runs from 1/3 to
  // 2/3.
  engine::RectTransform& cell =
      parts::Stretched(kTabIds[static_cast<std::size_t>(index)], row, {index / 3.0f, 0}, {(index + 1) / 3.0f, 1});
  // Icon and caption sit in their own child so that the on and off states can scale them while the
  // cell, its click area and the badge keep their size.
  engine::RectTransform& content = parts::Stretched("Content", cell);
  engine::RectTransform& iconRect = parts::Placed("Icon", content, {0.5f, 0.5f}, {kIcon, kIcon}, {0, 24});
  auto& icon = parts::Paint(iconRect, nullptr);
  engine::RectTransform& textRect = parts::Stretched("Text", content, {0, 0}, {1, 0}, {0, 18}, {0, 66});
  auto& text = parts::Text(textRect, "", s.smallSize, s.onDarkText);

  // The selected tab stands larger and fully lit.
  std::vector<Group> groups;
  // The paths start at the cell, which owns the visual object, so renaming Content or Text means
  // changing them here. The ids "on" and "off" are the ones the toggle's two sequences head for.
  groups.emplace_back(false, std::vector<State>{parts::Hold("on", {{"Content:localScale.x", 1.1f},
                                                                   {"Content:localScale.y", 1.1f},
                                                                   {"Content/Text:color.a", 1}}),
                                                parts::Hold("off", {{"Content:localScale.x", 0.9f},
                                                                    {"Content:localScale.y", 0.9f},
                                                                    {"Content/Text:color.a", 0.6f}})});
  cell.gameObject().AddComponent<VisualObject>(std::move(groups));
  auto& toggle = cell.gameObject().AddComponent<CalMorren::Sembrolith::UI::Components::Toggle>();
  toggle.on = parts::Towards("on", s.pressSeconds * 2, EaseType::EaseOutBack);
  toggle.off = parts::Towards("off", s.pressSeconds * 2, EaseType::EaseOutQuad);
  cell.gameObject().AddComponent<engine::Image>().set_color(Color::Clear());

  engine::RectTransform& clickArea = parts::Stretched("ClickArea", cell);
  // Over a coming-soon tab: takes its taps and wears a "Soon" badge.
  auto& soon = parts::MakeButton("ComingSoon", cell,
                                 {{kIcon * 1.6f, 44}, s.secondary, s.secondaryEdge, "Soon", s.smallSize * 0.8f}, s);
  auto& soonRect = static_cast<engine::RectTransform&>(soon.gameObject().transform());
  soonRect.set_anchorMin({0.5f, 1});
  soonRect.set_anchorMax({0.5f, 1});
  soonRect.set_anchoredPosition({0, -30});
  // As a child of the badge it is switched on and off together with it when SetComingSoonState
  // changes the button's object.
  engine::RectTransform& cover =
      parts::Stretched("Cover", soon.gameObject().transform(), {0, 0}, {1, 1}, {-200, -140}, {200, 30});
  cover.gameObject().AddComponent<engine::Image>().set_color(Color::Clear());

  auto& tab = cell.gameObject().AddComponent<ToggleWithComingSoon>();
  tab.toggle = &toggle;
  tab.iconImage = &icon;
  tab.toggleText = &text;
  tab.comingSoonButton = &soon;
  tab.tabClickArea = &clickArea.gameObject();
  tab.comingSoonIconColor = s.comingSoon;
  return tab;
}

engine::GameObject* BuildBottomBar(engine::Transform* parent) {
  // Loaded before anything is created, so a missing style returns null and leaves no half-built
  // bar behind.
  const auto style = widgets::LobbyStyle::Load();
  if (!style) return nullptr;
  const widgets::LobbyStyle& s = *style;
  engine::GameObject* root = parts::ScreenRoot("BottomBarMenuScreen", parent);
  engine::RectTransform& bar =
      parts::Stretched("Bar", root->transform(), {0, 0}, {1, 0}, {0, 0}, {0, s.bottomBarHeight});
  parts::Paint(bar, parts::Rounded({1080, s.bottomBarHeight}, s.cornerRadius * 2, Color::White()), s.pill);
  const float third = 1080.0f / 3;
  // Starts centred on the middle tab: a third is 360, so x is 540 from the bar's left edge.
  engine::RectTransform& indicator =
      parts::Placed("Indicator", bar, {0, 0.5f}, {third - 2 * s.gap, s.bottomBarHeight - 2 * s.gap}, {third * 1.5f, 0});
  parts::Paint(indicator,
               parts::Rounded({third - 2 * s.gap, s.bottomBarHeight - 2 * s.gap}, s.cornerRadius, Color::White()),
               Color{1, 1, 1, 0.14f});

  auto& screen = root->AddComponent<BottomBarMenuScreen>();
  for (int i = 0; i < 3; ++i) {
    ToggleWithComingSoon& tab = BuildTab(bar, i, s);
    // Pushed in index order, because the group pairs tabs with configurations by position and
    // PlayTabAnimation picks them the same way.
    screen.tabs.push_back(&tab);
    parts::Adopt(screen, *tab.toggle);
    parts::Adopt(screen, *tab.comingSoonButton);
  }
  screen.canvas = root->GetComponent<engine::Canvas>();
  // Over the lobby and its overlays' backgrounds.
  screen.canvas->set_sortingOrder(10);
  screen.canvasGroup = root->GetComponent<engine::CanvasGroup>();
  const auto slideTo = [&](const char* id, float x) {
    return parts::Hold(id, {{"Bar/Indicator:anchoredPosition.x", x}});
  };
  // The indicator slides under the selected tab.
  std::vector<Group> slide;
  // The three centres lie at 180, 540 and 900. "middle" agrees with where the indicator was placed
  // above, and the ids must match the Towards sequences below.
  slide.emplace_back(false, std::vector<State>{slideTo("middle", third * 1.5f), slideTo("left", third * 0.5f),
                                               slideTo("right", third * 2.5f)});
  parts::FadingScreen(*root, screen, s, 1, std::move(slide));
  screen.leftSelected = parts::Towards("left", s.openSeconds, EaseType::EaseOutBack);
  screen.middleSelected = parts::Towards("middle", s.openSeconds, EaseType::EaseOutBack);
  screen.rightSelected = parts::Towards("right", s.openSeconds, EaseType::EaseOutBack);
  return root;
}

}  // namespace

// Applies a configuration to the tab. The order matters: defaultIconColor_ has to be filled before
// SetComingSoonState uses it, and the taps are subscribed after the initial state is set, so a
// first Init does not pass that change on as a click.
void ToggleWithComingSoon::Init(const ToggleWithComingSoonConfig& config, bool isOn) {
  config_ = config;
  if (iconImage != nullptr) {
    defaultIconColor_ = iconImage->color();
    if (config.Icon) iconImage->set_sprite(config.Icon);
  }
  if (toggleText != nullptr) toggleText->set_text(config.TabText);
  SetComingSoonState(config.IsComingSoon);
  SetActiveState(isOn);
  subscriptions_.clear();
  // The toggle and the coming-soon button raise the same TabClicked; the group tells the two cases
  // apart by asking the tab, not by which control was hit.
  if (toggle != nullptr)
    subscriptions_.push_back(toggle->Toggled().Subscribe([this](IToggleable&, bool) { TabClicked.Raise(*this); }));
  if (comingSoonButton != nullptr)
    subscriptions_.push_back(comingSoonButton->Clicked().Subscribe([this](IClickable&) { TabClicked.Raise(*this); }));
}

void ToggleWithComingSoon::SetComingSoonState(bool isComingSoon) {
  // The toggle and the coming-soon button trade places: exactly one of them is meant to take the
  // taps, depending on the flag.
  if (toggle != nullptr) toggle->SetInteractive(!isComingSoon, false);
  if (comingSoonButton != nullptr) comingSoonButton->gameObject().SetActive(isComingSoon);
  if (iconImage != nullptr) iconImage->set_color(isComingSoon ? comingSoonIconColor : defaultIconColor_);
}

void ToggleWithComingSoon::SetActiveState(bool isActive) {
  // A tab not yet initialised by its screen shows its state when it is.
  if (toggle != nullptr && toggle->IsInitialized()) toggle->SetToggle(isActive, false, true, false);
  // The click area is on just while the tab is not the selected one, and this holds even if the
  // toggle is not initialised yet.
  if (tabClickArea != nullptr) tabClickArea->SetActive(!isActive);
}

void ToggleWithComingSoon::RemapReferences(const engine::CloneMap& map) {
  toggle = map(toggle);
  iconImage = map(iconImage);
  toggleText = map(toggleText);
  comingSoonButton = map(comingSoonButton);
  tabClickArea = map(tabClickArea);
}

// Pairs configurations with tabs by position and stops at the shorter list, so a surplus tab gets
// neither a configuration nor a click handler. The default tab is shown as selected without
// TabSelected being raised.
ToggleWithComingSoonGroup::ToggleWithComingSoonGroup(std::vector<ToggleWithComingSoon*> tabs,
                                                     const BaseTabConfigs& configs)
    : tabs_(std::move(tabs)) {
  for (std::size_t i = 0; i < configs.Configs.size() && i < tabs_.size(); ++i) {
    const ToggleWithComingSoonConfig& config = configs.Configs[i];
    tabs_[i]->Init(config, config.TabId == configs.SelectedByDefaultTabId);
    subscriptions_.push_back(tabs_[i]->TabClicked.Subscribe([this](ToggleWithComingSoon& tab) { OnTabClicked(tab); }));
  }
}

// A coming-soon tab is reported and leaves the current selection untouched. A tap on the tab that
// is already current does nothing, so its trigger is not fired again.
void ToggleWithComingSoonGroup::OnTabClicked(ToggleWithComingSoon& tab) {
  if (tab.IsComingSoon()) {
    ComingSoonTabClicked.Raise(tab.TabId());
    return;
  }
  if (&tab != currentActiveTabPill_) SelectTab(tab);
}

void ToggleWithComingSoonGroup::SelectTab(ToggleWithComingSoon& tab) {
  // Comes before the event, so listeners already find the new tab marked as current.
  PlayTabAnimation(tab);
  TabSelected.Raise(tab.TabId());
}

void ToggleWithComingSoonGroup::PlayTabAnimation(ToggleWithComingSoon& tab) {
  // Passes over every tab, not just the old and the new one, so exactly the given tab ends up
  // active whatever was shown before.
  for (ToggleWithComingSoon* each : tabs_) each->SetActiveState(each == &tab);
  currentActiveTabPill_ = &tab;
}

void ToggleWithComingSoonGroup::Dispose() {
  currentActiveTabPill_ = nullptr;
  subscriptions_.clear();
}

void BottomBarMenuScreen::SetTabs(const BaseTabConfigs& tabConfigs) {
  // The handlers on the previous group go before the group itself is replaced.
  subscriptions_.clear();
  tabsGroup_ = std::make_unique<ToggleWithComingSoonGroup>(tabs, tabConfigs);
  // Outside listeners hear of the selection before the indicator starts to slide. For a tap on
  // Shop the group has already switched the toggles; PlayTabAnimation then plays leftSelected and
  // sets the same toggles again. This does not loop, because the group's PlayTabAnimation does not
  // raise TabSelected.
  subscriptions_.push_back(tabsGroup_->TabSelected.Subscribe([this](const std::string& id) {
    TabSelected.Raise(id);
    PlayTabAnimation(id);
  }));
  subscriptions_.push_back(
      tabsGroup_->ComingSoonTabClicked.Subscribe([this](const std::string& id) { ComingSoonTabClicked.Raise(id); }));
}

// Shows a tab as selected without raising TabSelected, so a caller can follow a state change
// without firing the tab's trigger again. An id that is not in kTabIds changes nothing.
void BottomBarMenuScreen::PlayTabAnimation(const std::string& tabId) {
  CalMorren::Sembrolith::Sequence* sequences[] = {&leftSelected, &middleSelected, &rightSelected};
  for (std::size_t i = 0; i < kTabIds.size(); ++i) {
    if (tabId != kTabIds[i]) continue;
    // The slide is skipped until the visual object is initialised, but the toggles below are still
    // updated. The group exists only once SetTabs has run, hence the second check.
    if (CalMorren::Sembrolith::VisualObject* visual = VisualObject(); visual != nullptr && visual->IsInitialized())
      sequences[i]->Play(visual, false, true, true);
    if (tabsGroup_ && i < tabs.size()) tabsGroup_->PlayTabAnimation(*tabs[i]);
    return;
  }
}

void BottomBarMenuScreen::SetInteractability(bool interactable) {
  if (canvasGroup == nullptr) return;
  // Both flags move together: the first governs whether the controls respond, the second whether
  // the bar catches touches at all.
  canvasGroup->set_interactable(interactable);
  canvasGroup->set_blocksRaycasts(interactable);
}

void BottomBarMenuScreen::SetCamera(engine::Camera* camera) {
  if (canvas != nullptr) canvas->set_worldCamera(camera);
}

void BottomBarMenuScreen::OnDestroy() {
  subscriptions_.clear();
  // Dropping the group's subscriptions here ends its tab callbacks, which capture the group,
  // without waiting for the group to be destroyed.
  if (tabsGroup_) tabsGroup_->Dispose();
}

void BottomBarMenuScreen::RemapReferences(const engine::CloneMap& map) {
  // The base class remaps its own references first. The pointers below were copied from the source
  // screen and must be mapped to the clone's objects, or the clone would drive the source's canvas
  // and tabs.
  Screen::RemapReferences(map);
  canvas = map(canvas);
  canvasGroup = map(canvasGroup);
  for (auto*& tab : tabs) tab = map(tab);
}

void RegisterBottomBarMenuScreenPrefab() {
  engine::PrefabRegistry::Register(std::string(kBottomBarMenuScreenPrefab), BuildBottomBar, {"Meta"});
}

// Makes one configuration for each entry of kTabIds, in the same order. The id doubles as the
// caption, and Leaderboard alone is marked as coming soon. Without a style the icons stay null and
// Init keeps whatever sprite the image has.
BottomBarMenuTabConfigs DefaultBottomBarMenuTabConfigs() {
  BottomBarMenuTabConfigs configs;
  configs.SelectedByDefaultTabId = BottomBarMenuTabs::Menu;
  const auto style = widgets::LobbyStyle::Load();
  // Wrapping one side of the comparison in a string_view compares the characters; two plain char
  // pointers would be compared by address.
  for (const char* id : kTabIds)
    configs.Configs.push_back(
        {id, id, id == std::string_view(BottomBarMenuTabs::Leaderboard), style ? Icon(id, *style) : nullptr});
  return configs;
}

}  // namespace meta
