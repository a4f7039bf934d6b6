#pragma once

#include <memory>

#include "engine/async/task.h"
#include "engine/runtime/event.h"
#include "flow/api/i_visually_sortable.h"

// The shop's screens as the shop flow knows them.
namespace Calmorren::Shop {

class IShopView : public flow::IVisuallySortable {
 public:
  virtual engine::Event<>& ClickedClose() = 0;
  virtual engine::Task<> OpenAsync() = 0;
  // Tolerates a view that is already closed.
  virtual engine::Task<> CloseAsync() = 0;
  virtual void SetInteractive(bool value) = 0;
};

class IShopOverlayView : public flow::IVisuallySortable {
 public:
  virtual engine::Event<>& Clicked() = 0;
  virtual engine::Task<> OpenAsync() = 0;
  virtual engine::Task<> CloseAsync() = 0;
  virtual void SetInteractive(bool value) = 0;
  // Directly behind `other`.
  virtual void SortBehind(const flow::IVisuallySortable& other) = 0;
};

class IShopPurchaseView : public flow::IVisuallySortable {};

class IShopStatusView : public flow::IVisuallySortable {};

// Makes and releases one kind of view; one kept instance per source.
template <class View>
class IShopViewSource {
 public:
  virtual ~IShopViewSource() = default;
  virtual engine::Task<View*> GetInstanceAsync() = 0;
  virtual void DestroyInstance() = 0;
};

struct ShopViewSources {
  std::shared_ptr<IShopViewSource<IShopView>> ShopViewSource;
  std::shared_ptr<IShopViewSource<IShopPurchaseView>> PurchaseViewSource;
  std::shared_ptr<IShopViewSource<IShopStatusView>> StatusViewSource;
  std::shared_ptr<IShopViewSource<IShopOverlayView>> OverlayViewSource;
};

}  // namespace Calmorren::Shop
