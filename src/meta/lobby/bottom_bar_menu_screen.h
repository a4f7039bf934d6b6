#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/runtime/event.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "ui/sembrolith/button.h"
#include "ui/sembrolith/screen.h"
#include "ui/sembrolith/sequence.h"
#include "ui/sembrolith/toggle.h"

namespace engine {
class Camera;
class Canvas;
class CanvasGroup;
}  // namespace engine

namespace meta {

struct BottomBarMenuTabs {
  static constexpr const char* Shop = "Shop";
  static constexpr const char* Menu = "Menu";
  static constexpr const char* Leaderboard = "Leaderboard";
};

// One tab: its id, label, icon (may be empty) and whether it is not open yet.
struct ToggleWithComingSoonConfig {
  std::string TabId;
  std::string TabText;
  bool IsComingSoon = false;
  std::shared_ptr<engine::Sprite> Icon;
};

// The tabs in order and the one selected when the bar is built.
struct BaseTabConfigs {
  std::string SelectedByDefaultTabId;
  std::vector<ToggleWithComingSoonConfig> Configs;
};
struct BottomBarMenuTabConfigs : BaseTabConfigs {};

// One tab of the bar; a coming-soon tab cannot be selected, only tapped.
class ToggleWithComingSoon final : public engine::ComponentBase<ToggleWithComingSoon> {
 public:
  ToggleWithComingSoon() = default;
  ToggleWithComingSoon(const ToggleWithComingSoon& other)
      : ComponentBase(other),
        toggle(other.toggle),
        iconImage(other.iconImage),
        toggleText(other.toggleText),
        comingSoonButton(other.comingSoonButton),
        tabClickArea(other.tabClickArea),
        comingSoonIconColor(other.comingSoonIconColor) {}

  CalMorren::Sembrolith::UI::Components::Toggle* toggle = nullptr;
  engine::Image* iconImage = nullptr;
  engine::TextLabel* toggleText = nullptr;
  CalMorren::Sembrolith::UI::Components::Button* comingSoonButton = nullptr;
  engine::GameObject* tabClickArea = nullptr;
  engine::Color comingSoonIconColor = engine::Color::White();
  engine::Event<ToggleWithComingSoon&> TabClicked;

  void Init(const ToggleWithComingSoonConfig& config, bool isOn);
  void SetComingSoonState(bool isComingSoon);
  void SetActiveState(bool isActive);
  [[nodiscard]] const std::string& TabId() const { return config_.TabId; }
  [[nodiscard]] bool IsComingSoon() const { return config_.IsComingSoon; }

 protected:
  void OnDestroy() override { subscriptions_.clear(); }
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  ToggleWithComingSoonConfig config_;
  engine::Color defaultIconColor_ = engine::Color::White();
  std::vector<engine::Subscription> subscriptions_;
};

// Keeps the tabs mutually exclusive and reports selections and taps on
// coming-soon tabs.
class ToggleWithComingSoonGroup {
 public:
  ToggleWithComingSoonGroup(std::vector<ToggleWithComingSoon*> tabs, const BaseTabConfigs& configs);
  ~ToggleWithComingSoonGroup() { Dispose(); }
  ToggleWithComingSoonGroup(const ToggleWithComingSoonGroup&) = delete;
  ToggleWithComingSoonGroup& operator=(const ToggleWithComingSoonGroup&) = delete;

  engine::Event<const std::string&> TabSelected;
  engine::Event<const std::string&> ComingSoonTabClicked;

  void OnTabClicked(ToggleWithComingSoon& tab);
  void SelectTab(ToggleWithComingSoon& tab);
  // Styles every tab, the given one on, without raising an event.
  void PlayTabAnimation(ToggleWithComingSoon& tab);
  void Dispose();

 private:
  std::vector<ToggleWithComingSoon*> tabs_;
  ToggleWithComingSoon* currentActiveTabPill_ = nullptr;
  std::vector<engine::Subscription> subscriptions_;
};

// The lobby's tab bar: Shop, Menu and Leaderboard.
class BottomBarMenuScreen final
    : public engine::ComponentBase<BottomBarMenuScreen, CalMorren::Sembrolith::UI::Components::Screen> {
 public:
  BottomBarMenuScreen() = default;
  BottomBarMenuScreen(const BottomBarMenuScreen& other)
      : ComponentBase(other),
        leftSelected(other.leftSelected),
        middleSelected(other.middleSelected),
        rightSelected(other.rightSelected),
        canvas(other.canvas),
        canvasGroup(other.canvasGroup),
        tabs(other.tabs) {}

  CalMorren::Sembrolith::Sequence leftSelected, middleSelected, rightSelected;
  engine::Event<const std::string&> TabSelected;
  engine::Event<const std::string&> ComingSoonTabClicked;
  engine::Canvas* canvas = nullptr;
  engine::CanvasGroup* canvasGroup = nullptr;
  // Shop, Menu, Leaderboard.
  std::vector<ToggleWithComingSoon*> tabs;

  void SetTabs(const BaseTabConfigs& tabConfigs);
  void PlayTabAnimation(const std::string& tabId);
  // Interaction and raycast blocking both follow the value.
  void SetInteractability(bool interactable);
  void SetCamera(engine::Camera* camera);

 protected:
  void OnDestroy() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  std::unique_ptr<ToggleWithComingSoonGroup> tabsGroup_;
  std::vector<engine::Subscription> subscriptions_;
};

inline constexpr std::string_view kBottomBarMenuScreenPrefab = "Meta/BottomBarMenuScreen";

void RegisterBottomBarMenuScreenPrefab();

// The bar's tabs as the lobby shows them: Menu selected, Leaderboard not
// open yet.
BottomBarMenuTabConfigs DefaultBottomBarMenuTabConfigs();

}  // namespace meta
