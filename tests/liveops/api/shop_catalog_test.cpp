/*
 * Reads a JSON catalogue into a Shop and checks the values, the sale logic, the derived list of
 * store ids and the text written back. One large fixture, kCatalogue, serves most of the tests, so
 * changing an item in it affects several expectations at once. The later tests use a fixture that
 * captures the log, because reading also drops offers it cannot sell and slots beyond the shop's
 * bounds, and reports that as warnings instead of failing the whole read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/log.h"
#include "foundation/json_serializer.h"
#include "liveops/api/shop_catalog.h"

namespace Calmorren::LiveOps {
namespace {

using Serialization::Json;
using Serialization::JsonSerializer;
using Serialization::NullValueHandling;

// Refused offers and cut-off sections still give a Shop, with a warning in the log; the text
// itself must parse, as the result is unwrapped unchecked.
Shop Read(const std::string& text) { return JsonSerializer().FromText<Shop>(text).value(); }
// As the cache file writes it: every member, absent ones as null.
std::string Write(const Shop& shop) { return JsonSerializer(NullValueHandling::Include).ToText(shop, false); }

// Two sections; price-cut sales with and without a reduced price (one on the
// regular store id); a more-value sale; an unknown sale kind; an in-game
// offer naming a store id; a store id repeated across sections; a nested
// payload; limits, positions and a preset.
constexpr const char* kCatalogue = R"({
  "id": 4, "config_ref": "cfg", "unknown_member": true,
  "preset": {"key": "discounted", "valid_to": 1767225600, "localisations": [{"disclaimer_text": "d"}]},
  "sections": {
    "shop/section/coins": {"items": [
      {"catalog_product_id": 1, "purchase_limit": {"cooldown_time_left": 30, "next_cooldown": 60,
                                                   "remaining_purchases": 0, "max_purchases": 2},
       "position": {"row": 1, "column": 2},
       "offer": {"product_type": "cash_product", "product_id": 11, "price_type": "store_product",
                 "price": {"store_product_id": "coins.a", "value": 99.99}, "intent_jwt": "jwt",
                 "sale": {"sale_type": "price_cut", "discount": 40,
                          "price": {"store_product_id": "coins.a.sale", "value": 5.99}},
                 "product": {"image_url": "http://x/a.png", "display_name_key": "k",
                             "content": [{"uuid": "u1", "item_type": "coins", "quantity": 100,
                                          "payload": { "nested" : { "deep" : [1, 2] } },
                                          "backup": [{"uuid": "b", "item_type": "coins", "quantity": 1}]}]}}},
      {"catalog_product_id": 2,
       "offer": {"price_type": "store_product", "price": {"store_product_id": "coins.b", "value": 1},
                 "sale": {"sale_type": "price_cut", "discount": 10, "price": null}}},
      {"catalog_product_id": 3,
       "offer": {"price_type": "store_product", "price": {"store_product_id": "coins.c", "value": 2},
                 "sale": {"sale_type": "price_cut", "price": {"store_product_id": "coins.c", "value": 1}}}}
    ]},
    "shop/section/bundles": {"items": [
      {"catalog_product_id": 4,
       "offer": {"price_type": "store_product", "price": {"store_product_id": "coins.b", "value": 3},
                 "sale": {"sale_type": "more_value", "percents": 50,
                          "content": [{"uuid": "u1", "item_type": "coins", "quantity": 150}]}}},
      {"catalog_product_id": 5,
       "offer": {"price_type": "store_product", "price": {"store_product_id": "bundle.d", "value": 0.5},
                 "sale": {"sale_type": "mystery_box", "discount": 99}}},
      {"catalog_product_id": 6,
       "offer": {"price_type": "in_game_currency", "price": {"store_product_id": "not.a.store.offer", "value": 900},
                 "sale": {"sale_type": "extra_amount", "extra_amount": 2.5}}},
      {"catalog_product_id": 7, "offer": {"price_type": "barter", "product_type": "gift"}}
    ]}
  }})";

// Within an item the regular id comes before the sale id, giving "coins.a" then "coins.a.sale".
// Item 3 has "coins.c" as both and adds it once, and item 4 repeats "coins.b" from another section
// and adds nothing. Item 6 names an id too, but its price type is in-game currency, so the id is
// left out.
TEST(ShopCatalogTest, StoreProductIdsListEveryStorePriceOnceInTheOrderFirstMet) {
  EXPECT_EQ(Read(kCatalogue).StoreProductIds,
            (std::vector<std::string>{"coins.a", "coins.a.sale", "coins.b", "coins.c", "bundle.d"}));
  EXPECT_TRUE(Read(R"({"sections": {}})").StoreProductIds.empty());
}

struct SaleCase {
  std::uint32_t catalogProductId;
  SaleType saleType;
  bool priceCut, moreValue, extraAmount;
  // The id expected from CurrentPrice(), which is the sale's price if a price cut has one and the
  // regular price otherwise.
  const char* currentStoreId;
};

TEST(ShopCatalogTest, TheSaleTypeChoosesTheSaleKindAndTheCurrentPrice) {
  const SaleCase cases[] = {
      {1, SaleType::PriceCut, true, false, false, "coins.a.sale"},
      {2, SaleType::PriceCut, true, false, false, "coins.b"},  // no reduced price: the regular one
      {4, SaleType::MoreValue, false, true, false, "coins.b"},
      {5, SaleType::None, false, false, false, "bundle.d"},  // an unknown kind acts as no sale
      {6, SaleType::ExtraAmount, false, false, true, "not.a.store.offer"},
  };
  const Shop shop = Read(kCatalogue);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.catalogProductId);
    // Points into shop, which outlives it. It stays null if the fixture has no item with that id,
    // and the assertion below then stops the test before the pointer is used.
    const ShopOffer* offer = nullptr;
    for (const auto& [name, section] : shop.sections)
      for (const auto& item : section.items)
        if (item.catalogProductId == c.catalogProductId) offer = &*item.shopOffer;
    ASSERT_NE(offer, nullptr);
    // Holds for item 5 as well: a sale of unknown kind is still present as an object, and it is
    // SaleType() that reports None. Testing for the presence of a sale is therefore not enough to
    // know that one applies.
    EXPECT_TRUE(offer->sale.has_value());
    EXPECT_EQ(offer->SaleType(), c.saleType);
    EXPECT_EQ(offer->PriceCutSale() != nullptr, c.priceCut);
    EXPECT_EQ(offer->MoreValueSale() != nullptr, c.moreValue);
    EXPECT_EQ(offer->ExtraAmountSale() != nullptr, c.extraAmount);
    EXPECT_EQ(offer->CurrentPrice()->storeProductId, c.currentStoreId);
  }
}

TEST(ShopCatalogTest, ValuesReadAsTheirTypesAndUnknownNamesAsNone) {
  const Shop shop = Read(kCatalogue);
  const ShopItem& first = shop.sections.at("shop/section/coins").items[0];
  // The fraction is cut off, not rounded: 99.99 gives 99 and, below, 0.5 gives 0. UsdCurrency()
  // keeps the full value.
  EXPECT_EQ(first.shopOffer->price->GameCurrency(), 99);
  EXPECT_DOUBLE_EQ(first.shopOffer->price->UsdCurrency(), 99.99);
  EXPECT_EQ(shop.sections.at("shop/section/bundles").items[1].shopOffer->price->GameCurrency(), 0);  // 0.5
  // Cutting goes toward zero from below as well, so -0.5 becomes 0 and not -1.
  EXPECT_EQ((ShopItemPrice{std::nullopt, -0.5}.GameCurrency()), 0);
  // A value too large for 32 bits stops at the maximum, since converting such a double to an int
  // directly is undefined behaviour.
  EXPECT_EQ((ShopItemPrice{std::nullopt, 1e12}.GameCurrency()), INT32_MAX);
  // Zero purchases left is a value of its own and must not be confused with a missing limit.
  EXPECT_EQ(first.purchaseLimit->remainingPurchases, 0u);
  EXPECT_EQ(first.position->column, 2);
  // The nested payload is kept as compact text, without the spaces the fixture has around its
  // braces and colons.
  EXPECT_EQ(first.shopOffer->itemProduct->itemContent->at(0).payload.Text, R"({"nested":{"deep":[1,2]}})");
  EXPECT_EQ(shop.preset->key, PresetKey::Discounted);
  // valid_to counts seconds since 1970 in UTC: 1767225600 / 86400 is 20454 days, which is the
  // start of 2026.
  EXPECT_EQ(shop.preset->ValidTo(), DateTime::ParseIso("2026-01-01T00:00:00Z"));
  const ShopOffer& odd = *shop.sections.at("shop/section/bundles").items[3].shopOffer;
  EXPECT_EQ(odd.priceType, PriceType::None);
  EXPECT_EQ(odd.productType, ProductType::None);
  // A map sorted by name would put "shop/section/bundles" first, and the order of StoreProductIds
  // would change with it.
  EXPECT_EQ(shop.sections.begin()->first, "shop/section/coins");  // the JSON object's order
}

// Members the model does not know are lost on writing, and the store ids are left out because
// reading derives them again from the offers.
TEST(ShopCatalogTest, WritingKeepsTheWireFormAndLeavesTheDerivedIdsOut) {
  const Json written = Json::parse(Write(Read(kCatalogue)));
  EXPECT_FALSE(written.contains("StoreProductIds"));
  EXPECT_FALSE(written.contains("unknown_member"));
  const Json& offer = written["sections"]["shop/section/coins"]["items"][0]["offer"];
  // The payload is held as text in the record, yet it has to be written as a JSON object and not
  // as a quoted string.
  EXPECT_TRUE(offer["product"]["content"][0]["payload"].is_object());
  EXPECT_EQ(offer["product"]["content"][0]["payload"]["nested"]["deep"][1], 2);
  EXPECT_EQ(offer["price_type"], "store_product");
  EXPECT_EQ(offer["sale"]["sale_type"], "price_cut");
  // The fixture's offer has no "source"; it appears as null because Write includes absent members.
  EXPECT_TRUE(offer["source"].is_null());
  const Json& unknown = written["sections"]["shop/section/bundles"]["items"][1]["offer"]["sale"];
  // An unknown sale keeps nothing but its kind, written as "None": the discount of 99 it came with
  // is gone. "None" is no known wire name either, so reading it again gives None once more.
  EXPECT_EQ(unknown, (Json{{"sale_type", "None"}}));
  EXPECT_EQ(written["sections"]["shop/section/bundles"]["items"][3]["offer"]["price_type"], "None");
}

struct RoundTripCase {
  const char* name;
  const char* text;
};

// The first read may lose unknown names and members, so the comparison starts from its result and
// not from the input text. From there on nothing may change: the second record equals the first,
// and both are written as the same text. The cases include absent members, explicit nulls and
// enums given as numbers.
TEST(ShopCatalogTest, ReadWriteReadGivesTheSameCatalogue) {
  const RoundTripCase cases[] = {
      {"full fixture", kCatalogue},
      {"empty object", "{}"},
      {"empty sections", R"({"sections": {}})"},
      {"section without items", R"({"sections": {"a": {}}})"},
      {"offer without anything", R"({"sections": {"a": {"items": [{"offer": {}}]}}})"},
      {"null members", R"({"config_ref": null, "preset": null, "sections": {"a": {"items": [
                          {"purchase_limit": null, "offer": {"sale": null, "price": null, "product": null}}]}}})"},
      {"numeric enums", R"({"sections": {"a": {"items": [{"offer": {"price_type": 1, "product_type": 7,
                          "price": {"store_product_id": "s", "value": 1}, "sale": {"sale_type": 3}}}]}}})"},
      {"more value without content",
       R"({"sections": {"a": {"items": [{"offer": {"sale": {"sale_type": "more_value"}}}]}}})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Shop first = Read(c.text);
    const Shop again = Read(Write(first));
    EXPECT_EQ(again, first);
    EXPECT_EQ(Write(again), Write(first));
  }
}

// Both come out as empty containers, so callers can loop over them without a presence check.
TEST(ShopCatalogTest, MissingSectionsAndItemsReadAsEmpty) {
  EXPECT_TRUE(Read(R"({"id": 1})").sections.empty());
  EXPECT_TRUE(Read(R"({"sections": {"a": {}}})").sections.at("a").items.empty());
}

class ShopCatalogLogTest : public ::testing::Test {
 protected:
  // The tests count warnings, so the level has to let them through. The settings belong to the
  // default factory and outlast the test, which is why the destructor sets the level again.
  ShopCatalogLogTest() { Logging::LoggerFactory::Default().Settings().SetLogLevel(Logging::LogLevel::Warning); }
  ~ShopCatalogLogTest() override { Logging::LoggerFactory::Default().Settings().SetLogLevel(Logging::LogLevel::Error); }
  // As a member it exists before the constructor's body runs and is destroyed after the
  // destructor's body, so it captures throughout the test.
  engine::LogCapture log;
};

// Item 1 has no price object at all and is dropped. Item 2 has one without a value, which is
// enough to keep it, and item 3 is free and needs none.
TEST_F(ShopCatalogLogTest, AStorePricedOfferWithoutAPriceIsSkippedWithAWarning) {
  const Shop shop = Read(R"({"sections": {"a": {"items": [
      {"catalog_product_id": 1, "offer": {"product_id": 9, "price_type": "store_product"}},
      {"catalog_product_id": 2, "offer": {"price_type": "store_product", "price": {"store_product_id": "s"}}},
      {"catalog_product_id": 3, "offer": {"price_type": "free"}}]}}})");
  const auto& items = shop.sections.at("a").items;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].catalogProductId, 2u);
  EXPECT_EQ(items[1].catalogProductId, 3u);
  EXPECT_EQ(shop.StoreProductIds, std::vector<std::string>{"s"});
  // The 9 is the offer's product_id, not the item's catalog_product_id, which is 1.
  EXPECT_TRUE(log.Contains("Store-priced offer 9 of section \"a\" has no price; skipped."));
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
}

// Prices and quantities a shop could never charge or grant: the offer is
// refused, the rest of the catalogue kept.
TEST_F(ShopCatalogLogTest, OffersWithAPriceOrQuantityOutOfRangeAreSkippedAndTheRestKept) {
  const struct {
    const char* name;
    const char* offer;
    // A part of the expected line. The first case has it whole, the others just the reason that
    // differs.
    const char* warning;
  } cases[] = {
      {"a negative store price",
       R"({"product_id": 7, "price_type": "store_product", "price": {"store_product_id": "s", "value": -5.99}})",
       "Offer 7 of section \"a\" has a price of -5.99; skipped."},
      {"a negative coin price", R"({"product_id": 7, "price_type": "in_game_currency", "price": {"value": -905}})",
       "has a price of -905"},
      {"a coin price beyond an int",
       R"({"product_id": 7, "price_type": "in_game_currency", "price": {"value": 3000000000}})",
       "has a price of 3000000000"},
      {"a negative sale price",
       R"({"product_id": 7, "price_type": "store_product", "price": {"store_product_id": "s", "value": 1.99},
           "sale": {"sale_type": "price_cut", "price": {"store_product_id": "t", "value": -0.5}}})",
       "has a sale price of -0.5"},
      {"a coin pack of -1000",
       R"({"product_id": 7, "price_type": "free", "product": {"content": [{"item_type": "coins", "quantity": -1000}]}})",
       "has a content quantity out of range"},
      {"a quantity beyond an int",
       R"({"product_id": 7, "price_type": "free",
           "product": {"content": [{"item_type": "coins", "quantity": 5000000000}]}})",
       "has a content quantity out of range"},
      {"a negative more-value quantity",
       R"({"product_id": 7, "price_type": "free", "sale": {"sale_type": "more_value", "content": [{"quantity": -1}]}})",
       "has a sale quantity out of range"},
      {"a negative extra amount",
       R"({"product_id": 7, "price_type": "free", "sale": {"sale_type": "extra_amount", "extra_amount": -2}})",
       "has an extra amount of -2"},
  };
  // Follows the bad offer in each catalogue, to show that one refusal does not end the reading of
  // the section.
  constexpr const char* kGood =
      R"({"product_id": 8, "price_type": "store_product", "price": {"store_product_id": "good", "value": 0.99},
          "product": {"content": [{"item_type": "coins", "quantity": 1000}]}})";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The capture lasts for the whole test, so without this the count of one warning would include
    // those of earlier cases.
    log.Clear();
    const Shop shop = Read(std::string(R"({"sections": {"a": {"items": [{"catalog_product_id": 1, "offer": )") +
                           c.offer + R"(}, {"catalog_product_id": 2, "offer": )" + kGood + "}]}}}");
    const auto& items = shop.sections.at("a").items;
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].catalogProductId, 2u);
    // The ids "s" and "t" of refused offers must not get into the list, so the list has to be
    // built from what was kept.
    EXPECT_EQ(shop.StoreProductIds, std::vector<std::string>{"good"});
    EXPECT_TRUE(log.Contains(c.warning)) << c.warning;
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
  }
}

// A hundred thousand slots would freeze the shop that builds them: what it
// can show is kept, in order, and the rest dropped with one line.
TEST_F(ShopCatalogLogTest, ACatalogueBeyondWhatTheShopShowsKeepsItsFirstSlotsAndSections) {
  // The first section gets the given number of slots and every later one a single slot. With 3
  // sections and 4 * 512 slots that is 2048 + 1 + 1 = 2050, the number in the warning below.
  const auto catalogue = [](std::size_t sectionCount, std::size_t firstSectionSlots) {
    Json sections = Json::object();
    for (std::size_t section = 0; section < sectionCount; ++section) {
      Json items = Json::array();
      for (std::size_t item = 0; item < (section == 0 ? firstSectionSlots : 1); ++item)
        items.push_back({{"catalog_product_id", item}, {"offer", {{"product_id", item}, {"price_type", "free"}}}});
      sections["s" + std::to_string(section)] = {{"items", std::move(items)}};
    }
    // The cut keeps what comes first, so the sections have to stay in the order they were added
    // here. Sorted by name, "s10" would come before "s2", and of forty sections the 32nd would be
    // "s37" instead of the "s31" expected below.
    return Read(Json{{"sections", sections}}.dump());
  };
  const Shop slots = catalogue(3, 4 * Shop::kMaxItems);
  // The first section uses up all 512 slots, so "s1" and "s2" are left out entirely and not kept
  // as empty sections.
  ASSERT_EQ(slots.sections.size(), 1u) << "the sections after the last slot kept go too";
  EXPECT_EQ(slots.sections.begin()->first, "s0");
  EXPECT_EQ(slots.sections.begin()->second.items.size(), Shop::kMaxItems);
  // The ids count up from 0, so the last one kept is 511.
  EXPECT_EQ(slots.sections.begin()->second.items.back().catalogProductId, Shop::kMaxItems - 1);
  EXPECT_TRUE(log.Contains("Catalogue of 3 sections and 2050 slots; the shop shows at most 32 and 512"));
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);

  log.Clear();
  // Forty sections of one slot each are far below the slot limit, so here the section limit alone
  // does the cutting.
  const Shop sections = catalogue(Shop::kMaxSections + 8, 1);
  ASSERT_EQ(sections.sections.size(), Shop::kMaxSections);
  EXPECT_EQ(std::prev(sections.sections.end())->first, "s" + std::to_string(Shop::kMaxSections - 1));
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);

  log.Clear();
  const Shop small = Read(kCatalogue);
  EXPECT_EQ(small.sections.at("shop/section/bundles").items.size(), 4u)
      << "a catalogue within the bounds is kept whole";
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0u);
}

}  // namespace
}  // namespace Calmorren::LiveOps
