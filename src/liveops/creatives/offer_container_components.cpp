/*
 * Shows one shop offer through a set of small components and runs its purchase. The container
 * stores the offer and the host's delegate, then hands them to the parts below it, which set their
 * labels or show and hide themselves by price type and sale. A tap on the buy button climbs back
 * to the container, which waits for the host and reports an action only after a completed
 * purchase. Filling must come before buying, because the purchase works from what filling stored.
 * The registration at the end ties type names to factories that add the components to a game
 * object.
 */
#include "liveops/creatives/offer_container_components.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/runtime/game_object.h"
#include "engine/runtime/object_ref.h"
#include "engine/ui/button.h"
#include "engine/ui/font.h"
#include "foundation/text_encoding.h"
#include "liveops/core/live_ops_loggers.h"

namespace Calmorren::LiveOps {
namespace {

// A comma goes before a digit when the number of digits left, itself included, is a multiple of
// three. For 1500 that holds at index 1 (4 - 1 = 3), giving "1,500"; index 0 is skipped so that
// 150 does not become ",150".
std::string GroupedThousands(std::int64_t value) {
  // The sign is dropped in unsigned arithmetic, because negating the lowest 64-bit value as a
  // signed number would overflow. The minus is put back after grouping, so it never counts as a
  // digit.
  const std::string digits = std::to_string(value < 0 ? -static_cast<std::uint64_t>(value) : value);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i != 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return value < 0 ? "-" + out : out;
}

// The characters, comma-separated, as UTF-8.
std::string Utf8(const std::u32string& characters) {
  std::string out;
  for (const char32_t c : characters) {
    if (!out.empty()) out += ',';
    Data::AppendUtf8(out, c);
  }
  return out;
}

// The decimal in its shortest form ("4.99", "5").
std::string DecimalText(double value) { return fmt::format("{}", value); }

}  // namespace

void LiveOpsOfferContainerPopupComponent::PopulateInternal(OfferContainerLayoutValue& value,
                                                           const PopupServices& services) {
  // A shared pointer is kept, not the reference passed in, because the purchase reads the offer
  // later, when a tap comes.
  offer_ = LayoutAs<OfferContainerLayoutValue>(elementLayout_.get())->ValuePointer();
  processDelegate_ = services.processDelegate;
  // Without a delegate or logger factory the parts stay as they were, since both are passed on to
  // them by reference.
  if (!processDelegate_ || !services.loggerFactory) return;
  for (auto* part : gameObject().GetComponentsInChildren<BaseOfferContainerComponent>(true))
    part->PopulateInternal(value, *processDelegate_, *services.loggerFactory);
}

// Forget lets the purchase run on without a waiting caller, so the tap handler returns while the
// host is still busy.
void LiveOpsOfferContainerPopupComponent::OnBuyOfferUI() { BuyAsync().Forget(); }

engine::Task<> LiveOpsOfferContainerPopupComponent::BuyAsync() {
  // A container that has not been filled has nothing to sell, so the tap has no effect.
  if (!offer_ || !processDelegate_) co_return;
  // The component may be destroyed while the host handles the purchase, so after the wait it is
  // reached only through this reference, not through this.
  const engine::ObjectRef<LiveOpsOfferContainerPopupComponent> self(this);
  // The local copy keeps the delegate alive across the wait, even if the component and its member
  // are gone by then.
  const auto processDelegate = processDelegate_;
  // The cast makes the JSON that of the ShopOffer base, without what the layout value adds to it.
  const bool bought =
      co_await processDelegate->MakePurchase(Serialization::ToJson(static_cast<const ShopOffer&>(*offer_)));
  if (bought && self.get()) self->Interact();
}

void BadgeOfferContainerComponent::PopulateInternal(const OfferContainerLayoutValue& offer, ILiveOpsProcessDelegate&,
                                                    Logging::ILoggerFactory&) {
  const MoreValueSaleData* sale = offer.MoreValueSale();
  if (!sale) {
    Hide();
    return;
  }
  Show();
  // The percents are the total the player gets, so 100 is taken off to show the gain: 120 gives
  // "20%".
  EnsureComponent<engine::TextLabel>(gameObject()).set_text(fmt::format("{}%", sale->percents - 100));
}

void ButtonOfferContainerComponent::PopulateInternal(const OfferContainerLayoutValue& offer,
                                                     ILiveOpsProcessDelegate& processDelegate,
                                                     Logging::ILoggerFactory&) {
  ads_ = offer.priceType == PriceType::Ads;
  // This pointer does not own the delegate; the container that fills this part holds a shared
  // pointer to it.
  processDelegate_ = &processDelegate;
  // Run once here so that the button has the right state at once and does not wait for the next
  // Update.
  Update();
}

void ButtonOfferContainerComponent::Update() {
  // Only an offer priced in ads follows the video's readiness; for other offers the button is not
  // touched here.
  if (!ads_ || !processDelegate_) return;
  if (auto* button = gameObject().GetComponent<engine::Button>())
    button->set_interactable(processDelegate_->HasCachedRewardedVideo());
}

// An empty list of missing characters means the store's own text can be drawn. Otherwise a price
// of 4.99 with the code USD becomes "USD 4.99", which avoids the currency sign and the local
// number format.
std::string PriceText(const LiveOpsStoreProductMetadata& metadata, const std::u32string& missing) {
  if (missing.empty()) return metadata.LocalizedPriceString;
  return metadata.IsoCurrencyCode + " " + DecimalText(metadata.LocalizedPrice);
}

void PopulatePriceLabel(engine::GameObject& object, const std::optional<ShopItemPrice>& price,
                        ILiveOpsProcessDelegate& processDelegate, Logging::ILoggerFactory& loggerFactory) {
  // An offer without a store product has no store price, so the label is left alone.
  if (!price || !price->storeProductId) return;
  const auto metadata = processDelegate.GetStoreProductMetadata(*price->storeProductId);
  // Without the store's answer the template's text stays.
  if (!metadata) return;
  auto& label = EnsureComponent<engine::TextLabel>(object);
  // The font is looked up by a whole size, so the label's size is rounded to the nearest integer:
  // 23.6 asks for 24.
  const auto font = engine::Font::Get(label.fontStyle(), static_cast<int>(std::lround(label.fontSize())));
  // When no font is found nothing counts as missing, and the store's text is used as it is.
  const std::u32string missing = font ? font->MissingCharacters(metadata->LocalizedPriceString) : std::u32string();
  const std::string text = PriceText(*metadata, missing);
  if (!missing.empty())
    Write(GetLiveOpsLogger(loggerFactory)->Info(), "Missing characters " + Utf8(missing) + " in string " + text);
  label.set_text(text);
}

void BasePriceOfferContainerComponent::PopulatePrice(const std::optional<ShopItemPrice>& price,
                                                     ILiveOpsProcessDelegate& processDelegate,
                                                     Logging::ILoggerFactory& loggerFactory) {
  // An earlier offer may have hidden this object, so it is shown again before the label is set.
  Show();
  PopulatePriceLabel(gameObject(), price, processDelegate, loggerFactory);
}

void PriceOfferContainerComponent::PopulateInternal(const OfferContainerLayoutValue& offer,
                                                    ILiveOpsProcessDelegate& processDelegate,
                                                    Logging::ILoggerFactory& loggerFactory) {
  // Offers paid in another way, such as by watching ads, have no store price to show here.
  if (offer.priceType != PriceType::PriceReal) {
    Hide();
    return;
  }
  PopulatePrice(offer.CurrentPrice(), processDelegate, loggerFactory);
}

void PreviousPriceOfferContainerComponent::PopulateInternal(const OfferContainerLayoutValue& offer,
                                                            ILiveOpsProcessDelegate& processDelegate,
                                                            Logging::ILoggerFactory& loggerFactory) {
  if (offer.SaleType() != SaleType::PriceCut) {
    Hide();
    return;
  }
  // Takes the offer's base price, where the current price part takes CurrentPrice(), so the two
  // can stand side by side during a price cut.
  PopulatePrice(offer.price, processDelegate, loggerFactory);
}

void RewardsItemComponent::Populate(std::int64_t reward) {
  EnsureComponent<engine::TextLabel>(gameObject()).set_text(GroupedThousands(reward));
}

void BaseRewardOfferContainerComponent::PopulateInternal(const OfferContainerLayoutValue& offer,
                                                         ILiveOpsProcessDelegate&, Logging::ILoggerFactory&) {
  // Without a product or its content the reward items keep the text they have.
  if (!offer.itemProduct || !offer.itemProduct->itemContent) return;
  const auto& contents = *offer.itemProduct->itemContent;
  const auto items = gameObject().GetComponentsInChildren<RewardsItemComponent>(true);
  // Items and contents are paired by index up to the shorter list: three contents over two items
  // fill both items and leave the third content unshown. The subclass decides which quantity
  // appears.
  for (std::size_t i = 0; i < std::min(items.size(), contents.size()); ++i)
    items[i]->Populate(HandleRewardQuantity(contents[i].quantity, offer));
}

std::int64_t RewardOfferContainerComponent::HandleRewardQuantity(std::int64_t quantity,
                                                                 const OfferContainerLayoutValue& offer) const {
  const MoreValueSaleData* sale = offer.MoreValueSale();
  if (!sale) return quantity;
  // The percents are a total, not an increase: 7 at 150 percent is 1050 / 100 = 10.5, which the
  // next line rounds to the even 10.
  const float raised = static_cast<float>(quantity * sale->percents) / 100.0f;
  return static_cast<std::int32_t>(std::nearbyint(raised));  // the default rounding: halves to even
}

void PreviousRewardOfferContainerComponent::PopulateInternal(const OfferContainerLayoutValue& offer,
                                                             ILiveOpsProcessDelegate& processDelegate,
                                                             Logging::ILoggerFactory& loggerFactory) {
  if (offer.SaleType() != SaleType::MoreValue) {
    Hide();
    return;
  }
  Show();
  // The base class does the filling and calls back this class's HandleRewardQuantity, which leaves
  // quantities unchanged. At 150 percent this row shows 10 where the current reward row shows 15.
  BaseRewardOfferContainerComponent::PopulateInternal(offer, processDelegate, loggerFactory);
}

// A missing sale or price counts as zero, so an offer with neither reads "0.00". With a price
// value of 4.50 and an extra 0.25 the text is "4.75".
std::string CurrentRewardPiggyComponent::CurrentReward(const ShopOffer& offer) {
  const double extra = offer.ExtraAmountSale() ? offer.ExtraAmountSale()->extraAmount : 0.0;
  const double value = offer.price ? offer.price->usdCurrency : 0.0;
  return fmt::format("{:.2f}", value + extra);
}

void CurrentRewardPiggyComponent::Populate(const PiggyOfferContainerLayoutValue& offer, ILiveOpsProcessDelegate&,
                                           Logging::ILoggerFactory&) {
  EnsureComponent<engine::TextLabel>(gameObject()).set_text(CurrentReward(offer));
}

void RegisterOfferContainerComponentTypes(const RegisterComponentType& registerType) {
  registerType("LiveOpsOfferContainerPopupComponent", [](engine::GameObject& object, const nlohmann::json& record) {
    auto& container = object.AddComponent<LiveOpsOfferContainerPopupComponent>();
    // A key absent from the record gives an empty string.
    container.set_InternalName(record.value("internalName", std::string()));
    container.set_Description(record.value("description", std::string()));
  });
  // The tag carries the component type as an ordinary argument, so one lambda can register
  // different parts without creating any of them.
  const auto part = [&](const std::string& name, auto tag) {
    using Part = typename decltype(tag)::type;
    // The factory captures nothing, so it stays valid after this function and its local lambda are
    // gone.
    registerType(name, [](engine::GameObject& object, const nlohmann::json&) { object.AddComponent<Part>(); });
  };
  part("BadgeOfferContainerComponent", std::type_identity<BadgeOfferContainerComponent>{});
  part("PriceOfferContainerComponent", std::type_identity<PriceOfferContainerComponent>{});
  part("PreviousPriceOfferContainerComponent", std::type_identity<PreviousPriceOfferContainerComponent>{});
  part("RewardOfferContainerComponent", std::type_identity<RewardOfferContainerComponent>{});
  part("PreviousRewardOfferContainerComponent", std::type_identity<PreviousRewardOfferContainerComponent>{});
  part("RewardsItemComponent", std::type_identity<RewardsItemComponent>{});
  // The buy button: a tap on it buys the offer of the container above it.
  registerType("ButtonOfferContainerComponent", [](engine::GameObject& object, const nlohmann::json&) {
    object.AddComponent<ButtonOfferContainerComponent>();
    engine::Button* button = object.GetComponent<engine::Button>();
    // A button already on the object is reused, and one is added only when there is none.
    if (!button) button = &object.AddComponent<engine::Button>();
    // The listener holds an object reference rather than a raw pointer, so a call after the
    // object's end does nothing. The container is searched for at the tap, so it need not be above
    // the button yet when the part is created.
    button->onClick().Listen([target = engine::ObjectRef<engine::GameObject>(&object)] {
      if (engine::GameObject* alive = target.get())
        if (auto* container = alive->GetComponentInParent<LiveOpsOfferContainerPopupComponent>())
          container->OnBuyOfferUI();
    });
  });
}

}  // namespace Calmorren::LiveOps
