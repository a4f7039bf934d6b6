/*
 * Wraps the plain dropdown, button and label widgets that the debug screen drives. The screen
 * calls Init once to fill a chooser and SelectedPlacement at each show, and calls the buttons'
 * setters again at each refresh, so those setters must bear repetition. Widgets left unset are
 * looked up in Awake where possible and otherwise skipped.
 */
#include "ads/debug/debug_screen_controls.h"

#include <algorithm>

#include "engine/prefs/player_prefs.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/image.h"

namespace ads {

void DebugScreenAdPlacementsDropdown::Init(std::vector<std::string> ids, std::string prefsKey) {
  if (!dropdown) return;
  // Moves that id to the front and keeps the order of the rest: a, b, debug_always_show, c becomes
  // debug_always_show, a, b, c.
  if (const auto always = std::ranges::find(ids, kAlwaysShowPlacement); always != ids.end())
    std::rotate(ids.begin(), always, always + 1);
  dropdown->ClearOptions();
  dropdown->AddOptions(ids);
  const std::string stored = engine::PlayerPrefs::GetString(prefsKey);
  const auto found = stored.empty() ? ids.end() : std::ranges::find(ids, stored);
  dropdown->SetValueWithoutNotify(found == ids.end() ? 0 : static_cast<int>(found - ids.begin()));
  dropdown->RefreshShownValue();
  // Subscribed only after the stored choice is selected, so restoring it writes nothing back.
  changed_ = dropdown->onValueChanged().Subscribe([this, key = std::move(prefsKey)](int) {
    engine::PlayerPrefs::SetString(key, SelectedPlacement());
    engine::PlayerPrefs::Save();
  });
}

std::string DebugScreenAdPlacementsDropdown::SelectedPlacement() const {
  if (!dropdown) return {};
  const auto& options = dropdown->options();
  const int index = dropdown->value();
  return index >= 0 && index < static_cast<int>(options.size()) ? options[index] : std::string();
}

void DebugScreenAdUnitButton::Awake() {
  if (!button) button = GetComponent<engine::Button>();
  if (!title) title = gameObject().GetComponentInChildren<engine::TextLabel>(true);
}

void DebugScreenAdUnitButton::Show(std::string text, std::function<void()> onClick) {
  gameObject().SetActive(true);
  if (title) title->set_text(std::move(text));
  if (!button) return;
  // Show runs again at each refresh; without clearing, handlers would pile up and one press would
  // start several shows.
  button->onClick().Clear();
  button->onClick().Listen(std::move(onClick));
}

void DebugScreenAdUnitButton::Hide() { gameObject().SetActive(false); }

void DebugScreenAdUnitButton::RemapReferences(const engine::CloneMap& map) {
  button = map(button);
  title = map(title);
}

void DebugScreenLoadAdButton::Awake() {
  if (!button) button = GetComponent<engine::Button>();
  if (!label) label = gameObject().GetComponentInChildren<engine::TextLabel>(true);
  // Has to happen before SetInteractable first greys the image, or grey would be remembered as the
  // enabled colour.
  if (const auto* image = GetComponent<engine::Image>()) enabledColor_ = image->color();
}

void DebugScreenLoadAdButton::SetInteractable(bool interactable) {
  if (button) button->set_interactable(interactable);
  if (auto* image = GetComponent<engine::Image>())
    image->set_color(interactable ? enabledColor_ : engine::Color::FromHex("#9CA3AF"));
}

void DebugScreenLoadAdButton::SetText(std::string text) {
  if (label) label->set_text(std::move(text));
}

void DebugScreenLoadAdButton::RemapReferences(const engine::CloneMap& map) {
  button = map(button);
  label = map(label);
}

}  // namespace ads
