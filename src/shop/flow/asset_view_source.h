/*
 * Adapts an asset source of the concrete view to the view source interface, handing out the same
 * object as a View pointer. The asset scope tells the two getters apart: Singleton for
 * GetInstanceAsync, Transient for CreateInstanceAsync.
 */
#pragma once

#include <memory>

#include "flow/asset_source.h"
#include "shop/api/shop_views.h"

namespace Calmorren::Shop {

// A view source over the prefab of the concrete view `Made`.
template <class View, class Made>
class AssetViewSource final : public IShopViewSource<View> {
 public:
  explicit AssetViewSource(::flow::AssetSource<Made> source) : source_(std::move(source)) {}
  engine::Task<View*> GetInstanceAsync() override { return Cast(source_.GetInstanceAsync(::flow::AssetScope::Singleton)); }
  engine::Task<View*> CreateInstanceAsync() override {
    return Cast(source_.GetInstanceAsync(::flow::AssetScope::Transient));
  }
  void DestroyInstance() override { source_.DestroyInstance(static_cast<engine::Object*>(nullptr)); }

 private:
  // The pointer converts implicitly at co_return, so Made has to derive from View.
  static engine::Task<View*> Cast(engine::Task<Made*> made) { co_return co_await made; }
  ::flow::AssetSource<Made> source_;
};

}  // namespace Calmorren::Shop
