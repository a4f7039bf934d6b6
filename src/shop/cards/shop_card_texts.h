#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "liveops/api/shop_catalog.h"

// What the shop's cards write, apart from the components that show it.
namespace Game::Shop {

// Seconds as the general short time span: optional days and a colon, hours
// without a leading zero, two-digit minutes and seconds (3,725 gives
// "1:02:05", 90,000 gives "1:1:00:00"); a negative count shows as 0.
[[nodiscard]] std::string FormatCooldown(std::int64_t seconds);

// The characters of UTF-8 text a label's font cannot draw, each once.
using MissingCharacters = std::function<std::u32string(std::string_view utf8)>;

// The store's price text when the font can draw it; else the currency code,
// a space and the decimal price ("USD 4.99"); characters the font still
// lacks become spaces.
[[nodiscard]] std::string GetPriceText(const std::string& priceString, double price, const std::string& currencyCode,
                                       const MissingCharacters& missing);

// The buy button's label by price type; none for a type it does not know.
struct PriceLabelTerms {
  std::string freeText;
  std::string adText;
};
[[nodiscard]] std::optional<std::string> GetPriceLabelText(Calmorren::LiveOps::PriceType priceType,
                                                           const std::string& priceText, std::int32_t inGameAmount,
                                                           const PriceLabelTerms& terms);

// The decimal digits of a quantity, no grouping.
[[nodiscard]] std::string QuantityText(std::int64_t quantity);

}  // namespace Game::Shop
