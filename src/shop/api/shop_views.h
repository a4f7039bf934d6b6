#pragma once

#include <memory>
#include <string>

#include "engine/async/task.h"
#include "engine/runtime/event.h"
#include "flow/api/i_visually_sortable.h"
#include "foundation/lifecycle/tickable_service.h"
#include "liveops/api/shop_catalog.h"
#include "shop/api/shop_item_view_data.h"

// The shop's screens as the shop flow knows them. A tap on any card raises
// the shop view's ClickedItem (sections and the screen forward their
// children's taps); the awaitables complete when the view has reached the
// state, DisplayErrorMessage once the message has been dismissed.
namespace Calmorren::Shop {

// Makes one kind of view: a shared instance kept until it is destroyed, or
// a fresh one per call (which goes with the object it is added to).
template <class View>
class IShopViewSource {
 public:
  virtual ~IShopViewSource() = default;
  virtual engine::Task<View*> GetInstanceAsync() = 0;
  virtual engine::Task<View*> CreateInstanceAsync() = 0;
  // Destroys the shared instance, when there is one.
  virtual void DestroyInstance() = 0;
  // Whether the next CreateInstanceAsync hands back a view kept from an
  // earlier build, which costs next to nothing to fill again.
  [[nodiscard]] virtual bool HasKeptView() const { return false; }
};

class IShopItemView {
 public:
  virtual ~IShopItemView() = default;
  virtual engine::Event<const LiveOps::ShopItem&>& ClickedItem() = 0;
  // Once per card; the card counts its cooldown down on `tickableService`.
  virtual void Populate(const ShopItemViewData& data, Tickable::ITickableService& tickableService) = 0;
};

class IShopSectionView {
 public:
  virtual ~IShopSectionView() = default;
  virtual engine::Event<const LiveOps::ShopItem&>& ClickedItem() = 0;
  virtual IShopViewSource<IShopItemView>& ItemViewSource() = 0;
  // The section's name is its translation key.
  virtual void Populate(const std::string& sectionNameKey) = 0;
  virtual void AddItem(IShopItemView& itemView) = 0;
};

class IShopView : public flow::IVisuallySortable {
 public:
  virtual engine::Event<const LiveOps::ShopItem&>& ClickedItem() = 0;
  virtual engine::Event<>& ClickedClose() = 0;
  virtual IShopViewSource<IShopSectionView>& SectionViewSource() = 0;
  virtual void AddSection(IShopSectionView& sectionView) = 0;
  // Removes and destroys every section added so far.
  virtual void ClearSections() = 0;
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

class IShopPurchaseView : public flow::IVisuallySortable {
 public:
  virtual engine::Task<> Open() = 0;
  virtual engine::Task<> Close() = 0;
  virtual engine::Task<> SetStateInProgress() = 0;
  virtual engine::Task<> SetStateSuccess() = 0;
  virtual engine::Task<> SetStateFailure() = 0;
};

class IShopStatusView : public flow::IVisuallySortable {
 public:
  virtual engine::Task<> DisplayErrorMessage(int errorCode, std::string info) = 0;
};

struct ShopViewSources {
  std::shared_ptr<IShopViewSource<IShopView>> ShopViewSource;
  std::shared_ptr<IShopViewSource<IShopPurchaseView>> PurchaseViewSource;
  std::shared_ptr<IShopViewSource<IShopStatusView>> StatusViewSource;
  std::shared_ptr<IShopViewSource<IShopOverlayView>> OverlayViewSource;
};

}  // namespace Calmorren::Shop
