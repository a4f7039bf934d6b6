/*
 * Builds the shop screen out of pooled sections and cards. A card's click travels through
 * forwarding subscriptions, from card to section to screen, and leaves as the screen's own
 * ClickedItem event. Emptying a section or the screen drops those subscriptions and puts the views
 * aside; AddItem and AddSection adopt and subscribe them again.
 */
#include "shop/views/shop_view.h"

#include <stdexcept>

#include "ui/sembrolith/awaitable_extensions.h"

namespace Game::Shop {

namespace {
using CalMorren::Sembrolith::ScreenExtensions;
using CalMorren::Sembrolith::UI::Components::VisualComponent;
}  // namespace

engine::Component& AdoptView(CalMorren::Sembrolith::UI::Components::Container& owner, engine::Component* component,
                             engine::Transform* parent) {
  if (component == nullptr) throw std::invalid_argument("Provided view is not a Component");
  // A reused view may already be a child of `owner`; the check keeps it from being added twice.
  if (auto* visual = dynamic_cast<VisualComponent*>(component); visual != nullptr && !owner.ContainsChild(*visual))
    owner.AddChild(*visual, true);
  if (parent != nullptr) {
    component->gameObject().transform().SetParent(parent, false);
    // A reused view goes to the end too: the list shows the order added.
    component->gameObject().transform().SetAsLastSibling();
  }
  // A view kept from an earlier build comes back hidden.
  component->gameObject().SetActive(true);
  return *component;
}

void ShopSectionView::Populate(const std::string& sectionNameKey) {
  const std::string name = translate(sectionNameKey);
  if (_nameLabel != nullptr)
    _nameLabel->set_text(!name.empty() ? name : !sectionNameKey.empty() ? sectionNameKey : "#MISSING KEY#");
  // A reused card is subscribed again in AddItem, so a subscription left over here would raise its
  // click twice.
  forwards_.value.clear();
  _itemViewSource->PutAside(cards_);
  cards_.clear();
}

void ShopSectionView::AddItem(Calmorren::Shop::IShopItemView& itemView) {
  AdoptView(*this, dynamic_cast<engine::Component*>(&itemView), _itemContainer);
  forwards_.value.push_back(itemView.ClickedItem().Subscribe(
      [this](const Calmorren::LiveOps::ShopItem& item) { clickedItem_.value.Raise(item); }));
  cards_.push_back(&itemView);
}

void ShopView::Initialize() {
  Screen::Initialize();
  if (_closeButton != nullptr)
    close_.value = _closeButton->Clicked().Subscribe(
        [this](CalMorren::Sembrolith::UI::IClickable&) { clickedClose_.value.Raise(); });
  Container::SetInteractive(false, true);
}

void ShopView::ShowLoaded(bool loaded) {
  if (_loading != nullptr) _loading->SetActive(!loaded);
  if (_loaded != nullptr) _loaded->SetActive(loaded);
}

void ShopView::AddSection(Calmorren::Shop::IShopSectionView& sectionView) {
  AdoptView(*this, dynamic_cast<engine::Component*>(&sectionView), _sectionContainer);
  forwards_.value.push_back(sectionView.ClickedItem().Subscribe(
      [this](const Calmorren::LiveOps::ShopItem& item) { clickedItem_.value.Raise(item); }));
  _sectionViews.push_back(&sectionView);
}

void ShopView::ClearSections() {
  forwards_.value.clear();
  // The pool has to get the list before it is cleared, and offers the sections again in this
  // order.
  _sectionViewSource->PutAside(_sectionViews);
  _sectionViews.clear();
}

void ShopView::LateUpdate() {
  // No sections counts as loading, so the loading state shows only if a frame ends between
  // ClearSections and the first AddSection.
  ShowLoaded(!_sectionViews.empty());
  _sectionViewSource->HideSpare();
}

engine::Task<> ShopView::OpenAsync() {
  co_await ScreenExtensions::OpenAsync(*this, false);
  Container::SetInteractive(true, false);
}

engine::Task<> ShopView::CloseAsync() {
  // Input goes off before the closing starts, as OpenAsync turns it on only once the opening has
  // ended.
  Container::SetInteractive(false, false);
  co_await ScreenExtensions::CloseAsync(*this, false);
}

// The handlers capture `this`, so their subscriptions end with the view.
void ShopView::OnDestroy() {
  close_.value.Reset();
  forwards_.value.clear();
}

}  // namespace Game::Shop
