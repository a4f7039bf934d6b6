#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "engine/runtime/component.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/object_ref.h"
#include "shop/api/shop_views.h"

namespace Game::Shop {

// Hands back views that were put aside before making new ones, so a shop
// rebuilt after every purchase reuses its sections and cards instead of
// building them again. Put-aside views stay as they are until HideSpare
// (at the frame's end, so that a rebuild within the frame neither hides
// nor shows what it takes again); whoever adds a view shows it. One
// destroyed meanwhile is skipped.
template <class View>
class PooledViewSource final : public Calmorren::Shop::IShopViewSource<View> {
 public:
  explicit PooledViewSource(std::shared_ptr<Calmorren::Shop::IShopViewSource<View>> source)
      : source_(std::move(source)) {}

  engine::Task<View*> GetInstanceAsync() override { return source_->GetInstanceAsync(); }
  engine::Task<View*> CreateInstanceAsync() override {
    // In the order put aside: a rebuild meets its views as the last one did.
    DropDestroyed();
    if (spare_.empty()) return source_->CreateInstanceAsync();
    engine::Component* kept = spare_.front().get();
    spare_.pop_front();
    return engine::Task<View*>::FromResult(dynamic_cast<View*>(kept));
  }
  void DestroyInstance() override { source_->DestroyInstance(); }
  [[nodiscard]] bool HasKeptView() const override {
    return std::ranges::any_of(spare_, [](const auto& kept) { return kept.get() != nullptr; });
  }

  // Keeps `views` (scene components) for the next CreateInstanceAsync
  // calls, in their order and ahead of views put aside before: a rebuild
  // after a smaller one meets the views of the last build first.
  void PutAside(const std::vector<View*>& views) {
    std::deque<engine::ObjectRef<engine::Component>> kept;
    for (View* view : views)
      if (auto* component = dynamic_cast<engine::Component*>(view)) kept.emplace_back(component);
    spare_.insert(spare_.begin(), kept.begin(), kept.end());
  }
  // Hides the views put aside that no build has taken again.
  void HideSpare() {
    for (const auto& kept : spare_)
      if (engine::Component* component = kept.get()) component->gameObject().SetActive(false);
  }
  [[nodiscard]] std::size_t SpareCount() const { return spare_.size(); }

 private:
  void DropDestroyed() {
    while (!spare_.empty() && spare_.front().get() == nullptr) spare_.pop_front();
  }

  std::shared_ptr<Calmorren::Shop::IShopViewSource<View>> source_;
  std::deque<engine::ObjectRef<engine::Component>> spare_;
};

}  // namespace Game::Shop
