/*
 * Runs the catalogue provider chain (cache, override, server) with a fake shop module and an
 * override repository held in memory. A fetch asks the providers in that order, and an accepted
 * answer from the override or the server goes into the shared cache, where the next fetch finds
 * it. Each fetch builds a new chain, so what is remembered between fetches lives in the fixture's
 * cache, overrides and server. A test that changes the override or the server's answer after a
 * successful fetch therefore has to invalidate the cache first.
 */
#include "shop/purchasing/shop_catalog_providers.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/log.h"
#include "foundation/json_serializer.h"
#include "foundation/memory_data_sources.h"

namespace Calmorren::Purchasing {
namespace {

// The live-ops catalogue, answering `answer` and counting the requests.
class FakeShopModule final : public LiveOps::IShopModule {
 public:
  [[nodiscard]] std::shared_ptr<const LiveOps::Shop> Shop() const override { return answer.shop; }
  // The task is already complete when returned, which lets Fetch read its result without stepping
  // any loop.
  engine::Task<LiveOps::ShopResult> LoadShopAsync() override {
    ++requests;
    return engine::Task<LiveOps::ShopResult>::FromResult(answer);
  }
  LiveOps::ShopResult answer;
  int requests = 0;
};

std::shared_ptr<const LiveOps::Shop> ShopWithId(std::int32_t id) {
  auto shop = std::make_shared<LiveOps::Shop>();
  shop->id = id;
  return shop;
}

class ShopCatalogProvidersTest : public ::testing::Test {
 protected:
  // The host's chain: cached, overridden, server.
  std::optional<ShopConfigurationResponse> Fetch() {
    // The last provider gets a function that reads the server member when called, so a test can
    // replace the module or set it to null.
    CompositeShopCatalogProvider composite(
        {std::make_shared<CachedShopCatalogProvider>(cache), std::make_shared<OverridedShopCatalogProvider>(overrides),
         std::make_shared<ServerShopCatalogProvider>([this] { return server; })},
        cache);
    auto task = composite.FetchCatalog();
    EXPECT_TRUE(task.IsCompleted());
    return task.Result();
  }
  // An enabled override answering `result` from a built-in JSON resource.
  void Override(const LiveOps::ShopResult& result) {
    const auto folder = assets.path() / "Resources";
    std::filesystem::create_directories(folder);
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before any provider reads it. A second call in the same test overwrites it.
    std::ofstream(folder / "ShopCatalogOverride.json", std::ios::binary)
        << Serialization::JsonSerializer().ToText(ShopConfigurationResponse{result}, false);
    Data::Overrides::Override entry;
    entry.SetIsEnabled(true);
    // This path and the file written above share the file name but not the folder, so the resource
    // is found by its name.
    entry.SetAssetPath("Assets/Overrides/ShopCatalogOverride.json");
    entry.SetOverrideType(Data::Overrides::OverrideType::JsonFile);
    overrides->AddOverride(ShopConfigurationResponse::kOverrideKey, entry);
  }

  engine::LogCapture log;
  engine::testing::ScopedAssetsFolder assets;
  std::shared_ptr<ShopCatalogCache> cache = std::make_shared<ShopCatalogCache>();
  std::shared_ptr<Data::Overrides::DataSourceOverridesRepository> overrides =
      std::make_shared<Data::Overrides::DataSourceOverridesRepository>(
          std::make_shared<Data::InMemoryDataSource<Data::Overrides::OverridesMap>>(Data::Overrides::OverridesMap{}));
  std::shared_ptr<FakeShopModule> server = std::make_shared<FakeShopModule>();
};

TEST_F(ShopCatalogProvidersTest, TheServersCatalogueIsCachedUntilInvalidated) {
  server->answer = {ShopWithId(7), true};
  ASSERT_TRUE(Fetch().has_value());
  EXPECT_EQ(Fetch()->ShopResult().shop->id, 7);
  EXPECT_EQ(server->requests, 1) << "the second fetch is served from the cache";
  // Without this the next fetch would still answer id 7 and the request count would stay at 1.
  cache->InvalidateCache();
  server->answer = {ShopWithId(8), true};
  EXPECT_EQ(Fetch()->ShopResult().shop->id, 8);
  EXPECT_EQ(server->requests, 2);
}

TEST_F(ShopCatalogProvidersTest, UnacceptableServerAnswersGiveNoneAndLeaveTheCacheEmpty) {
  const struct {
    const char* name;
    LiveOps::ShopResult answer;
  } cases[] = {{"unsuccessful (the cached file during init)", {ShopWithId(7), false}},
               {"successful without a shop", {nullptr, true}}};
  // The cases share one cache. Checking that it is empty after each of them also keeps one case
  // from answering the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server->answer = c.answer;
    EXPECT_FALSE(Fetch().has_value());
    EXPECT_FALSE(cache->GetCachedCatalog().has_value());
  }
  server = nullptr;
  EXPECT_FALSE(Fetch().has_value()) << "a live-ops client without its shop module has no catalogue";
}

TEST_F(ShopCatalogProvidersTest, AnEnabledSuccessfulOverrideWinsOverTheServer) {
  server->answer = {ShopWithId(7), true};
  Override({ShopWithId(42), true});
  const auto answer = Fetch();
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->ShopResult().shop->id, 42);
  // The chain stops at the override, so the server is not asked at all.
  EXPECT_EQ(server->requests, 0);
  EXPECT_EQ(cache->GetCachedCatalog()->ShopResult().shop->id, 42) << "cached too";

  // Catalogue 42 is cached by now and would answer ahead of the new override, so it has to go
  // before the unsuccessful one can be tried.
  cache->InvalidateCache();
  Override({ShopWithId(43), false});
  EXPECT_EQ(Fetch()->ShopResult().shop->id, 7) << "an unsuccessful override is passed over";
  EXPECT_EQ(server->requests, 1);
}

}  // namespace
}  // namespace Calmorren::Purchasing
