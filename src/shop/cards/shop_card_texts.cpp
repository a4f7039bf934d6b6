/*
 * Turns cooldowns, prices and quantities into the text of the shop's cards, without keeping state.
 * GetPriceText tries ever plainer forms until the font can draw one, using Decode to compare
 * single characters with those the font lacks. GetPriceLabelText picks among ready texts by price
 * type.
 */
#include "shop/cards/shop_card_texts.h"

#include <fmt/format.h>

#include "foundation/text_encoding.h"

namespace Game::Shop {

namespace {

std::u32string Decode(std::string_view utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    // The length comes from the lead byte alone and continuation bytes are not checked, so the
    // input has to be well-formed UTF-8.
    const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    // The mask keeps the lead byte's payload: for E2 82 AC the length is 3 and the mask 0x0F,
    // giving 2, which the loop extends to 0x82 and then 0x20AC.
    char32_t c = length == 1 ? byte : byte & (0x3F >> (length - 1));
    // The size check keeps a sequence cut off at the end from reading past the text.
    for (int k = 1; k < length && i + k < utf8.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    out.push_back(c);
    i += length;
  }
  return out;
}

// The general number form: the shortest text that reads back the same.
std::string DecimalText(double value) { return fmt::format("{}", value); }

}  // namespace

std::string FormatCooldown(std::int64_t seconds) {
  if (seconds < 0) seconds = 0;
  const std::int64_t days = seconds / 86400;
  // Each unit drops what the larger one holds: 90,061 seconds are 1 day and 25 % 24 = 1 hour,
  // shown as "1:1:01:01".
  const std::int64_t hours = seconds / 3600 % 24;
  const std::int64_t minutes = seconds / 60 % 60;
  const std::int64_t rest = seconds % 60;
  if (days > 0) return fmt::format("{}:{}:{:02}:{:02}", days, hours, minutes, rest);
  return fmt::format("{}:{:02}:{:02}", hours, minutes, rest);
}

std::string GetPriceText(const std::string& priceString, double price, const std::string& currencyCode,
                         const MissingCharacters& missing) {
  if (missing(priceString).empty()) return priceString;
  const std::string fallback = currencyCode + " " + DecimalText(price);
  const std::u32string lacking = missing(fallback);
  if (lacking.empty()) return fallback;
  std::string shown;
  for (const char32_t c : Decode(fallback)) {
    // Replaced one for one, so the length in characters stays: without a "U" in the font, "USD
    // 4.99" becomes " SD 4.99".
    if (lacking.find(c) != std::u32string::npos)
      shown.push_back(' ');
    else
      Calmorren::Data::AppendUtf8(shown, c);
  }
  return shown;
}

std::optional<std::string> GetPriceLabelText(Calmorren::LiveOps::PriceType priceType, const std::string& priceText,
                                             std::int32_t inGameAmount, const PriceLabelTerms& terms) {
  using Calmorren::LiveOps::PriceType;
  switch (priceType) {
    case PriceType::None:
    case PriceType::Free: return terms.freeText;
    case PriceType::PriceReal:
    case PriceType::Cash: return priceText;
    case PriceType::PriceInGame: return std::to_string(inGameAmount);
    case PriceType::Ads: return terms.adText;
  }
  return std::nullopt;
}

std::string QuantityText(std::int64_t quantity) { return std::to_string(quantity); }

}  // namespace Game::Shop
