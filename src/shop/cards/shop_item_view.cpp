/*
 * Fills a shop card from one view data record and keeps its cooldown running until the next fill.
 * ShopItemView::Populate drives it all: it hands name, content lines, price, image, limit and
 * label to their steps, then picks the visible states and subscribes to the buy button and the
 * second tick. The price and quantity views first draw their plain state, and a sale step may then
 * switch them to another, so the sale step has to come second. Later ticks only touch the cooldown
 * text and the availability state. Label and state pointers are optional, and null ones are
 * skipped.
 */
#include "shop/cards/shop_item_view.h"

#include "engine/render/sprite.h"
#include "engine/runtime/log.h"
#include "engine/ui/font.h"

namespace Game::Shop {

namespace {

using Calmorren::LiveOps::ItemContent;
using Calmorren::LiveOps::SaleType;
using Calmorren::Shop::ShopItemViewData;

void Show(engine::TextLabel* label, const std::string& text) {
  if (label != nullptr) label->set_text(text);
}

// One of the states shows; the others hide.
void PlayOneOf(engine::GameObject* shown, std::initializer_list<engine::GameObject*> states) {
  // A `shown` that is null or not in the list hides every state, since none compares equal to it.
  for (engine::GameObject* state : states)
    if (state != nullptr) state->SetActive(state == shown);
}

// The first entry with the uuid wins. The result points into `sale`, so it is valid only as long
// as the offer that holds it.
const ItemContent* SaleEntryFor(const std::optional<std::vector<Calmorren::LiveOps::CachedItemContent>>& sale,
                                const std::optional<std::string>& uuid) {
  if (!sale) return nullptr;
  for (const auto& entry : *sale)
    if (entry.uuid == uuid) return &entry;
  return nullptr;
}

// A store price text's drawable form on `label`.
std::string PriceTextFor(const engine::TextLabel* label, const std::string& text, double price,
                         const std::string& currency) {
  // The glyph check uses the label's own font style and its size cut to a whole number, 24.5
  // becoming 24. With no label or no font the callback reports no missing characters.
  const auto font =
      label != nullptr ? engine::Font::Get(label->fontStyle(), static_cast<int>(label->fontSize())) : nullptr;
  return GetPriceText(text, price, currency, [&font](std::string_view utf8) {
    return font ? font->MissingCharacters(utf8) : std::u32string();
  });
}

}  // namespace

// Only the first "{VALUE}" is replaced, and a format without one comes back unchanged: "{VALUE}
// left" with "3" gives "3 left".
std::string WithValue(const std::string& format, const std::string& value) {
  std::string text = format;
  const std::string key = "{VALUE}";
  if (const auto at = text.find(key); at != std::string::npos) text.replace(at, key.size(), value);
  return text;
}

// The loops take the address of each field so that the mapped pointer is written back into the
// member. A reference field added to a view has to be added to its remapping too, or a clone keeps
// the pointer it was copied with.
void ShopItemQuantityView::RemapReferences(const engine::CloneMap& map) {
  for (engine::TextLabel** label : {&_quantityLabel, &_extraAmountQuantityLabel, &_moreValueQuantityLabel})
    *label = map(*label);
  for (engine::GameObject** state : {&_default, &_extraAmount, &_moreValue}) *state = map(*state);
}

void ShopItemContentView::RemapReferences(const engine::CloneMap& map) {
  _itemTypeLabel = map(_itemTypeLabel);
  _quantityView = map(_quantityView);
}

void ShopItemPriceView::RemapReferences(const engine::CloneMap& map) {
  _priceLabel = map(_priceLabel);
  _salePriceLabel = map(_salePriceLabel);
  _default = map(_default);
  _priceCut = map(_priceCut);
}

void ShopItemView::RemapReferences(const engine::CloneMap& map) {
  // The base remaps its own references; the lines below cover just the fields this class adds.
  Container::RemapReferences(map);
  for (engine::TextLabel** label : {&_nameLabel, &_purchaseLimitLabel, &_cooldownLabel}) *label = map(*label);
  _contentContainer = map(_contentContainer);
  _labelContainer = map(_labelContainer);
  _priceView = map(_priceView);
  _buyButton = map(_buyButton);
  _image = map(_image);
  for (engine::GameObject** state :
       {&_defaultState, &_cooldownState, &_expiredState, &_purchaseLimitState, &_noPurchaseLimitState})
    *state = map(*state);
}

void ShopItemQuantityView::Play(engine::GameObject* state) { PlayOneOf(state, {_default, _extraAmount, _moreValue}); }

void ShopItemQuantityView::Populate(std::int64_t quantity) {
  Show(_quantityLabel, QuantityText(quantity));
  Show(_extraAmountQuantityLabel, "");
  Play(_default);
}

// Leaves the plain quantity label as Populate set it, so Populate has to run first; it would also
// switch the state back to default.
void ShopItemQuantityView::ApplySaleExtraAmount(const ItemContent& sale) {
  Show(_extraAmountQuantityLabel, QuantityText(sale.quantity));
  Play(_extraAmount);
}

void ShopItemQuantityView::ApplySaleMoreValue(const ItemContent& sale) {
  Show(_moreValueQuantityLabel, QuantityText(sale.quantity));
  Play(_moreValue);
}

// An item type "gems" is looked up as "reward_types/gems". If the language has no such term, the
// raw type is shown instead of an empty label.
void ShopItemContentView::Populate(const ItemContent& content, const Translate& translate) {
  const std::string type = content.itemType.value_or("");
  const std::string name = translate("reward_types/" + type);
  Show(_itemTypeLabel, name.empty() ? type : name);
  if (_quantityView != nullptr) _quantityView->Populate(content.quantity);
}

// An item without an offer counts as PriceType::None. A type that GetPriceLabelText gives no text
// for is logged with its number and leaves the label empty.
std::string ShopItemPriceView::PriceLabelText(const ShopItemViewData& data, const std::string& priceText,
                                              std::int32_t inGameAmount) const {
  const auto type = data.Item.shopOffer ? data.Item.shopOffer->priceType : Calmorren::LiveOps::PriceType::None;
  if (auto text = GetPriceLabelText(type, priceText, inGameAmount, terms)) return *text;
  engine::Log::Error("Failed to set price label on " + gameObject().name() + ": PriceType " +
                     std::to_string(static_cast<int>(type)) + " is not supported.");
  return "";
}

void ShopItemPriceView::Populate(const ShopItemViewData& data) {
  const auto& offer = data.Item.shopOffer;
  // The in-game amount is 0 when the offer or its price is missing.
  const std::int32_t amount = offer && offer->price ? offer->price->GameCurrency() : 0;
  Show(_priceLabel,
       PriceLabelText(
           data, PriceTextFor(_priceLabel, data.LocalizedPriceString, data.LocalizedPrice, data.CurrencyCode), amount));
  // Clears what a former price cut left on a reused card; ApplySalePriceCut sets it again if the
  // new offer has one.
  Show(_salePriceLabel, "");
  PlayOneOf(_default, {_default, _priceCut});
}

void ShopItemPriceView::ApplySalePriceCut(const ShopItemViewData& data) {
  const auto* cut = data.Item.shopOffer ? data.Item.shopOffer->PriceCutSale() : nullptr;
  const std::int32_t amount = cut && cut->price ? cut->price->GameCurrency() : 0;
  Show(_salePriceLabel, PriceLabelText(data,
                                       PriceTextFor(_salePriceLabel, data.LocalizedSalePriceString,
                                                    data.LocalizedSalePrice, data.CurrencyCode),
                                       amount));
  PlayOneOf(_priceCut, {_default, _priceCut});
}

// Can run again on the same card, so every step also has to undo what an earlier item left behind.
// `tickableService` is kept by pointer and must outlive the card's use of it.
void ShopItemView::Populate(const ShopItemViewData& data, Calmorren::Tickable::ITickableService& tickableService) {
  _data = data;
  _tickableService = &tickableService;
  static const Calmorren::LiveOps::ShopOffer kNoOffer;
  const Calmorren::LiveOps::ShopOffer& offer = data.Item.shopOffer ? *data.Item.shopOffer : kNoOffer;

  PopulateName(offer.itemProduct ? offer.itemProduct->displayNameKey.value_or("") : "");

  if (_priceView != nullptr) {
    _priceView->Populate(data);
    if (offer.SaleType() == SaleType::PriceCut) _priceView->ApplySalePriceCut(data);
  }

  PopulateContent(offer);
  PopulateImage(data.Image);

  bool hasPurchaseLimit = false;
  bool isExpired = false;
  if (const auto& limit = data.Item.purchaseLimit) {
    hasPurchaseLimit = true;
    // A limit without a remaining count still selects the purchase limit state but never expires
    // the card. With a count of 3 and the default format the label reads "3"; a count of 0 expires
    // it.
    if (limit->remainingPurchases) {
      Show(_purchaseLimitLabel, WithValue(purchaseLimitFormat, std::to_string(*limit->remainingPurchases)));
      isExpired = *limit->remainingPurchases == 0;
    }
  }

  // Begin and End run even when the offer has no label, so that a label from the former fill gets
  // hidden.
  labels_.value.Begin();
  if (offer.labelKey && !offer.labelKey->empty() && _labelContainer != nullptr) {
    // The whole label shows and hides, not only its text.
    const auto whole = [this](engine::TextLabel& label) -> engine::GameObject& {
      // Climbs from the text to the ancestor directly under _labelContainer. A text that already
      // sits there is its own whole label.
      engine::Transform* top = &label.gameObject().transform();
      while (top->parent() != nullptr && top->parent() != _labelContainer) top = top->parent();
      return top->gameObject();
    };
    if (engine::TextLabel* label = labels_.value.Next(labelTemplate, *_labelContainer, whole))
      label->set_text(translate(*offer.labelKey));
  }
  labels_.value.End();

  // No limit or no time left both start the countdown at 0, which means no cooldown.
  const std::int64_t initial = data.Item.purchaseLimit ? data.Item.purchaseLimit->cooldownTimeLeft.value_or(0) : 0;
  cooldown_.Start(initial, clock());
  _currentCooldown = cooldown_.Remaining(clock());
  ShowCooldown(_currentCooldown);

  // Expired wins over a running cooldown, and the default state shows only when neither holds.
  PlayAvailability(isExpired ? _expiredState : _currentCooldown > 0 ? _cooldownState : _defaultState);
  PlayOneOf(hasPurchaseLimit ? _purchaseLimitState : _noPurchaseLimitState,
            {_purchaseLimitState, _noPurchaseLimitState});

  // The handler reads _data when the click comes, so it raises the item of the latest Populate.
  if (_buyButton != nullptr)
    buyClicked_.value = _buyButton->Clicked().Subscribe(
        [this](CalMorren::Sembrolith::UI::IClickable&) { clickedItem_.value.Raise(_data.Item); });
  secondElapsed_.value = tickableService.SecondElapsed().Subscribe([this] { OnSecondElapsed(); });
}

void ShopItemView::PopulateName(const std::string& displayNameKey) {
  // The default `translate` returns an empty text for everything, so a card without a translator
  // shows the marker as its name.
  const std::string name = translate(displayNameKey);
  Show(_nameLabel, name.empty() ? "#MISSING KEY#" : name);
}

void ShopItemView::PopulateContent(const Calmorren::LiveOps::ShopOffer& offer) {
  // An offer without content still passes through Begin and End, which hides the lines of the
  // former item. The container check here is what allows PopulateLine to dereference it.
  contentLines_.value.Begin();
  if (offer.itemProduct && offer.itemProduct->itemContent && _contentContainer != nullptr)
    for (const auto& entry : *offer.itemProduct->itemContent) PopulateLine(offer, entry);
  contentLines_.value.End();
}

void ShopItemView::PopulateLine(const Calmorren::LiveOps::ShopOffer& offer,
                                const Calmorren::LiveOps::CachedItemContent& entry) {
  ShopItemContentView* line = contentLines_.value.Next(contentLineTemplate, *_contentContainer);
  if (line == nullptr) return;
  // Puts the quantity back to its default state before a sale may change it. A line of 100 with a
  // matching extra-amount entry of 150 keeps 100 in the plain label and puts 150 in the extra one.
  line->Populate(entry, translate);
  ShopItemQuantityView* quantity = line->_quantityView;
  if (quantity == nullptr) return;
  // Only the sale lines that match this line's uuid change it.
  if (offer.SaleType() == SaleType::ExtraAmount && offer.ExtraAmountSale() != nullptr)
    if (const ItemContent* sale = SaleEntryFor(offer.ExtraAmountSale()->content, entry.uuid))
      quantity->ApplySaleExtraAmount(*sale);
  if (offer.SaleType() == SaleType::MoreValue && offer.MoreValueSale() != nullptr)
    if (const ItemContent* sale = SaleEntryFor(offer.MoreValueSale()->content, entry.uuid))
      quantity->ApplySaleMoreValue(*sale);
}

void ShopItemView::PopulateImage(const std::shared_ptr<engine::Texture2D>& image) {
  if (_image == nullptr) return;
  // A rebuilt shop's card keeps the picture it shows already.
  const std::shared_ptr<engine::Sprite>& shown = _image->sprite();
  // A new sprite is made only when the texture differs from the one shown; a null image clears the
  // sprite.
  if (!image || !shown || shown->texture() != image)
    _image->set_sprite(image ? engine::Sprite::Create(image, 1.0f) : nullptr);
  // Without a texture an image draws its plain colour: an empty picture
  // draws nothing, and the card's own icon under it shows.
  _image->set_enabled(image != nullptr);
}

void ShopItemView::PlayAvailability(engine::GameObject* state) {
  PlayOneOf(state, {_defaultState, _cooldownState, _expiredState});
}

void ShopItemView::ShowCooldown(std::int64_t seconds) {
  Show(_cooldownLabel, WithValue(cooldownFormat, FormatCooldown(seconds)));
}

void ShopItemView::OnSecondElapsed() {
  // The time left is read from the clock rather than counted down per tick, so late or missed
  // ticks do not make the cooldown drift.
  const std::int64_t remaining = cooldown_.Remaining(clock());
  // Also keeps a card that started at 0 in the state Populate chose: 0 equals 0, so an expired
  // card is not turned back to default by a tick.
  if (remaining == _currentCooldown) return;
  ShowCooldown(remaining);
  // Reached once per cooldown. Going from 1 to 0 shows the default state, and the stored 0 then
  // stops later ticks above.
  if (remaining == 0) PlayAvailability(_defaultState);
  _currentCooldown = remaining;
}

void ShopItemView::OnEnable() {
  // No service means Populate has not run yet, and there is nothing to count.
  if (_tickableService == nullptr) return;
  secondElapsed_.value = _tickableService->SecondElapsed().Subscribe([this] { OnSecondElapsed(); });
  // Time passed while disabled counts: the clock says how much is left.
  OnSecondElapsed();
}

void ShopItemView::OnDestroy() {
  // Both handlers capture `this`, so they must not stay subscribed after the card is gone.
  buyClicked_.value.Reset();
  secondElapsed_.value.Reset();
}

}  // namespace Game::Shop
