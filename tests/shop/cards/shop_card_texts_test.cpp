/*
 * Tests the rules that turn shop data into what a card says and which card is used. The first half
 * covers texts: cooldown times, prices the font can draw, and the price label for each price type.
 * The second half builds offers with OfferOf and checks the card kind, height, bundle theme,
 * bundle name and line layout derived from their contents. Apart from the lookup of missing
 * characters, which is passed in as a function, the tested functions work on plain values.
 */
#include "shop/cards/shop_card_texts.h"

#include <gtest/gtest.h>

#include "shop/cards/shop_card_kinds.h"

namespace Game::Shop {
namespace {

using Calmorren::LiveOps::PriceType;

// Hours carry no leading zero, minutes and seconds do, and a day part appears once there is a full
// day: 90000 s is 86400 + 3600, so "1:1:00:00". Negative times read as zero.
TEST(FormatCooldownTest, GeneralShortTimeSpan) {
  struct Case {
    std::int64_t seconds;
    const char* text;
  };
  for (const Case c : {Case{2, "0:00:02"}, Case{0, "0:00:00"}, Case{59, "0:00:59"}, Case{3725, "1:02:05"},
                       Case{86399, "23:59:59"}, Case{90000, "1:1:00:00"}, Case{-3, "0:00:00"}})
    EXPECT_EQ(FormatCooldown(c.seconds), c.text) << c.seconds;
}


TEST(GetPriceTextTest, PicksATextTheFontCanDraw) {
  // The callback returns the characters of the text that the font lacks; an empty result means the
  // text can be drawn as it is.
  const MissingCharacters all = [](std::string_view) { return std::u32string(); };
  EXPECT_EQ(GetPriceText("$4.99", 4.99, "USD", all), "$4.99");
  // A script the font lacks: the ISO code and the decimal price.
  const MissingCharacters noRupee = [](std::string_view utf8) {
    return utf8.find("\xE2\x82\xB9") != std::string_view::npos ? std::u32string(U"\u20B9") : std::u32string();
  };
  // The literal is split because a hex escape takes in every hex digit that follows, so "\xB9399"
  // would be read as one character. The fallback price is built from the number, and a whole
  // amount gets no decimals.
  EXPECT_EQ(GetPriceText("\xE2\x82\xB9" "399", 399, "INR", noRupee), "INR 399");
  // The store's text has a decimal comma, yet the fallback has a point: nothing of the store's
  // text is kept.
  EXPECT_EQ(GetPriceText("\xE2\x82\xAC" "4,99", 4.99, "USD",
                         [](std::string_view utf8) {
                           return utf8.find("\xE2\x82\xAC") != std::string_view::npos ? std::u32string(U"\u20AC")
                                                                                       : std::u32string();
                         }),
            "USD 4.99");
  // Characters still missing in the fallback become spaces.
  const MissingCharacters noNineNoS = [](std::string_view utf8) {
    std::u32string missing;
    if (utf8.find('$') != std::string_view::npos) missing += U'$';
    if (utf8.find('9') != std::string_view::npos) missing += U'9';
    if (utf8.find('S') != std::string_view::npos) missing += U'S';
    return missing;
  };
  // The fallback goes through the callback as well. "USD 4.99" loses its S and both nines, each to
  // one space, so the text keeps its length.
  EXPECT_EQ(GetPriceText("$4.99", 4.99, "USD", noNineNoS), "U D 4.  ");
}

TEST(GetPriceLabelTextTest, ByPriceType) {
  const PriceLabelTerms terms{"Free", "Watch"};
  struct Case {
    int type;
    std::optional<std::string> text;
  };
  // Types 0 and 5 read as free, 1 and 4 show the store's price text, 2 shows the amount of 300 and
  // 3 the watch term. A number outside the known types, here 42, gives no text at all instead of a
  // wrong price.
  for (const Case& c : {Case{0, "Free"}, Case{5, "Free"}, Case{1, "$4.99"}, Case{4, "$4.99"}, Case{2, "300"},
                        Case{3, "Watch"}, Case{42, std::nullopt}})
    EXPECT_EQ(GetPriceLabelText(static_cast<PriceType>(c.type), "$4.99", 300, terms), c.text) << c.type;
}

}  // namespace
}  // namespace Game::Shop

namespace Calmorren::Game {
namespace {

// Builds an offer with one content entry per pair, in the given order. Price, sale and label keep
// their defaults, as the functions tested here go by content and name key.
LiveOps::ShopOffer OfferOf(std::vector<std::pair<std::string, std::int64_t>> lines, std::string nameKey = "") {
  LiveOps::ShopOffer offer;
  std::vector<LiveOps::CachedItemContent> content;
  for (const auto& [type, quantity] : lines) {
    LiveOps::CachedItemContent entry;
    entry.itemType = type;
    entry.quantity = quantity;
    content.push_back(entry);
  }
  offer.itemProduct = LiveOps::ItemProduct{std::nullopt, nameKey, content};
  return offer;
}

TEST(ShopCardKindTest, TheContentPicksTheCardAndItsHeight) {
  struct Case {
    std::vector<std::pair<std::string, std::int64_t>> lines;
    ShopItemType kind;
    float height;
  };
  const ShopCardHeights heights;
  // The number of lines decides first: two or more make a bundle, even when both are remove_ads. A
  // single remove_ads line gets its own card, and an offer without lines is treated as coins.
  for (const Case& c : {Case{{{"remove_ads", 1}}, ShopItemType::NoAds, 246},
                        Case{{{"coins", 500}}, ShopItemType::Coins, 192},
                        Case{{}, ShopItemType::Coins, 192},
                        Case{{{"coins", 500}, {"undo", 2}}, ShopItemType::Bundle, 462},
                        Case{{{"remove_ads", 1}, {"remove_ads", 1}}, ShopItemType::Bundle, 462}}) {
    const ShopItemType kind = KindOf(OfferOf(c.lines));
    EXPECT_EQ(kind, c.kind) << c.lines.size();
    EXPECT_EQ(heights.Of(kind), c.height);
  }
}

TEST(ShopBundleThemeTest, NoAdsWinsOverTheStarterKey) {
  // One remove_ads line among others settles the theme, wherever it stands, although the key asks
  // for the starter look. The name key counts only when there is no such line.
  EXPECT_EQ(ThemeOf(OfferOf({{"coins", 1}, {"remove_ads", 1}, {"undo", 2}}, "shop/bundle/starter")),
            ShopBundleTheme::NoAds);
  EXPECT_EQ(ThemeOf(OfferOf({{"coins", 1}, {"undo", 2}}, "shop/bundle/starter")), ShopBundleTheme::Starter);
  EXPECT_EQ(ThemeOf(OfferOf({{"coins", 1}, {"undo", 2}}, "shop/bundle/advanced")), ShopBundleTheme::Default);
}

TEST(ShopBundleNameTest, FallsBackToTheBuiltInNames) {
  // A translated name wins over the key. An empty one stands for a missing translation and leads
  // to the built-in name, and a key without one shows the missing-key marker.
  EXPECT_EQ(BundleName("Mega", "shop/bundle/advanced"), "Mega");
  EXPECT_EQ(BundleName("", "shop/bundle/advanced"), "Advanced Bundle");
  EXPECT_EQ(BundleName("", "shop/bundle/starter"), "Starter Bundle");
  EXPECT_EQ(BundleName("", "shop/bundle/standard"), "Standard Bundle");
  EXPECT_EQ(BundleName("", "shop/bundle/other"), "#MISSING KEY#");
}

TEST(ShopBundleLineTest, IconBorderAndQuantityByItemType) {
  using Icon = ShopBundleLine::Icon;
  struct Case {
    const char* type;
    ShopBundleLine line;
  };
  // Coins show the bare quantity, while undo, shuffle and extra_flask get a border and a plus
  // sign. remove_ads shows fixed words whatever its quantity, and an unknown type gives an empty
  // line instead of an error.
  for (const Case& c : {Case{"coins", {Icon::Currency, false, "2"}}, Case{"extra_flask", {Icon::ExtraFlask, true, "+2"}},
                        Case{"undo", {Icon::Undo, true, "+2"}}, Case{"shuffle", {Icon::Shuffle, true, "+2"}},
                        Case{"remove_ads", {Icon::NoAds, false, "No Ads"}}, Case{"gems", {Icon::None, false, ""}}}) {
    LiveOps::ItemContent content;
    content.itemType = c.type;
    content.quantity = 2;
    EXPECT_EQ(BundleLineOf(content), c.line) << c.type;
  }
}

}  // namespace
}  // namespace Calmorren::Game
