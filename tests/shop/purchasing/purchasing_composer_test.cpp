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

// The host's purchasing started over the loopback server, as the SDK host
// starts it.
class PurchasingComposerTest : public PurchasingTest {
 protected:
  PurchasingComposerTest() {
    game.composer->Initialize();
    init = game.liveOps->Init();
  }
  LiveOps::ShopResult Fetch() {
    const auto fetched = game.composer->PurchasingManager()->FetchCatalog();
    EXPECT_TRUE(glimo::backend::PumpUntil(
        loop, [&] { return fetched.IsCompleted(); }, std::chrono::seconds(20), 0.05));
    return fetched.IsCompleted() ? fetched.Result() : LiveOps::ShopResult{};
  }

  glimo::backend::TestBackend backend;
  LivePurchasing game{backend.BaseUrl(), std::make_shared<RecordingStore>()};
  engine::Task<> init;
};

TEST_F(PurchasingComposerTest, AFetchRegistersTheCataloguesStoreProductsOnceEachAndCachesEveryItemImage) {
  const LiveOps::ShopResult result = Fetch();
  ASSERT_TRUE(result.RequestWasSuccessful);
  ASSERT_NE(result.shop, nullptr);
  const std::vector<ProductDefinition> expected{
      {"glimo.bundle.starter", DesktopProductKind::Consumable}, {"glimo.bundle.standard", DesktopProductKind::Consumable},
      {"glimo.coins.small", DesktopProductKind::Consumable},    {"glimo.coins.medium", DesktopProductKind::Consumable},
      {"glimo.coins.large", DesktopProductKind::Consumable},    {"glimo.coins.large.sale", DesktopProductKind::Consumable},
      {"glimo.no_ads", DesktopProductKind::NonConsumable}};
  auto requested = game.desktopStore->requested();
  std::ranges::sort(requested, {}, &ProductDefinition::id);
  auto sorted = expected;
  std::ranges::sort(sorted, {}, &ProductDefinition::id);
  EXPECT_EQ(requested, sorted);

  loop.StepFrame(ShopItemTextureCache::kIndexSaveDelaySeconds);  // the index is written after its delay
  const auto index = Data::PersistentDataSource<ShopItemTextureCacheIndex>(PurchasingConstants::AssetsCacheIndexPath,
                                                                          std::nullopt)
                         .Load();
  ASSERT_TRUE(index.Result.has_value());
  std::size_t items = 0;
  for (const auto& [name, section] : result.shop->sections) {
    for (const LiveOps::ShopItem& item : section.items) {
      ++items;
      const std::string& url = *item.shopOffer->itemProduct->imageUrl;
      SCOPED_TRACE(url);
      const std::string fileName = ShopItemTextureCache::HashUrl(url) + ".png";
      EXPECT_TRUE(std::filesystem::exists(DataFile("Purchasing/" + fileName)));
      EXPECT_TRUE(std::ranges::any_of(index.Result->_entries, [&](const ShopItemTextureCacheEntry& entry) {
        return entry._url == url && entry._fileName == fileName;
      }));
    }
  }
  EXPECT_EQ(index.Result->_entries.size(), items);
  // The composer's start-up fetch was still running: this fetch joined it.
  EXPECT_EQ(backend.HitCount("/liveops/files/coins.png"), items) << "each picture is downloaded once";
}

TEST_F(PurchasingComposerTest, ThePictureOfAFetchedItemComesFromTheCacheWithoutADownload) {
  const LiveOps::ShopResult result = Fetch();
  ASSERT_TRUE(result.RequestWasSuccessful);
  const std::size_t downloads = backend.HitCount("/liveops/files/coins.png");
  const LiveOps::ShopItem& item = result.shop->sections.begin()->second.items.front();
  const auto image = game.composer->PurchasingManager()->GetItemImage(item, {});
  ASSERT_TRUE(image.IsCompletedSuccessfully());
  ASSERT_NE(image.Result(), nullptr);
  EXPECT_EQ(image.Result()->width(), 160);
  EXPECT_EQ(backend.HitCount("/liveops/files/coins.png"), downloads);
}

}  // namespace
}  // namespace Calmorren::Purchasing::testing
