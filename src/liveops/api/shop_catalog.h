#pragma once

// The live-ops catalogue: the "catalog" of the init and catalogue replies
// and the content of "/LiveOps/shop.json". Members that are absent or null
// keep their zero value; members not listed are ignored; enumeration texts
// no member names read as None. Records are not changed after reading.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "foundation/date_time.h"
#include "foundation/json_codec.h"
#include "foundation/logger_factory.h"
#include "liveops/api/fallback_enum_codec.h"
#include "liveops/api/item_content.h"
#include "liveops/api/live_ops_log_tag.h"
#include "liveops/api/shop_price.h"
#include "liveops/api/shop_sale.h"

namespace Calmorren::LiveOps {

enum class PriceType : std::int32_t { None = 0, PriceReal = 1, PriceInGame = 2, Ads = 3, Cash = 4, Free = 5 };
GLIMO_JSON_ENUM_NAMES(PriceType, {PriceType::None, "None"}, {PriceType::PriceReal, "store_product"},
                      {PriceType::PriceInGame, "in_game_currency"}, {PriceType::Ads, "ads"}, {PriceType::Cash, "cash"},
                      {PriceType::Free, "free"})

enum class ProductType : std::int32_t { None = 0, CashProduct = 1, GameProduct = 2 };
GLIMO_JSON_ENUM_NAMES(ProductType, {ProductType::None, "None"}, {ProductType::CashProduct, "cash_product"},
                      {ProductType::GameProduct, "game_product"})

enum class PresetKey : std::int32_t { None = 0, MoreValue = 1, Discounted = 2 };
GLIMO_JSON_ENUM_NAMES(PresetKey, {PresetKey::None, "None"}, {PresetKey::MoreValue, "more_value"},
                      {PresetKey::Discounted, "discounted"})

}  // namespace Calmorren::LiveOps

namespace Calmorren::Serialization {
template <>
struct JsonCodec<LiveOps::PriceType> : LiveOps::FallbackEnumCodec<LiveOps::PriceType> {};
template <>
struct JsonCodec<LiveOps::ProductType> : LiveOps::FallbackEnumCodec<LiveOps::ProductType> {};
template <>
struct JsonCodec<LiveOps::PresetKey> : LiveOps::FallbackEnumCodec<LiveOps::PresetKey> {};
}  // namespace Calmorren::Serialization

namespace Calmorren::LiveOps {

// What the buyer receives and how it is shown.
struct ItemProduct {
  std::optional<std::string> imageUrl;
  std::optional<std::string> displayNameKey;
  std::optional<std::vector<CachedItemContent>> itemContent;
  bool operator==(const ItemProduct&) const = default;
  GLIMO_JSON_RECORD(ItemProduct, GLIMO_JSON_NAMED(imageUrl, "image_url"),
                    GLIMO_JSON_NAMED(displayNameKey, "display_name_key"), GLIMO_JSON_NAMED(itemContent, "content"))
};

// A sellable offer (of a shop slot, or inside a creative).
struct ShopOffer {
  ProductType productType = ProductType::None;
  std::uint32_t productId = 0;  // its decimal text is a purchase's product id
  std::optional<std::string> source;
  std::optional<std::string> label;
  PriceType priceType = PriceType::None;
  std::optional<ShopItemPrice> price;
  std::optional<std::string> intentJwt;
  std::optional<ShopItemSale> sale;
  std::optional<ItemProduct> itemProduct;
  std::optional<std::string> labelKey;  // empty or none: no corner label

  // None without a sale and for a sale of an unknown kind.
  [[nodiscard]] ::Calmorren::LiveOps::SaleType SaleType() const {
    return sale ? std::visit([](const auto& kind) { return kind.saleType; }, *sale)
                : ::Calmorren::LiveOps::SaleType::None;
  }
  [[nodiscard]] const PriceCutSaleData* PriceCutSale() const { return SaleAs<PriceCutSaleData>(); }
  [[nodiscard]] const MoreValueSaleData* MoreValueSale() const { return SaleAs<MoreValueSaleData>(); }
  [[nodiscard]] const ExtraAmountSaleData* ExtraAmountSale() const { return SaleAs<ExtraAmountSaleData>(); }
  // The price-cut sale's price when it has one, else the regular price.
  [[nodiscard]] const std::optional<ShopItemPrice>& CurrentPrice() const {
    const PriceCutSaleData* cut = PriceCutSale();
    return cut && cut->price ? cut->price : price;
  }

  // Adds to `ids`, unless already there, the store products a real-money
  // offer can be bought with: its price's, then its reduced price's.
  void AddStoreProductIds(std::vector<std::string>& ids) const {
    if (priceType != PriceType::PriceReal) return;
    const auto add = [&ids](const std::optional<ShopItemPrice>& of) {
      if (of && of->storeProductId && std::find(ids.begin(), ids.end(), *of->storeProductId) == ids.end())
        ids.push_back(*of->storeProductId);
    };
    add(price);
    if (CurrentPrice() != price) add(CurrentPrice());
  }

  bool operator==(const ShopOffer&) const = default;
  GLIMO_JSON_RECORD(ShopOffer, GLIMO_JSON_NAMED(productType, "product_type"), GLIMO_JSON_NAMED(productId, "product_id"),
                    GLIMO_JSON_NAMED(source, "source"), GLIMO_JSON_NAMED(label, "label"),
                    GLIMO_JSON_NAMED(priceType, "price_type"), GLIMO_JSON_NAMED(price, "price"),
                    GLIMO_JSON_NAMED(intentJwt, "intent_jwt"), GLIMO_JSON_NAMED(sale, "sale"),
                    GLIMO_JSON_NAMED(itemProduct, "product"), GLIMO_JSON_NAMED(labelKey, "label_key"))

 private:
  template <class Kind>
  const Kind* SaleAs() const {
    return sale ? std::get_if<Kind>(&*sale) : nullptr;
  }
};

// How often and how soon a slot can be bought again.
struct PurchaseLimit {
  std::optional<std::int64_t> cooldownTimeLeft;  // seconds; none: no cooldown
  std::int64_t nextCooldown = 0;
  std::optional<std::uint32_t> remainingPurchases;  // 0: exhausted; none: unlimited
  std::optional<std::uint32_t> maxPurchases;
  bool operator==(const PurchaseLimit&) const = default;
  GLIMO_JSON_RECORD(PurchaseLimit, GLIMO_JSON_NAMED(cooldownTimeLeft, "cooldown_time_left"),
                    GLIMO_JSON_NAMED(nextCooldown, "next_cooldown"),
                    GLIMO_JSON_NAMED(remainingPurchases, "remaining_purchases"),
                    GLIMO_JSON_NAMED(maxPurchases, "max_purchases"))
};

struct ShopItemPosition {
  std::int32_t row = 0;
  std::int32_t column = 0;
  bool operator==(const ShopItemPosition&) const = default;
  GLIMO_JSON_RECORD(ShopItemPosition, GLIMO_JSON_NAMED(row, "row"), GLIMO_JSON_NAMED(column, "column"))
};

// One slot of a section.
struct ShopItem {
  std::uint32_t catalogProductId = 0;  // sent with a purchase from the shop
  std::optional<PurchaseLimit> purchaseLimit;
  std::optional<ShopItemPosition> position;
  std::optional<ShopOffer> shopOffer;
  bool operator==(const ShopItem&) const = default;
  GLIMO_JSON_RECORD(ShopItem, GLIMO_JSON_NAMED(catalogProductId, "catalog_product_id"),
                    GLIMO_JSON_NAMED(purchaseLimit, "purchase_limit"), GLIMO_JSON_NAMED(position, "position"),
                    GLIMO_JSON_NAMED(shopOffer, "offer"))
};

// One named group of the shop screen; no "items" reads as none.
struct ShopSection {
  std::vector<ShopItem> items;
  bool operator==(const ShopSection&) const = default;
  GLIMO_JSON_RECORD(ShopSection, GLIMO_JSON_NAMED(items, "items"))
};

struct CatalogPresetLocalisation {
  std::optional<std::string> disclaimerText;
  bool operator==(const CatalogPresetLocalisation&) const = default;
  GLIMO_JSON_RECORD(CatalogPresetLocalisation, GLIMO_JSON_NAMED(disclaimerText, "disclaimer_text"))
};

struct CatalogPreset {
  std::optional<PresetKey> key;
  std::int32_t validTo = 0;  // Unix seconds
  std::optional<std::vector<CatalogPresetLocalisation>> localisations;

  [[nodiscard]] DateTime ValidTo() const {
    return DateTime::FromSystemTime(std::chrono::system_clock::time_point(std::chrono::seconds(validTo)));
  }

  bool operator==(const CatalogPreset&) const = default;
  GLIMO_JSON_RECORD(CatalogPreset, GLIMO_JSON_NAMED(key, "key"), GLIMO_JSON_NAMED(validTo, "valid_to"),
                    GLIMO_JSON_NAMED(localisations, "localisations"))
};

// The catalogue. Sections keep the order of the JSON object; no
// "sections" reads as none. Right after reading, slots are dropped with a
// warning: a store-priced one without a price (it could be neither shown
// nor bought), one whose offer has a price or quantity out of range (a
// negative or non-finite price, an in-game price or a quantity beyond an
// int), and, with one line, those beyond what the shop can show
// (kMaxSections, kMaxItems); then StoreProductIds is derived. It is never
// written.
struct Shop {
  using Sections = nlohmann::ordered_map<std::string, ShopSection>;

  static constexpr std::size_t kMaxSections = 32;
  static constexpr std::size_t kMaxItems = 512;

  std::int32_t id = 0;
  std::optional<std::string> configRef;
  std::optional<CatalogPreset> preset;
  Sections sections;
  // Every store product a store-priced offer can be bought with, regular
  // and reduced, once each, in the order first met.
  std::vector<std::string> StoreProductIds;

  bool operator==(const Shop&) const = default;
  GLIMO_JSON_RECORD(Shop, GLIMO_JSON_NAMED(id, "id"), GLIMO_JSON_NAMED(configRef, "config_ref"),
                    GLIMO_JSON_NAMED(preset, "preset"), GLIMO_JSON_NAMED(sections, "sections"))

  void OnDeserialized() {
    for (auto& [name, section] : sections)
      std::erase_if(section.items, [&name](const ShopItem& item) { return Refused(item, name); });
    KeepWhatTheShopCanShow();
    StoreProductIds.clear();
    for (const auto& [name, section] : sections)
      for (const ShopItem& item : section.items)
        if (item.shopOffer) item.shopOffer->AddStoreProductIds(StoreProductIds);
  }

 private:
  static void Warn(const std::string& text) {
    const auto logger = Logging::LoggerFactory::Default().GetLogger({kSdkTag});
    if (auto* warning = logger->Warning()) warning->Log(text);
  }

  static bool Refused(const ShopItem& item, const std::string& section) {
    if (!item.shopOffer) return false;
    const ShopOffer& offer = *item.shopOffer;
    if (offer.priceType == PriceType::PriceReal && !offer.price) {
      Warn(fmt::format("Store-priced offer {} of section \"{}\" has no price; skipped.", offer.productId, section));
      return true;
    }
    if (const std::string why = OutOfRange(offer); !why.empty()) {
      Warn(fmt::format("Offer {} of section \"{}\" has {}; skipped.", offer.productId, section, why));
      return true;
    }
    return false;
  }

  // What of the offer is out of range; empty when nothing is.
  static std::string OutOfRange(const ShopOffer& offer) {
    constexpr double kMaxInt = std::numeric_limits<std::int32_t>::max();
    const auto badPrice = [&](const std::optional<ShopItemPrice>& price) {
      if (!price) return false;
      const double value = price->usdCurrency;
      return !std::isfinite(value) || value < 0 || (offer.priceType == PriceType::PriceInGame && value > kMaxInt);
    };
    const auto badQuantity = [](const std::optional<std::vector<CachedItemContent>>& lines) {
      return lines && std::ranges::any_of(*lines, [](const CachedItemContent& line) {
               return line.quantity < 0 || line.quantity > std::numeric_limits<std::int32_t>::max();
             });
    };
    if (badPrice(offer.price)) return fmt::format("a price of {}", offer.price->usdCurrency);
    if (const PriceCutSaleData* cut = offer.PriceCutSale(); cut && badPrice(cut->price))
      return fmt::format("a sale price of {}", cut->price->usdCurrency);
    if (offer.itemProduct && badQuantity(offer.itemProduct->itemContent)) return "a content quantity out of range";
    const MoreValueSaleData* more = offer.MoreValueSale();
    const ExtraAmountSaleData* extra = offer.ExtraAmountSale();
    if ((more && badQuantity(more->content)) || (extra && badQuantity(extra->content)))
      return "a sale quantity out of range";
    if (extra && (!std::isfinite(extra->extraAmount) || extra->extraAmount < 0))
      return fmt::format("an extra amount of {}", extra->extraAmount);
    return {};
  }

  void KeepWhatTheShopCanShow() {
    std::size_t items = 0;
    for (const auto& [name, section] : sections) items += section.items.size();
    if (sections.size() <= kMaxSections && items <= kMaxItems) return;
    Warn(fmt::format("Catalogue of {} sections and {} slots; the shop shows at most {} and {}: the rest is dropped.",
                     sections.size(), items, kMaxSections, kMaxItems));
    while (sections.size() > kMaxSections) sections.erase(std::prev(sections.end()));
    std::size_t kept = 0;
    for (auto section = sections.begin(); section != sections.end(); ++section) {
      if (kept == kMaxItems) {
        sections.erase(section, sections.end());
        break;
      }
      auto& slots = section->second.items;
      slots.resize(std::min(slots.size(), kMaxItems - kept));
      kept += slots.size();
    }
  }
};

}  // namespace Calmorren::LiveOps
