/*
 * Decides from an offer's content which card shows it, how tall that card is, and how a bundle is
 * themed, named and split into lines. The functions keep no state; KindOf and ThemeOf both read
 * the content through ContentOf, and their tests depend on order.
 */
#include "shop/cards/shop_card_kinds.h"

#include <algorithm>

namespace Calmorren::Game {

namespace {

// The static empty list lets callers loop without null checks when the offer has no product or
// content. Otherwise the reference points into the offer and must not outlive it.
const std::vector<LiveOps::CachedItemContent>& ContentOf(const LiveOps::ShopOffer& offer) {
  static const std::vector<LiveOps::CachedItemContent> none;
  return offer.itemProduct && offer.itemProduct->itemContent ? *offer.itemProduct->itemContent : none;
}

}  // namespace

ShopItemType KindOf(const LiveOps::ShopOffer& offer) {
  const auto& content = ContentOf(offer);
  // The size is tested before the first entry is read. Coins plus "remove_ads" has size 2, so it
  // becomes a Bundle, which ThemeOf then gives the NoAds theme.
  if (content.size() == 1 && content[0].itemType == AdsRemovalItemType) return ShopItemType::NoAds;
  if (content.size() > 1) return ShopItemType::Bundle;
  return ShopItemType::Coins;
}

float ShopCardHeights::Of(ShopItemType type) const {
  switch (type) {
    case ShopItemType::NoAds: return noAds;
    case ShopItemType::Bundle: return bundle;
    case ShopItemType::Coins: break;
  }
  return coins;
}

ShopBundleTheme ThemeOf(const LiveOps::ShopOffer& offer) {
  const auto& content = ContentOf(offer);
  // Tested before the name key, so a starter bundle that also removes ads gets NoAds.
  if (std::any_of(content.begin(), content.end(), [](const auto& c) { return c.itemType == AdsRemovalItemType; }))
    return ShopBundleTheme::NoAds;
  if (offer.itemProduct && offer.itemProduct->displayNameKey == StarterBundleKey) return ShopBundleTheme::Starter;
  return ShopBundleTheme::Default;
}

std::string BundleName(const std::string& translation, const std::string& key) {
  if (!translation.empty()) return translation;
  if (key == "shop/bundle/starter") return "Starter Bundle";
  if (key == "shop/bundle/standard") return "Standard Bundle";
  if (key == "shop/bundle/advanced") return "Advanced Bundle";
  return "#MISSING KEY#";
}

ShopBundleLine BundleLineOf(const LiveOps::ItemContent& content) {
  using Icon = ShopBundleLine::Icon;
  // A missing type becomes "", matches no case and ends as the empty line with no icon.
  const std::string type = content.itemType.value_or("");
  // Power-ups show a signed amount and coins a bare one: 3 undos give "+3", 500 coins "500".
  const std::string plus = "+" + std::to_string(content.quantity);
  if (type == "coins") return {Icon::Currency, false, std::to_string(content.quantity)};
  if (type == "extra_flask") return {Icon::ExtraFlask, true, plus};
  if (type == "undo") return {Icon::Undo, true, plus};
  if (type == "shuffle") return {Icon::Shuffle, true, plus};
  if (type == AdsRemovalItemType) return {Icon::NoAds, false, "No Ads"};
  return {};
}

}  // namespace Calmorren::Game
