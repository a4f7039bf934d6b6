#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/runtime/game_object.h"
#include "engine/runtime/transform.h"

namespace Game::Shop {

// The views a card makes for one kind of line, kept across its fills: a
// fill takes them again in order and makes only those it lacks; those it
// leaves over are hidden. A rebuilt shop so fills its cards without making
// or destroying anything.
template <class View>
class KeptViews {
 public:
  using Builder = std::function<View*(engine::Transform& parent)>;

  // Starts a fill: every kept view is free again.
  void Begin() { used_ = 0; }
  // The next free view shown, else a new one made under `parent`; null when
  // `build` makes none. `shown` is the object that shows or hides the view
  // (the view's own, or one it sits in).
  View* Next(const Builder& build, engine::Transform& parent,
             const std::function<engine::GameObject&(View&)>& shown = Own) {
    if (used_ < views_.size()) {
      Kept& kept = views_[used_++];
      kept.object->SetActive(true);
      return kept.view;
    }
    View* view = build ? build(parent) : nullptr;
    if (view == nullptr) return nullptr;
    views_.push_back({view, &shown(*view)});
    ++used_;
    return view;
  }
  // Ends a fill: the views it did not take are hidden.
  void End() {
    for (std::size_t i = used_; i < views_.size(); ++i) views_[i].object->SetActive(false);
  }
  [[nodiscard]] std::size_t Shown() const { return used_; }

 private:
  static engine::GameObject& Own(View& view) { return view.gameObject(); }
  struct Kept {
    View* view;
    engine::GameObject* object;
  };
  std::vector<Kept> views_;
  std::size_t used_ = 0;
};

}  // namespace Game::Shop
