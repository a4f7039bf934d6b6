/*
 * Keeps a list of the toggles that are on from their events and, on each event or limit change,
 * switches at most one off and one on to get back within the limits. A correction fires events as
 * well, so it re-enters through OnToggled and a nested Refresh, which deals with any excess that
 * is left. Initialize has to run first, since it fills toggles_ and makes the subscriptions.
 */
#include "ui/sembrolith/toggle_group.h"

#include <algorithm>

#include "engine/runtime/game_object.h"
#include "ui/sembrolith/sembrolith_log.h"
#include "ui/sembrolith/visual_component.h"

namespace CalMorren::Sembrolith::UI::Components {

// Takes the settings alone, so a copy has no toggles or subscriptions until its own Initialize.
ToggleGroup::ToggleGroup(const ToggleGroup& other)
    : ComponentBase(other),
      animateCorrection(other.animateCorrection),
      correctionMode(other.correctionMode),
      minGroupSize_(other.minGroupSize_),
      maxGroupSize_(other.maxGroupSize_) {}

void ToggleGroup::SetMinGroupSize(int value) {
  minGroupSize_ = std::max(0, value);
  Refresh();
}

void ToggleGroup::SetMaxGroupSize(int value) {
  maxGroupSize_ = std::max(1, value);
  Refresh();
}

void ToggleGroup::Initialize() {
  activeToggles_.clear();
  activeToggles_.reserve(static_cast<std::size_t>(maxGroupSize_) + 1);
  toggles_ = gameObject().GetComponentsInChildren<IToggleable>(/*include_inactive=*/true);
  toggled_.clear();
  for (IToggleable* toggle : toggles_)
    toggled_.push_back(
        toggle->Toggled().Subscribe([this](IToggleable& source, bool isOn) { OnToggled(source, isOn); }));
  collected_ = true;
  if (toggles_.empty()) Logger::LogWarning("Toggle Group " + gameObject().name() + " has no child Toggles.", *this);
}

void ToggleGroup::OnToggled(IToggleable& toggle, bool isOn) {
  const auto active = std::ranges::find(activeToggles_, &toggle);
  // A toggle switched on again while on is counted once.
  if (isOn && active == activeToggles_.end()) activeToggles_.push_back(&toggle);
  if (!isOn && active != activeToggles_.end()) activeToggles_.erase(active);
  // Recorded for on and off alike, so a refill in Refresh starts at the toggle just switched off:
  // with a minimum of 1, a lone radio button clicked off goes back on.
  if (const auto found = std::ranges::find(toggles_, &toggle); found != toggles_.end())
    lastToggledIndex_ = static_cast<int>(found - toggles_.begin());
  Refresh();
}

void ToggleGroup::Correct(IToggleable& toggle, bool value, bool instant, bool interrupt) {
  toggle.SetToggle(value, instant, interrupt, /*fireEvents=*/true);
  // Tick at once so the correction's events (and the nested refresh) come now.
  if (auto* component = dynamic_cast<VisualComponent*>(&toggle); component && component->VisualObject())
    component->VisualObject()->Tick(0);
}

void ToggleGroup::Refresh() {
  const bool settled = IsInitialized();
  const bool instant = !settled;
  const bool interrupt = settled && !animateCorrection;
  const auto count = static_cast<int>(activeToggles_.size());
  if (count > maxGroupSize_) {
    // The newest toggle is last, so MostRecent drops the one before it: with a maximum of 3 and 4
    // on, index 2 goes. The maximum is at least 1, so count - 2 is never negative here.
    const std::size_t index = correctionMode == CorrectionMode::MostRecent ? static_cast<std::size_t>(count - 2) : 0;
    Correct(*activeToggles_[index], false, instant, interrupt);
  }
  // The size is read again because the correction above may already have changed the list.
  if (static_cast<int>(activeToggles_.size()) < minGroupSize_ && !toggles_.empty()) {
    for (int step = 0; step < ToggleCount(); ++step) {
      IToggleable& toggle = *toggles_[static_cast<std::size_t>((lastToggledIndex_ + step) % ToggleCount())];
      if (toggle.IsOn()) continue;
      Correct(toggle, true, instant, interrupt);
      break;
    }
  }
  ++refreshCount_;
}

}  // namespace CalMorren::Sembrolith::UI::Components
