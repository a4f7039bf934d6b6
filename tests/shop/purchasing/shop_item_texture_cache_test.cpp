/*
 * Exercises the picture cache on a real temporary data folder: one PNG per address, plus a JSON
 * index that records address, file name, size and last use. Adding or looking up a picture changes
 * the index in memory, and the change reaches disk after a delay counted in loop time or when the
 * cache ends. Ages for eviction come from a separate clock that tests set by hand, so stepping the
 * loop doesn't age a picture. Building a second cache over the same folder plays out a restart.
 */
#include "shop/purchasing/shop_item_texture_cache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/prefs/atomic_file.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "foundation/persistent_data_source.h"
#include "shop/purchasing/purchasing_constants.h"

namespace Calmorren::Purchasing {
namespace {

class ManualClock final : public DateTimeProvider::IDateTimeProvider {
 public:
  [[nodiscard]] DateTime UtcNow() const override { return now; }
  DateTime now{2026, 12, 29, 12, 0, 0, DateTimeKind::Utc};
};

// The shade goes into the red channel, so a test can tell from one pixel which picture it got
// back.
std::shared_ptr<engine::Texture2D> Picture(std::uint8_t shade) {
  auto texture = engine::Texture2D::Create(2, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) texture->SetPixel(x, y, engine::Color32{shade, 0, 0, 255});
  return texture;
}

// These addresses serve as cache keys; nothing is downloaded from them.
std::string Url(int n) { return "https://cdn.example/items/" + std::to_string(n) + ".png"; }

// A cache over a fresh data folder and a clock the test moves; index
// writes are counted.
class ShopItemTextureCacheTest : public ::testing::Test {
 protected:
  // Every call makes a new data source, so a cache built later takes its entries from the index on
  // disk. The new subscription replaces the old one, but the write count is not reset.
  std::unique_ptr<ShopItemTextureCache> MakeCache() {
    index = std::make_shared<Data::PersistentDataSource<ShopItemTextureCacheIndex>>(
        PurchasingConstants::AssetsCacheIndexPath, ShopItemTextureCacheIndex{});
    indexWrites = index->Updated().Subscribe([this](const auto&) { ++writes; });
    return std::make_unique<ShopItemTextureCache>(clock, ShopItemTextureCacheConfig{}, index);
  }
  [[nodiscard]] std::vector<ShopItemTextureCacheEntry> SavedEntries() {
    const auto loaded = index->Load();
    return loaded.Result ? loaded.Result->_entries : std::vector<ShopItemTextureCacheEntry>{};
  }
  [[nodiscard]] std::filesystem::path FileOf(const std::string& url) const {
    return folder.path() / "Purchasing" / (ShopItemTextureCache::HashUrl(url) + ".png");
  }
  // Adds `count` pictures, the first `old` of them last used 31 days ago
  // and one second apart, oldest first.
  void Fill(ShopItemTextureCache& cache, int count, int old) {
    // The clock is moved back for the old pictures and restored at the end. With old = 5, picture
    // 0 was last used exactly 31 days ago and picture 4 four seconds later, which leaves no tie
    // about which is oldest.
    const DateTime now = clock->now;
    for (int n = 0; n < count; ++n) {
      clock->now = n < old ? now - std::chrono::days(31) + std::chrono::seconds(n) : now;
      ASSERT_TRUE(cache.Add(Url(n), Picture(static_cast<std::uint8_t>(n))));
    }
    clock->now = now;
  }

  engine::LogCapture log;
  // Declared before the loop, the index and the subscription, so the folder outlives them during
  // teardown.
  engine::testing::ScopedDataFolder folder;
  engine::PlayerLoop loop;
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  std::shared_ptr<Data::PersistentDataSource<ShopItemTextureCacheIndex>> index;
  engine::Subscription indexWrites;
  int writes = 0;
};

// The expected values are well-known SHA-256 digests, independent of the code under test. File
// names on disk depend on this hash: a different one would no longer find pictures saved by
// earlier runs.
TEST(ShopItemTextureCacheNames, AFileIsNamedByTheLowerHexSha256OfItsAddress) {
  const struct {
    std::string url;
    std::string hash;
  } cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShopItemTextureCache::HashUrl(c.url), c.hash) << c.url;
}

TEST_F(ShopItemTextureCacheTest, AnAddedPictureIsWrittenIndexedAndFoundAgainAfterARestart) {
  const std::string url = "https://cdn.example/\xC3\xA9t\xC3\xA9.png";  // UTF-8 bytes are hashed as they are
  {
    auto cache = MakeCache();
    EXPECT_TRUE(cache->Add(url, Picture(200)));
    // One full delay passes so that the index is on disk before the saved entries are read.
    loop.StepFrame(ShopItemTextureCache::kIndexSaveDelaySeconds);
  }
  ASSERT_TRUE(std::filesystem::exists(FileOf(url)));
  const auto entries = SavedEntries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0]._url, url);
  EXPECT_EQ(entries[0]._fileName, ShopItemTextureCache::HashUrl(url) + ".png");
  EXPECT_EQ(entries[0]._fileSizeBytes, static_cast<std::int64_t>(std::filesystem::file_size(FileOf(url))));
  EXPECT_EQ(entries[0]._lastAccessUtcTicks, clock->now.Ticks());
  // The file's own names, which earlier runs' files are read by.
  const auto text =
      Serialization::Json::parse(engine::ReadWholeFile(folder.path() / "Purchasing/AssetsCacheIndex.json"));
  ASSERT_EQ(text.at("entries").size(), 1u);
  const auto& written = text.at("entries").at(0);
  EXPECT_EQ(written.at("url"), url);
  EXPECT_EQ(written.at("file_name"), entries[0]._fileName);
  EXPECT_EQ(written.at("file_size_bytes"), entries[0]._fileSizeBytes);
  EXPECT_EQ(written.at("last_access_utc_ticks"), entries[0]._lastAccessUtcTicks);

  auto restarted = MakeCache();
  // Moving the clock an hour separates the time of this lookup from the time of the add, so the
  // last check can tell which of them was saved.
  clock->now = clock->now + std::chrono::hours(1);
  const auto texture = restarted->GetShopItemTexture(url);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->width(), 2);
  EXPECT_EQ(texture->GetPixel(1, 1).r, 200);
  loop.StepFrame(ShopItemTextureCache::kIndexSaveDelaySeconds);
  EXPECT_EQ(SavedEntries()[0]._lastAccessUtcTicks, clock->now.Ticks()) << "the lookup touched it";
}

TEST_F(ShopItemTextureCacheTest, ASecondAddOfAnAddressAnswersFalseAndKeepsTheFirstFile) {
  auto cache = MakeCache();
  ASSERT_TRUE(cache->Add(Url(1), Picture(10)));
  const std::string first = engine::ReadWholeFile(FileOf(Url(1)));
  // A different shade is used on purpose: if the second add replaced the picture, both the file
  // bytes and the pixel would change.
  EXPECT_FALSE(cache->Add(Url(1), Picture(99)));
  EXPECT_EQ(engine::ReadWholeFile(FileOf(Url(1))), first);
  EXPECT_EQ(cache->GetShopItemTexture(Url(1))->GetPixel(0, 0).r, 10);
}

TEST_F(ShopItemTextureCacheTest, AnIndexedPictureWhoseFileIsGoneOrBrokenIsNotCached) {
  const struct {
    const char* name;
    std::function<void(const std::filesystem::path&)> damage;
  } cases[] = {
      {"deleted", [](const std::filesystem::path& file) { std::filesystem::remove(file); }},
      {"not a picture", [](const std::filesystem::path& file) { std::ofstream(file, std::ios::trunc) << "junk"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      auto cache = MakeCache();
      ASSERT_TRUE(cache->Add(Url(1), Picture(10)));
    }
    // The first cache has ended by now and its index is written. The file is damaged behind the
    // index, so the new cache still lists the address but cannot load the picture.
    c.damage(FileOf(Url(1)));
    auto cache = MakeCache();
    EXPECT_EQ(cache->GetShopItemTexture(Url(1)), nullptr);
    EXPECT_TRUE(cache->Add(Url(1), Picture(20))) << "the entry was dropped, so the picture can be cached again";
    EXPECT_EQ(cache->GetShopItemTexture(Url(1))->GetPixel(0, 0).r, 20);
    // The cache must end before the folder is removed, because a late index write on its way out
    // could put files back for the next case.
    cache.reset();
    std::filesystem::remove_all(folder.path() / "Purchasing");
  }
}

TEST_F(ShopItemTextureCacheTest, EvictionDeletesOnlyPicturesUnusedForLongerThanTheLimitAndOnlyAsManyAsNeeded) {
  const struct {
    const char* name;
    int old;
    std::vector<int> evicted;
  } cases[] = {
      {"every picture recent", 0, {}},
      {"five old pictures", 5, {0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both the folder and the log carry over between cases. Leftover pictures would change the
    // count, and an old warning would satisfy the log check.
    std::filesystem::remove_all(folder.path() / "Purchasing");
    log.Clear();
    auto cache = MakeCache();
    Fill(*cache, 30, c.old);
    EXPECT_FALSE(log.Contains(ShopItemTextureCache::kEvictionWarning)) << "30 pictures are within the limit";
    // The 31st picture goes over the count limit and starts the eviction. With no old pictures
    // nothing qualifies, so all 31 stay despite the limit. With five, deleting picture 0 brings
    // the count back to 30, so pictures 1 to 4 stay although they are old too.
    ASSERT_TRUE(cache->Add(Url(30), Picture(30)));
    EXPECT_TRUE(log.Contains("Texture cache eviction triggered. Count=31, Size=0Mb"));
    loop.StepFrame(ShopItemTextureCache::kIndexSaveDelaySeconds);
    const auto entries = SavedEntries();
    EXPECT_EQ(entries.size(), 31u - c.evicted.size());
    for (int n = 0; n <= 30; ++n) {
      const bool evicted = std::ranges::find(c.evicted, n) != c.evicted.end();
      EXPECT_EQ(std::filesystem::exists(FileOf(Url(n))), !evicted) << n;
      EXPECT_EQ(cache->GetShopItemTexture(Url(n)) == nullptr, evicted) << n;
    }
  }
}

TEST_F(ShopItemTextureCacheTest, TheIndexIsWrittenOnceForEveryBatchOfChanges) {
  constexpr double kDelay = ShopItemTextureCache::kIndexSaveDelaySeconds;
  auto cache = MakeCache();
  // The ten steps add up to half the delay, and the half step after the loop completes it. The
  // last add is then only 0.55 of a delay old, so the write that follows shows that the delay runs
  // from the first change of a batch and is not restarted by later ones.
  for (int n = 0; n < 10; ++n) {
    ASSERT_TRUE(cache->Add(Url(n), Picture(1)));
    loop.StepFrame(kDelay / 20);
  }
  EXPECT_EQ(writes, 0) << "nothing is written while the batch goes on";
  loop.StepFrame(kDelay / 2);
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(SavedEntries().size(), 10u);

  // The clock has not moved since the adds, yet these lookups still count as changes. Ten of them
  // share a single write.
  for (int n = 0; n < 10; ++n) ASSERT_NE(cache->GetShopItemTexture(Url(n)), nullptr);
  loop.StepFrames(3, kDelay);
  EXPECT_EQ(writes, 2);
  loop.StepFrames(3, kDelay);
  EXPECT_EQ(writes, 2) << "nothing changed";
  ASSERT_NE(cache->GetShopItemTexture(Url(0)), nullptr);
  cache.reset();
  EXPECT_EQ(writes, 3) << "a touch still unsaved is written when the cache ends";
}

}  // namespace
}  // namespace Calmorren::Purchasing
