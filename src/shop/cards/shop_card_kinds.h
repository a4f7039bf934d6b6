#pragma once

#include <cstdint>
#include <string>

#include "liveops/api/shop_catalog.h"

namespace Calmorren::Game {

// The card an offer is shown on.
enum class ShopItemType : std::int32_t { Coins = 0, NoAds = 1, Bundle = 2 };

inline constexpr std::string_view AdsRemovalItemType = "remove_ads";
inline constexpr std::string_view StarterBundleKey = "shop/bundle/starter";

// NoAds for a single "remove_ads" line, Bundle for several lines, Coins
// otherwise (no lines included).
[[nodiscard]] ShopItemType KindOf(const LiveOps::ShopOffer& offer);

// The minimum height of each kind of card.
struct ShopCardHeights {
  float coins = 192;
  float noAds = 246;
  float bundle = 462;
  [[nodiscard]] float Of(ShopItemType type) const;
};

enum class ShopBundleTheme { Default, Starter, NoAds };

// NoAds when any line removes ads, else Starter for the starter bundle's
// name key, else Default.
[[nodiscard]] ShopBundleTheme ThemeOf(const LiveOps::ShopOffer& offer);

// The translated name, else the built-in English name of a known bundle,
// else "#MISSING KEY#".
[[nodiscard]] std::string BundleName(const std::string& translation, const std::string& key);

// One power-up line of a bundle card.
struct ShopBundleLine {
  enum class Icon { None, Currency, ExtraFlask, Undo, Shuffle, NoAds };
  Icon icon = Icon::None;
  bool border = false;
  std::string quantityText;
  bool operator==(const ShopBundleLine&) const = default;
};
[[nodiscard]] ShopBundleLine BundleLineOf(const LiveOps::ItemContent& content);

}  // namespace Calmorren::Game
