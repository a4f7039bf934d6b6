#pragma once

#include <memory>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/text_label.h"
#include "shop/api/shop_views.h"
#include "shop/cards/fresh.h"
#include "shop/cards/shop_item_view.h"
#include "shop/views/pooled_view_source.h"
#include "ui/sembrolith/button.h"
#include "ui/sembrolith/screen.h"

namespace Game::Shop {

// Adds `view` (a scene component, else std::invalid_argument "Provided view
// is not a Component") to `owner` as a toolkit child and under `parent`.
engine::Component& AdoptView(CalMorren::Sembrolith::UI::Components::Container& owner, engine::Component* component,
                             engine::Transform* parent);

// One catalogue section: its title and its cards. Filling it again puts
// its cards aside for the cards of the new fill.
class ShopSectionView final
    : public engine::ComponentBase<ShopSectionView, CalMorren::Sembrolith::UI::Components::Container>,
      public Calmorren::Shop::IShopSectionView {
 public:
  engine::TextLabel* _nameLabel = nullptr;
  engine::Transform* _itemContainer = nullptr;
  std::shared_ptr<PooledViewSource<Calmorren::Shop::IShopItemView>> _itemViewSource;
  Translate translate = [](const std::string&) { return std::string(); };

  engine::Event<const Calmorren::LiveOps::ShopItem&>& ClickedItem() override { return clickedItem_.value; }
  Calmorren::Shop::IShopViewSource<Calmorren::Shop::IShopItemView>& ItemViewSource() override {
    return *_itemViewSource;
  }
  void Populate(const std::string& sectionNameKey) override;
  void AddItem(Calmorren::Shop::IShopItemView& itemView) override;

 protected:
  // The cards this fill did not take again hide before the frame is drawn.
  void LateUpdate() override { _itemViewSource->HideSpare(); }
  void OnDestroy() override { forwards_.value.clear(); }

 private:
  std::vector<Calmorren::Shop::IShopItemView*> cards_;
  Fresh<engine::Event<const Calmorren::LiveOps::ShopItem&>> clickedItem_;
  Fresh<std::vector<engine::Subscription>> forwards_;
};

// The shop screen: its sections, a close button and the loading state.
// Sections cleared away are put aside and filled again by the next build.
// The loading state and the sections left over are shown at the frame's
// end, as they stand then: a rebuild that ends within its frame changes
// nothing on screen but what differs.
class ShopView : public engine::ComponentBase<ShopView, CalMorren::Sembrolith::UI::Components::Screen>,
                 public Calmorren::Shop::IShopView {
 public:
  engine::Canvas* _canvas = nullptr;
  engine::Transform* _sectionContainer = nullptr;
  CalMorren::Sembrolith::UI::Components::Button* _closeButton = nullptr;
  engine::GameObject* _loading = nullptr;
  engine::GameObject* _loaded = nullptr;
  std::shared_ptr<PooledViewSource<Calmorren::Shop::IShopSectionView>> _sectionViewSource;

  void Initialize() override;
  engine::Event<const Calmorren::LiveOps::ShopItem&>& ClickedItem() override { return clickedItem_.value; }
  engine::Event<>& ClickedClose() override { return clickedClose_.value; }
  Calmorren::Shop::IShopViewSource<Calmorren::Shop::IShopSectionView>& SectionViewSource() override {
    return *_sectionViewSource;
  }
  void AddSection(Calmorren::Shop::IShopSectionView& sectionView) override;
  void ClearSections() override;
  engine::Task<> OpenAsync() override;
  engine::Task<> CloseAsync() override;
  using Container::SetInteractive;
  void SetInteractive(bool value) override { Container::SetInteractive(value, false); }
  [[nodiscard]] int SortingOrder() const override { return _canvas != nullptr ? _canvas->sortingOrder() : 0; }
  void SetSortingOrder(int order) override {
    if (_canvas != nullptr) _canvas->set_sortingOrder(order);
  }
  [[nodiscard]] std::size_t SectionCount() const { return _sectionViews.size(); }

 protected:
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void ShowLoaded(bool loaded);

  std::vector<Calmorren::Shop::IShopSectionView*> _sectionViews;
  Fresh<engine::Event<const Calmorren::LiveOps::ShopItem&>> clickedItem_;
  Fresh<engine::Event<>> clickedClose_;
  Fresh<engine::Subscription> close_;
  Fresh<std::vector<engine::Subscription>> forwards_;
};

}  // namespace Game::Shop
