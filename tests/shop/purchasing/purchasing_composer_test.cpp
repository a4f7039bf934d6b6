/*
 * Runs the composed purchasing against a loopback backend with a recording store. The fixture
 * constructor starts the live-ops init, the composer and a first catalogue fetch; each test then
 * calls Fetch, which pumps the loop until the init is done and asks for the catalogue again. From
 * the fetched shop the tests follow the data outwards: to the products registered with the store,
 * to the image files and their index in the data folder, and to the saved state of a started
 * purchase. Saved state is read back through newly made data sources, not through the composer's
 * own objects.
 */
#include "shop/purchasing/purchasing_composer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "live_purchasing.h"
#include "purchasing_fixture.h"
#include "shop/purchasing/purchasing_constants.h"
#include "shop/purchasing/shop_item_texture_cache.h"

namespace Calmorren::Purchasing::testing {
namespace {

using platform::store::DesktopProductKind;
using platform::store::ProductDefinition;

// The host's purchasing started over the loopback server as the SDK host
// starts it: the live-ops init first, then the composer's start-up.
class PurchasingComposerTest : public PurchasingTest {
 protected:
  // The init is still running when this fetch is requested, and the first test expects it to end
  // unsuccessfully. Tests therefore take their shop from Fetch, not from startUpFetch.
  PurchasingComposerTest() {
    init = game.liveOps->Init();
    game.composer->Initialize();
    startUpFetch = game.composer->PurchasingManager()->FetchCatalog();  // joins the start-up's
  }
  // A fetch once the init has completed.
  LiveOps::ShopResult Fetch() {
    // EXPECT is used because gtest's ASSERT macros return without a value and so cannot stand in a
    // function with a result. After a timeout the function carries on, and its last line returns a
    // default ShopResult instead of reading the result of an unfinished task.
    EXPECT_TRUE(glimo::backend::PumpUntil(
        loop, [&] { return init.IsCompleted(); }, std::chrono::seconds(20), 0.05));
    const auto fetched = game.composer->PurchasingManager()->FetchCatalog();
    EXPECT_TRUE(glimo::backend::PumpUntil(
        loop, [&] { return fetched.IsCompleted(); }, std::chrono::seconds(20), 0.05));
    return fetched.IsCompleted() ? fetched.Result() : LiveOps::ShopResult{};
  }

  glimo::backend::TestBackend backend;
  // Built from the backend's URL, so the backend must be declared first; members are destroyed in
  // reverse order, which also ends the game before its server.
  LivePurchasing game{backend.BaseUrl(), std::make_shared<RecordingStore>()};
  engine::Task<> init;
  engine::Task<LiveOps::ShopResult> startUpFetch;
};

TEST_F(PurchasingComposerTest, AFetchRegistersTheCataloguesStoreProductsOnceEachAndCachesEveryItemImage) {
  const LiveOps::ShopResult result = Fetch();
  ASSERT_TRUE(startUpFetch.IsCompleted());
  EXPECT_FALSE(startUpFetch.Result().RequestWasSuccessful) << "the start-up's fetch ran while the init did";
  ASSERT_TRUE(result.RequestWasSuccessful);
  ASSERT_NE(result.shop, nullptr);
  const std::vector<ProductDefinition> expected{{"glimo.bundle.starter", DesktopProductKind::Consumable},
                                                {"glimo.bundle.standard", DesktopProductKind::Consumable},
                                                {"glimo.coins.small", DesktopProductKind::Consumable},
                                                {"glimo.coins.medium", DesktopProductKind::Consumable},
                                                {"glimo.coins.large", DesktopProductKind::Consumable},
                                                {"glimo.coins.large.sale", DesktopProductKind::Consumable},
                                                {"glimo.no_ads", DesktopProductKind::NonConsumable}};
  auto requested = game.desktopStore->requested();
  // Registration order is not checked, so both lists are sorted by id. The vectors must also match
  // in length, so a product registered twice fails the comparison.
  std::ranges::sort(requested, {}, &ProductDefinition::id);
  auto sorted = expected;
  std::ranges::sort(sorted, {}, &ProductDefinition::id);
  EXPECT_EQ(requested, sorted);

  loop.StepFrame(ShopItemTextureCache::kIndexSaveDelaySeconds);  // the index is written after its delay
  const auto index =
      Data::PersistentDataSource<ShopItemTextureCacheIndex>(PurchasingConstants::AssetsCacheIndexPath, std::nullopt)
          .Load();
  ASSERT_TRUE(index.Result.has_value());
  std::size_t items = 0;
  for (const auto& [name, section] : result.shop->sections) {
    for (const LiveOps::ShopItem& item : section.items) {
      ++items;
      // Relies on every item in the served catalogue having an offer with an image URL.
      const std::string& url = *item.shopOffer->itemProduct->imageUrl;
      SCOPED_TRACE(url);
      const std::string fileName = ShopItemTextureCache::HashUrl(url) + ".png";
      EXPECT_TRUE(std::filesystem::exists(DataFile("Purchasing/" + fileName)));
      EXPECT_TRUE(std::ranges::any_of(index.Result->_entries, [&](const ShopItemTextureCacheEntry& entry) {
        return entry._url == url && entry._fileName == fileName;
      }));
    }
  }
  // The loop found an entry for each item; the equal count rules out further entries beside them.
  EXPECT_EQ(index.Result->_entries.size(), items);
  EXPECT_EQ(backend.HitCount("/liveops/files/coins.png"), items) << "each picture is downloaded once";
}

TEST_F(PurchasingComposerTest, ThePictureOfAFetchedItemComesFromTheCacheWithoutADownload) {
  const LiveOps::ShopResult result = Fetch();
  ASSERT_TRUE(result.RequestWasSuccessful);
  const std::size_t downloads = backend.HitCount("/liveops/files/coins.png");
  const LiveOps::ShopItem& item = result.shop->sections.begin()->second.items.front();
  const auto image = game.composer->PurchasingManager()->GetItemImage(item, {});
  // The loop is not stepped after the call, so the image has to be ready when GetItemImage
  // returns.
  ASSERT_TRUE(image.IsCompletedSuccessfully());
  ASSERT_NE(image.Result(), nullptr);
  EXPECT_EQ(image.Result()->width(), 160);
  EXPECT_EQ(backend.HitCount("/liveops/files/coins.png"), downloads);
}

TEST_F(PurchasingComposerTest, AnOfferOnAPriceCutIsBoughtAndOwnedByItsReducedStoreProduct) {
  // Ownership is recorded for the reduced product alone and is on disk before Fetch pumps the
  // loop.
  ASSERT_FALSE(Data::PersistentDataSource<NonConsumablesData>(PurchasingConstants::NonConsumablesDataPath, std::nullopt)
                   .Save(NonConsumablesData{{"glimo.coins.large.sale"}})
                   .IsError());
  const LiveOps::ShopResult result = Fetch();
  ASSERT_TRUE(result.RequestWasSuccessful);
  const auto& coins = result.shop->sections.at("shop/section/coins").items;
  const auto large = std::ranges::find(coins, 113u, &LiveOps::ShopItem::catalogProductId);
  ASSERT_NE(large, coins.end());
  ASSERT_NE(large->shopOffer->PriceCutSale(), nullptr);

  const auto& facade = game.composer->PurchasingManager();
  EXPECT_TRUE(facade->IsOwnedNonConsumable(*large)) << "only the reduced store product is owned";
  // Stays empty until a failure arrives. A failure without a product stores an empty string, which
  // ends the wait below but fails the final comparison.
  std::optional<std::string> failed;
  const auto failures =
      facade->PurchaseFailed().Subscribe([&](const std::optional<shop::StoreProduct>& product, FailureReason) {
        failed = product ? product->StoreProductId : "";
      });
  facade->InitiatePurchase(*large->shopOffer, large->catalogProductId);
  // Read straight after InitiatePurchase with no loop step between, so the purchase must be saved
  // before that call returns. For item 113 the record holds the sale product's id and the price
  // 5.99.
  const auto started =
      Data::PersistentDataSource<PurchasingData>(PurchasingConstants::PurchasingDataPath, std::nullopt).Load();
  ASSERT_TRUE(started.Result.has_value());
  EXPECT_EQ(started.Result->_purchasingStoreProductId, "glimo.coins.large.sale");
  EXPECT_EQ(started.Result->_price, 5.99);
  EXPECT_EQ(started.Result->_purchasingCatalogProductId, 113u);
  // This run's store does not sell it.
  ASSERT_TRUE(glimo::backend::PumpUntil(
      loop, [&] { return failed.has_value(); }, std::chrono::seconds(20), 0.05));
  EXPECT_EQ(failed, "glimo.coins.large.sale");
}

}  // namespace
}  // namespace Calmorren::Purchasing::testing
