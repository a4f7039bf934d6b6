#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/component.h"
#include "engine/runtime/event.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "shop/api/shop_views.h"
#include "shop/cards/card_cooldown.h"
#include "shop/cards/fresh.h"
#include "shop/cards/kept_views.h"
#include "shop/cards/shop_card_texts.h"
#include "ui/sembrolith/button.h"
#include "ui/sembrolith/container.h"

namespace Game::Shop {

// Looks a term up in the current language; empty when it has none.
using Translate = std::function<std::string(const std::string& term)>;

// A quantity, with the amounts of the two sale kinds beside it.
class ShopItemQuantityView final : public engine::ComponentBase<ShopItemQuantityView> {
 public:
  engine::TextLabel* _quantityLabel = nullptr;
  engine::TextLabel* _extraAmountQuantityLabel = nullptr;
  engine::TextLabel* _moreValueQuantityLabel = nullptr;
  engine::GameObject* _default = nullptr;
  engine::GameObject* _extraAmount = nullptr;
  engine::GameObject* _moreValue = nullptr;

  void Populate(std::int64_t quantity);
  void ApplySaleExtraAmount(const Calmorren::LiveOps::ItemContent& sale);
  void ApplySaleMoreValue(const Calmorren::LiveOps::ItemContent& sale);
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void Play(engine::GameObject* state);
};

// One granted item of an offer: its type's name and quantity.
class ShopItemContentView final : public engine::ComponentBase<ShopItemContentView> {
 public:
  engine::TextLabel* _itemTypeLabel = nullptr;
  ShopItemQuantityView* _quantityView = nullptr;

  void Populate(const Calmorren::LiveOps::ItemContent& content, const Translate& translate);
  void RemapReferences(const engine::CloneMap& map) override;
};

// The price of the buy button, and the reduced one of a price-cut sale.
class ShopItemPriceView final : public engine::ComponentBase<ShopItemPriceView> {
 public:
  engine::TextLabel* _priceLabel = nullptr;
  engine::TextLabel* _salePriceLabel = nullptr;
  engine::GameObject* _default = nullptr;
  engine::GameObject* _priceCut = nullptr;
  PriceLabelTerms terms;

  void Populate(const Calmorren::Shop::ShopItemViewData& data);
  void ApplySalePriceCut(const Calmorren::Shop::ShopItemViewData& data);
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  std::string PriceLabelText(const Calmorren::Shop::ShopItemViewData& data, const std::string& priceText,
                             std::int32_t inGameAmount) const;
};

// A catalogue item as a card: name, content lines, price, purchase limit,
// corner label and cooldown; its buy button raises ClickedItem whatever
// the card's state. A second Populate replaces what the first showed, so a
// rebuilt shop can fill a card again: it reuses the lines and the label the
// first made and hides those it does not need.
class ShopItemView : public engine::ComponentBase<ShopItemView, CalMorren::Sembrolith::UI::Components::Container>,
                     public Calmorren::Shop::IShopItemView {
 public:
  using ContentLineBuilder = std::function<ShopItemContentView*(engine::Transform& parent)>;
  using LabelBuilder = std::function<engine::TextLabel*(engine::Transform& parent)>;

  ContentLineBuilder contentLineTemplate;
  LabelBuilder labelTemplate;
  engine::TextLabel* _nameLabel = nullptr;
  engine::Transform* _contentContainer = nullptr;
  engine::Transform* _labelContainer = nullptr;
  ShopItemPriceView* _priceView = nullptr;
  CalMorren::Sembrolith::UI::Components::Button* _buyButton = nullptr;
  engine::Image* _image = nullptr;
  engine::TextLabel* _purchaseLimitLabel = nullptr;
  engine::TextLabel* _cooldownLabel = nullptr;
  // Texts around the "VALUE" of the two localised labels.
  std::string purchaseLimitFormat = "{VALUE}";
  std::string cooldownFormat = "{VALUE}";
  engine::GameObject* _defaultState = nullptr;
  engine::GameObject* _cooldownState = nullptr;
  engine::GameObject* _expiredState = nullptr;
  engine::GameObject* _purchaseLimitState = nullptr;
  engine::GameObject* _noPurchaseLimitState = nullptr;
  Translate translate = [](const std::string&) { return std::string(); };
  CardCooldown::Clock clock = [] { return std::chrono::steady_clock::now(); };

  engine::Event<const Calmorren::LiveOps::ShopItem&>& ClickedItem() override { return clickedItem_.value; }
  void Populate(const Calmorren::Shop::ShopItemViewData& data,
                Calmorren::Tickable::ITickableService& tickableService) override;

  [[nodiscard]] std::int64_t CurrentCooldown() const { return _currentCooldown; }
  [[nodiscard]] const Calmorren::Shop::ShopItemViewData& Data() const { return _data; }
  // A copy of a card not filled yet points into its own tree.
  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  // The steps a card kind draws its own way.
  virtual void PopulateName(const std::string& displayNameKey);
  virtual void PopulateContent(const Calmorren::LiveOps::ShopOffer& offer);
  virtual void PopulateImage(const std::shared_ptr<engine::Texture2D>& image);

  void OnEnable() override;
  void OnDisable() override { secondElapsed_.value.Reset(); }
  void OnDestroy() override;
  void OnSecondElapsed();
  void ShowCooldown(std::int64_t seconds);

  Calmorren::Shop::ShopItemViewData _data;
  Calmorren::Tickable::ITickableService* _tickableService = nullptr;
  std::int64_t _currentCooldown = 0;
  CardCooldown cooldown_;
  Fresh<KeptViews<ShopItemContentView>> contentLines_;
  Fresh<KeptViews<engine::TextLabel>> labels_;
  Fresh<engine::Event<const Calmorren::LiveOps::ShopItem&>> clickedItem_;
  Fresh<engine::Subscription> buyClicked_;
  Fresh<engine::Subscription> secondElapsed_;

 private:
  void PopulateLine(const Calmorren::LiveOps::ShopOffer& offer, const Calmorren::LiveOps::CachedItemContent& entry);
  void PlayAvailability(engine::GameObject* state);
};

// "VALUE" of a localised label's text replaced by `value`.
[[nodiscard]] std::string WithValue(const std::string& format, const std::string& value);

}  // namespace Game::Shop
