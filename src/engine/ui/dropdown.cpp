/*
 * Keeps the chosen index within the option list and the caption in step with it. Select passes a
 * player's pick to set_value, the one path that raises the event; the other changes only refresh
 * the caption.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

namespace engine {

int Dropdown::Constrain(int index) const {
  // With three options, 7 becomes 2 and -1 becomes 0. The empty case is split off because clamp
  // needs its low bound not above its high one.
  return options_.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::set_value(int index) {
  const int constrained = Constrain(index);
  if (constrained == value_) return;
  value_ = constrained;
  RefreshShownValue();
  // Raised last, so listeners find the new value and caption in place.
  on_value_changed_.Raise(value_);
}

void Dropdown::SetValueWithoutNotify(int index) {
  value_ = Constrain(index);
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  if (!captionText) return;
  captionText->set_text(options_.empty() ? std::string() : options_[static_cast<std::size_t>(value_)]);
}

void Dropdown::Select(int index) {
  if (IsInteractable()) set_value(index);
}

}  // namespace engine
