/*
 * Tests how a shop item's picture is fetched: the server provider downloads from a local test
 * backend, checks and decodes the bytes, and the composite puts a cache in front of it. A failed,
 * refused or cancelled download answers a null texture and logs a warning naming the product and
 * the address, instead of throwing. Downloads progress while the loop is pumped, so tests wait
 * through a helper that steps it until the task completes. Query parameters on the address tell
 * the backend to delay its reply or answer with an error status.
 */
#include "shop/purchasing/shop_item_texture_providers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "backend/test_backend.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "foundation/lifecycle/system_date_time_provider.h"
#include "foundation/logger_factory.h"

namespace Calmorren::Purchasing {
namespace {

using Texture = std::shared_ptr<engine::Texture2D>;

// The default product id 5 is the one the expected warning texts name.
LiveOps::ShopItem ItemWithImage(std::optional<std::string> url, std::uint32_t productId = 5) {
  LiveOps::ShopItem item;
  item.shopOffer = LiveOps::ShopOffer{};
  item.shopOffer->productId = productId;
  item.shopOffer->itemProduct = LiveOps::ItemProduct{};
  item.shopOffer->itemProduct->imageUrl = std::move(url);
  return item;
}

// PNG bytes whose header announces `width` by `height` texels, then junk.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
  std::string bytes = "\x89PNG\r\n\x1a\n";
  // The explicit length 8 is needed because the text starts with zero bytes, at which a plain C
  // string would end.
  bytes += std::string("\0\0\0\x0dIHDR", 8);
  // PNG stores each side as four bytes, highest first: 4096 becomes 00 00 10 00. The width comes
  // first, then the height.
  for (const std::uint32_t side : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((side >> shift) & 0xff);
  return bytes + std::string(64, '\x01');
}

// Reads the picture from the source tree, so the decode test can look at its bytes without a
// download.
std::string ServedFile(const char* name) {
  return engine::ReadWholeFile(std::filesystem::path(GLIMO_SOURCE_DIR) / "tools/backend/liveops/files" / name);
}

class ShopItemTextureProvidersTest : public ::testing::Test {
 protected:
  // The server provider writes through the default loggers, at warning level.
  ShopItemTextureProvidersTest() { Logging::LoggerFactory::Default().Settings().SetLogLevel(Logging::LogLevel::Warning); }
  // The default loggers are shared by the whole process, so the level is set back to Error for
  // tests that run later.
  ~ShopItemTextureProvidersTest() override {
    Logging::LoggerFactory::Default().Settings().SetLogLevel(Logging::LogLevel::Error);
  }
  // If the wait runs out, the expectation fails and null is returned, because the result of an
  // unfinished task must not be read.
  Texture Await(engine::Task<Texture> task) {
    EXPECT_TRUE(glimo::backend::PumpUntil(loop, [&] { return task.IsCompleted(); }));
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  [[nodiscard]] std::string FileUrl(const std::string& name) const { return backend.Url("/liveops/files/" + name); }

  engine::LogCapture log;
  engine::testing::ScopedDataFolder folder;
  engine::PlayerLoop loop;
  glimo::backend::TestBackend backend;
  ServerShopItemTextureProvider server;
};

TEST_F(ShopItemTextureProvidersTest, TheServerProviderAnswersOnlyAPictureWithinItsLimits) {
  backend.live_ops_files().Publish("huge.png", PngHeader(4096, 16));
  // One byte more than the cap, the smallest reply that has to be refused for its size.
  backend.live_ops_files().Publish("long.png", std::string(ServerShopItemTextureProvider::kMaxImageBytes + 1, 'x'));
  backend.live_ops_files().Publish("text.png", "not a picture");
  const struct {
    const char* name;
    std::string file;
    bool answered;
  } cases[] = {
      {"a PNG", "coins.png", true},
      {"a missing file", "coins.png?status=404", false},
      {"a JPEG", "banner.jpg", false},
      {"a PNG too large to decode", "huge.png", false},
      {"a reply past the size cap", "long.png", false},
      {"bytes that are no picture", "text.png", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log.Clear();
    const std::string url = FileUrl(c.file);
    const Texture texture = Await(server.GetShopItemTexture(ItemWithImage(url), {}));
    EXPECT_EQ(texture != nullptr, c.answered);
    // The warning is expected exactly when no picture is answered, so a silent failure fails the
    // test as well.
    EXPECT_EQ(log.Contains("Failed to download image for Product ID 5 at " + url), !c.answered);
  }
}

TEST_F(ShopItemTextureProvidersTest, TheDecodeGuardReadsThePngHeaderBeforeDecoding) {
  // The span points into the given string without copying it, so the string has to outlive the
  // call.
  const auto bytes = [](const std::string& text) {
    return std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  };
  const std::string coins = ServedFile("coins.png");
  ASSERT_NE(ServerShopItemTextureProvider::DecodeGuarded(bytes(coins)), nullptr);
  // One texel too many on either side, a zero width, a header cut off and no bytes at all. The
  // first 20 bytes of a PNG end right after the width, so the height is missing there.
  const std::string rejected[] = {
      PngHeader(ServerShopItemTextureProvider::kMaxImageSide + 1, 1),
      PngHeader(1, ServerShopItemTextureProvider::kMaxImageSide + 1),
      PngHeader(0, 10),
      coins.substr(0, 20),
      "",
  };
  for (const auto& text : rejected) EXPECT_EQ(ServerShopItemTextureProvider::DecodeGuarded(bytes(text)), nullptr);
}

TEST_F(ShopItemTextureProvidersTest, AnItemWithoutImageAddressAsksNothing) {
  // No address, an empty address and an item without any offer. The tasks are complete with no
  // loop step, so no request was waited for.
  for (const auto& item : {ItemWithImage(std::nullopt), ItemWithImage(""), LiveOps::ShopItem{}}) {
    const auto task = server.GetShopItemTexture(item, {});
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result(), nullptr);
  }
  EXPECT_FALSE(log.Contains("Failed to download image"));
}

TEST_F(ShopItemTextureProvidersTest, AtMostAsManyPicturesDownloadAtOnceAsTheFileDownloaderAllows) {
  std::vector<engine::Task<Texture>> downloads;
  // The delay makes the downloads overlap, and the changing n gives each one an address of its
  // own.
  for (int n = 0; n < 8; ++n)
    downloads.push_back(server.GetShopItemTexture(ItemWithImage(FileUrl("coins.png?delay_ms=150&n=" + std::to_string(n))), {}));
  int most = 0;
  const bool done = glimo::backend::PumpUntil(loop, [&] {
    most = std::max(most, server.ActiveDownloads());
    return std::ranges::all_of(downloads, [](const auto& task) { return task.IsCompleted(); });
  });
  ASSERT_TRUE(done);
  // Equality checks both directions: three downloads did run together, and no sample saw a fourth.
  EXPECT_EQ(most, 3);
  EXPECT_EQ(server.ActiveDownloads(), 0);
  for (const auto& task : downloads) EXPECT_NE(task.Result(), nullptr);
}

TEST_F(ShopItemTextureProvidersTest, ACancelledDownloadAnswersNoneAndFreesItsSlot) {
  engine::CancellationTokenSource cancel;
  const std::string url = FileUrl("coins.png?delay_ms=2000");
  const auto task = server.GetShopItemTexture(ItemWithImage(url), cancel.Token());
  // One frame lets the download get under way before it is cancelled. The two-second delay keeps
  // the reply from arriving first.
  loop.StepFrame(0.016);
  cancel.Cancel();
  EXPECT_EQ(Await(task), nullptr);
  EXPECT_EQ(server.ActiveDownloads(), 0);
  EXPECT_TRUE(log.Contains("Failed to download image for Product ID 5 at " + url));
}

TEST_F(ShopItemTextureProvidersTest, TheCompositeCachesTheDownloadSoTheNextAskIsServedFromTheCache) {
  const auto cache = std::make_shared<ShopItemTextureCache>(std::make_shared<DateTimeProvider::SystemDateTimeProvider>());
  // The composite gets its own server provider, so the fixture's one plays no part here.
  CompositeShopItemTextureProvider composite(
      {std::make_shared<CachedShopItemTextureProvider>(cache), std::make_shared<ServerShopItemTextureProvider>()},
      cache);
  const auto item = ItemWithImage(FileUrl("coins.png?v=1"));
  const Texture downloaded = Await(composite.GetShopItemTexture(item, {}));
  ASSERT_NE(downloaded, nullptr);
  EXPECT_EQ(backend.HitCount("/liveops/files/coins.png"), 1u);
  // The file name is the hash of the whole address, query included, so the same picture under
  // another v would be a separate entry.
  EXPECT_TRUE(std::filesystem::exists(cache->RootPath() / (ShopItemTextureCache::HashUrl(*item.shopOffer->itemProduct->imageUrl) + ".png")));

  const auto again = composite.GetShopItemTexture(item, {});
  ASSERT_TRUE(again.IsCompletedSuccessfully()) << "the cache answers at once";
  // The same texture object comes back, not a second decode of the file, and the hit count
  // confirms that the backend was not asked again.
  EXPECT_EQ(again.Result(), downloaded);
  EXPECT_EQ(backend.HitCount("/liveops/files/coins.png"), 1u);
  EXPECT_EQ(Await(composite.GetShopItemTexture(ItemWithImage(FileUrl("coins.png?status=500")), {})), nullptr);
}

}  // namespace
}  // namespace Calmorren::Purchasing
