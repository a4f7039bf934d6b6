#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "foundation/json_codec.h"
#include "liveops/api/fallback_enum_codec.h"
#include "liveops/api/item_content.h"
#include "liveops/api/shop_price.h"

namespace Calmorren::LiveOps {

enum class SaleType : std::int32_t { None = 0, PriceCut = 1, MoreValue = 2, ExtraAmount = 3 };
GLIMO_JSON_ENUM_NAMES(SaleType, {SaleType::None, "None"}, {SaleType::PriceCut, "price_cut"},
                      {SaleType::MoreValue, "more_value"}, {SaleType::ExtraAmount, "extra_amount"})

// A reduced price that replaces the regular one.
struct PriceCutSaleData {
  SaleType saleType = SaleType::PriceCut;
  std::int32_t discount = 0;  // percent, for display
  std::optional<ShopItemPrice> price;
  bool operator==(const PriceCutSaleData&) const = default;
  GLIMO_JSON_RECORD(PriceCutSaleData, GLIMO_JSON_NAMED(saleType, "sale_type"), GLIMO_JSON_NAMED(discount, "discount"),
                    GLIMO_JSON_NAMED(price, "price"))
};

// Product content lines of the same "uuid" get the quantity of `content`.
struct MoreValueSaleData {
  SaleType saleType = SaleType::MoreValue;
  std::int32_t percents = 0;  // for display
  std::optional<std::vector<CachedItemContent>> content;
  bool operator==(const MoreValueSaleData&) const = default;
  GLIMO_JSON_RECORD(MoreValueSaleData, GLIMO_JSON_NAMED(saleType, "sale_type"), GLIMO_JSON_NAMED(percents, "percents"),
                    GLIMO_JSON_NAMED(content, "content"))
};

// Product content lines of the same "uuid" show the extra quantity of `content`.
struct ExtraAmountSaleData {
  SaleType saleType = SaleType::ExtraAmount;
  double extraAmount = 0;  // for display
  std::optional<std::vector<CachedItemContent>> content;
  bool operator==(const ExtraAmountSaleData&) const = default;
  GLIMO_JSON_RECORD(ExtraAmountSaleData, GLIMO_JSON_NAMED(saleType, "sale_type"),
                    GLIMO_JSON_NAMED(extraAmount, "extra_amount"), GLIMO_JSON_NAMED(content, "content"))
};

// A sale of a kind this client does not know: the offer acts as one
// without a sale.
struct FallbackSaleData {
  SaleType saleType = SaleType::None;
  bool operator==(const FallbackSaleData&) const = default;
  GLIMO_JSON_RECORD(FallbackSaleData, GLIMO_JSON_NAMED(saleType, "sale_type"))
};

// One running sale; its "sale_type" chooses the kind when it is read.
using ShopItemSale = std::variant<FallbackSaleData, PriceCutSaleData, MoreValueSaleData, ExtraAmountSaleData>;

}  // namespace Calmorren::LiveOps

namespace Calmorren::Serialization {
template <>
struct JsonCodec<LiveOps::SaleType> : LiveOps::FallbackEnumCodec<LiveOps::SaleType> {};

template <>
struct JsonCodec<LiveOps::ShopItemSale> {
  static Json Write(const LiveOps::ShopItemSale& sale, NullValueHandling nulls) {
    return std::visit([nulls](const auto& kind) { return ToJson(kind, nulls); }, sale);
  }
  static void Read(const Json& json, LiveOps::ShopItemSale& out) {
    if (!json.is_object()) ThrowJsonTypeError("an object", json);
    LiveOps::SaleType type = LiveOps::SaleType::None;
    if (const auto member = json.find("sale_type"); member != json.end()) FromJson(*member, type);
    switch (type) {
      case LiveOps::SaleType::PriceCut: out = ReadAs<LiveOps::PriceCutSaleData>(json); return;
      case LiveOps::SaleType::MoreValue: out = ReadAs<LiveOps::MoreValueSaleData>(json); return;
      case LiveOps::SaleType::ExtraAmount: out = ReadAs<LiveOps::ExtraAmountSaleData>(json); return;
      default:
        // An unknown kind keeps None, whatever number it was sent as.
        out = LiveOps::FallbackSaleData{};
    }
  }

 private:
  template <class Kind>
  static Kind ReadAs(const Json& json) {
    Kind kind;
    FromJson(json, kind);
    return kind;
  }
};
}  // namespace Calmorren::Serialization
