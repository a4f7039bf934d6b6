#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/component.h"
#include "engine/runtime/object_ref.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text_label.h"

namespace ads {

// A placement chooser of the ads debug screen; the last choice is kept in
// its preference.
class DebugScreenAdPlacementsDropdown final : public engine::ComponentBase<DebugScreenAdPlacementsDropdown> {
 public:
  static constexpr const char* kInterstitialPrefsKey = "KVR_DebugScreen_InterstitialPlacement";
  static constexpr const char* kRewardedVideoPrefsKey = "KVR_DebugScreen_RewardedVideoPlacement";
  static constexpr const char* kAlwaysShowPlacement = "debug_always_show";

  DebugScreenAdPlacementsDropdown() = default;
  DebugScreenAdPlacementsDropdown(const DebugScreenAdPlacementsDropdown& other)
      : ComponentBase(other), dropdown(other.dropdown) {}

  engine::ObjectRef<engine::Dropdown> dropdown;

  // One option per id ("debug_always_show" first when present), the one
  // stored under `prefsKey` selected when it is still offered, else the
  // first; each later choice is stored and saved at once.
  void Init(std::vector<std::string> ids, std::string prefsKey);
  // The text of the selected option; empty without options.
  [[nodiscard]] std::string SelectedPlacement() const;

  void RemapReferences(const engine::CloneMap& map) override { dropdown = map(dropdown); }

 private:
  engine::Subscription changed_;
};

// One ranked unit's button: its title is the unit's status.
class DebugScreenAdUnitButton final : public engine::ComponentBase<DebugScreenAdUnitButton> {
 public:
  DebugScreenAdUnitButton() = default;
  DebugScreenAdUnitButton(const DebugScreenAdUnitButton& other)
      : ComponentBase(other), button(other.button), title(other.title) {}

  engine::ObjectRef<engine::Button> button;
  engine::ObjectRef<engine::TextLabel> title;

  // Activates the button with `text`, `onClick` its only click listener.
  void Show(std::string text, std::function<void()> onClick);
  void Hide();

  // The button on its own object and the first label below, unless set.
  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;
};

// A button that loads or expires a fake ad.
class DebugScreenLoadAdButton final : public engine::ComponentBase<DebugScreenLoadAdButton> {
 public:
  DebugScreenLoadAdButton() = default;
  DebugScreenLoadAdButton(const DebugScreenLoadAdButton& other)
      : ComponentBase(other), button(other.button), label(other.label), enabledColor_(other.enabledColor_) {}

  engine::ObjectRef<engine::Button> button;
  engine::ObjectRef<engine::TextLabel> label;

  // Greys the button out while it cannot be pressed.
  void SetInteractable(bool interactable);
  void SetText(std::string text);

  // Also takes the image's colour as the enabled one.
  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::Color enabledColor_ = engine::Color::White();
};

}  // namespace ads
