/*
 * Runs the shop module inside a live-ops instance against a scripted backend, and follows where
 * the catalogue comes from: the cache file while init is running, the catalogue route after it,
 * and the catalogue already held when that request fails. A test scripts a route before the
 * request concerned is sent, then pumps frames until the load completes. It judges the outcome by
 * the result, the backend's request log and shop.json, which is rewritten after a failed request
 * too.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/prefs/atomic_file.h"
#include "liveops/core/live_ops_fixture.h"
#include "liveops/shop/load_shop_request_handler.h"
#include "liveops/shop/shop_module.h"

namespace Calmorren::LiveOps::testing {
namespace {

using Fault = glimo::backend::LiveOpsRoutes::Fault;
constexpr const char* kInit = "/api/v3/init";
constexpr const char* kCampaigns = "/api/v3/campaigns";
constexpr const char* kCatalog = "/api/v3/catalog";

class ShopModuleTest : public LiveOpsTest {
 protected:
  std::unique_ptr<LiveOps> MakeWithShop() {
    LiveOpsOptions options = Options();
    // Assigning the list drops any installers Options() set, leaving the shop's own.
    options.installers = {std::make_shared<ShopModuleInstaller>()};
    return Make(std::move(options));
  }
  std::filesystem::path ShopFile() const { return folder_.path() / "LiveOps" / "shop.json"; }
  // Parses the file afresh instead of asking the module, so a check sees what was really written.
  std::optional<Shop> FileShop() const {
    return Serialization::JsonSerializer().FromText<Shop>(engine::ReadWholeFile(ShopFile()));
  }
  ShopResult Load(IShopModule& module) {
    const auto load = module.LoadShopAsync();
    // EXPECT, not ASSERT: a fatal gtest assertion can't be used in a function that returns a
    // value.
    EXPECT_TRUE(Pump([&] { return load.IsCompleted(); }));
    return load.Result();
  }
  void InitAndWait(LiveOps& liveOps) {
    const auto init = liveOps.Init();
    ASSERT_TRUE(Pump([&] { return init.IsCompleted(); }));
  }
};

TEST_F(ShopModuleTest, WhileInitRunsTheCacheAnswersUnsuccessfulAndTheServerIsNotAsked) {
  engine::WriteFileAtomically(ShopFile(), R"({"config_ref": "cached", "sections": {}})");
  backend_.live_ops().ScriptFaults(kInit, {Fault{1500, 0}});
  const auto liveOps = MakeWithShop();
  const auto init = liveOps->Init();
  // Waits in small steps until the request has reached the backend, so init is running but not yet
  // answered.
  ASSERT_TRUE(Pump([&] { return !Requests(kInit).empty(); }, 0.01));

  const auto cached = liveOps->ShopModule()->LoadShopAsync();
  // No frame has been pumped since the call, so the cache answer has to be complete at once.
  ASSERT_TRUE(cached.IsCompleted());
  ASSERT_TRUE(cached.Result().shop);
  EXPECT_EQ(cached.Result().shop->configRef, "cached");
  EXPECT_FALSE(cached.Result().RequestWasSuccessful);
  EXPECT_TRUE(log_.Contains("Init request in progress, load shop from cache."));

  ASSERT_TRUE(Pump([&] { return init.IsCompleted(); }));
  EXPECT_TRUE(Requests(kCatalog).empty());
}

TEST_F(ShopModuleTest, AfterInitA200ReplacesTheCatalogueAndA500KeepsItBothRewritingTheFile) {
  backend_.live_ops().ReplyWith(kInit, R"({"catalog": {"config_ref": "from-init", "sections": {}}})");
  const auto liveOps = MakeWithShop();
  InitAndWait(*liveOps);
  auto& module = *liveOps->ShopModule();

  const ShopResult served = Load(module);
  ASSERT_TRUE(served.shop);
  EXPECT_TRUE(served.RequestWasSuccessful);
  EXPECT_EQ(served.shop->configRef, "glimo-catalog-1");
  EXPECT_EQ(module.Shop(), served.shop);
  EXPECT_TRUE(log_.Contains("Init request was successful, request shop from server."));
  ASSERT_TRUE(FileShop());
  EXPECT_EQ(*FileShop(), *served.shop);  // the ids are rebuilt when the file is read
  EXPECT_EQ(engine::ReadWholeFile(ShopFile()).find("StoreProductIds"), std::string::npos);
  EXPECT_FALSE(served.shop->StoreProductIds.empty());

  // With the file gone, finding it again below proves that the failed load wrote it.
  std::filesystem::remove(ShopFile());
  backend_.live_ops().ScriptFaults(kCatalog, {Fault{0, 500}});
  const ShopResult failed = Load(module);
  EXPECT_FALSE(failed.RequestWasSuccessful);
  EXPECT_EQ(failed.shop, served.shop);
  ASSERT_TRUE(FileShop());
  EXPECT_EQ(FileShop()->configRef, "glimo-catalog-1");
  // One request for each of the two loads: the 500 isn't retried.
  EXPECT_EQ(Requests(kCatalog).size(), 2u);
}

// The unreadable reply must not replace what init delivered: both the result and the file still
// hold from-init.
TEST_F(ShopModuleTest, AFailedRequestAfterInitAnswersTheInitCatalogueAndAnUnreadableReplyCountsAsFailed) {
  backend_.live_ops().ReplyWith(kInit, R"({"catalog": {"config_ref": "from-init", "sections": {}}})");
  backend_.live_ops().ScriptFaults(kCatalog, {Fault{0, 0, false, /*malformed=*/true}});
  const auto liveOps = MakeWithShop();
  InitAndWait(*liveOps);
  const ShopResult result = Load(*liveOps->ShopModule());
  EXPECT_FALSE(result.RequestWasSuccessful);
  ASSERT_TRUE(result.shop);
  EXPECT_EQ(result.shop->configRef, "from-init");
  EXPECT_EQ(FileShop()->configRef, "from-init");
}

TEST_F(ShopModuleTest, WithNoCatalogueEverReceivedTheFileHoldsNullAndReadsAsNone) {
  backend_.live_ops().ReplyWith(kInit, R"({"catalog": null})");
  backend_.live_ops().ScriptFaults(kCatalog, {Fault{0, 503}});
  const auto liveOps = MakeWithShop();
  InitAndWait(*liveOps);
  EXPECT_FALSE(Load(*liveOps->ShopModule()).shop);
  // A missing shop is saved as the JSON text null, and a new cache reads that back as no shop.
  EXPECT_EQ(engine::ReadWholeFile(ShopFile()), "null");
  EXPECT_FALSE(ShopCache(Logging::LoggerFactory::Default()).LoadShop());
}

struct InitCatalogueCase {
  const char* name;
  const char* reply;
  std::size_t items;  // in section "a"; none: no sections
};

// Offer 5 is dropped and the priced one beside it stays, so section a counts 1 item. One bad offer
// must not make the whole reply unreadable; the request count shows that init wasn't sent a second
// time.
TEST_F(ShopModuleTest, AnInitCatalogueWithoutSectionsOrWithAnUnpricedStoreOfferStillCompletesInitAtOnce) {
  const InitCatalogueCase cases[] = {
      {"no sections", R"({"catalog": {"config_ref": "c"}})", 0},
      {"unpriced store offer", R"({"catalog": {"sections": {"a": {"items": [
          {"offer": {"product_id": 5, "price_type": "store_product"}},
          {"offer": {"price_type": "store_product", "price": {"store_product_id": "s", "value": 1}}}]}}}})",
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    backend_.live_ops().ReplyWith(kInit, c.reply);
    // The backend serves both cases and its log keeps growing, so the count is taken relative to
    // this.
    const std::size_t sent = Requests(kInit).size();
    const auto liveOps = MakeWithShop();
    const auto init = liveOps->Init();
    ASSERT_TRUE(Pump([&] { return init.IsCompleted(); }));
    EXPECT_EQ(Requests(kInit).size(), sent + 1);  // read at the first attempt
    ASSERT_TRUE(liveOps->User().Shop());
    const auto& sections = liveOps->User().Shop()->sections;
    EXPECT_EQ(sections.empty() ? 0u : sections.at("a").items.size(), c.items);
  }
  EXPECT_TRUE(log_.Contains("Store-priced offer 5 of section \"a\" has no price; skipped."));
}

TEST_F(ShopModuleTest, TheCatalogueRequestStartsOnlyAfterTheInitAndCampaignsHandlersFinished) {
  backend_.live_ops().ScriptFaults(kInit, {Fault{600, 0}});
  backend_.live_ops().ScriptFaults(kCampaigns, {Fault{600, 0}});
  const auto liveOps = MakeWithShop();
  const auto init = liveOps->Init();
  ASSERT_TRUE(Pump([&] { return !Requests(kInit).empty(); }, 0.01));
  // Pushed while init is in flight, so a campaigns request is still to be answered when the
  // catalogue handler starts.
  const auto pushed = liveOps->Trigger("level_won", Json{{"level", 2}});
  // Wired as the shop module wires its own: behind the init and campaigns tokens.
  LoadShopRequestHandler handler(
      true, RequestOrder::Waiting, Logging::LoggerFactory::Default(),
      {liveOps->Locator().GetService<LiveOpsUser>(), liveOps->Locator().GetService<Http::IHttpConnection>(),
       liveOps->Locator().GetService<const ILiveOpsRequestCreator<LiveOpsRequest>>()});
  handler.AddBlockingRequestToken(liveOps->InitRequestHandler().Token());
  handler.AddBlockingRequestToken(liveOps->Locator().GetService<TriggerRequestHandler>()->Token());
  const auto load = handler.InvokeAsync();

  std::vector<int> statusesSeenByCatalog;
  ASSERT_TRUE(Pump(
      [&] {
        // Takes the statuses once, in the first step that sees a catalogue request. Looking after
        // the load ended would prove little, as both could read 200 by then whatever the order.
        // Two entries of 200 mean one init and one campaigns request, both already answered.
        if (statusesSeenByCatalog.empty() && !Requests(kCatalog).empty()) {
          for (const char* path : {kInit, kCampaigns})
            for (const auto& request : Requests(path)) statusesSeenByCatalog.push_back(request.status);
        }
        return load.IsCompleted();
      },
      0.01));
  // Both earlier requests had been answered when the catalogue request came.
  EXPECT_THAT(statusesSeenByCatalog, ::testing::ElementsAre(200, 200));
  EXPECT_TRUE(pushed.Task().IsCompleted());
  EXPECT_TRUE(liveOps->User().LastShopRequestWasSuccessful);
}

TEST_F(ShopModuleTest, ACampaignsLoopThatKeepsFailingDoesNotHoldTheCatalogue) {
  const auto liveOps = MakeWithShop();
  InitAndWait(*liveOps);
  // Enough failures to outlast the test, so the campaigns loop can't succeed during it. The two
  // requests awaited below show that it is already retrying when the load starts.
  backend_.live_ops().ScriptFaults(kCampaigns, std::vector<Fault>(20, Fault{0, 503}));
  const auto pushed = liveOps->Trigger("level_won", std::nullopt);
  ASSERT_TRUE(Pump([&] { return Requests(kCampaigns).size() >= 2; }, 0.05));
  Load(*liveOps->ShopModule());
  EXPECT_EQ(Requests(kCatalog).size(), 1u);
  EXPECT_TRUE(liveOps->User().LastShopRequestWasSuccessful);
  EXPECT_FALSE(pushed.Task().IsCompleted()) << "the campaigns loop is still retrying";
}

// The first load meets the slow success and the second the 500, in the order they were asked. Had
// the second joined the first's request, both would report success and the log would hold one
// request, not two.
TEST_F(ShopModuleTest, WaitingLoadsRunOneAfterTheOtherEachAnsweringItsOwnOutcome) {
  const auto liveOps = MakeWithShop();
  InitAndWait(*liveOps);
  backend_.live_ops().ScriptFaults(kCatalog, {Fault{200, 0}, Fault{0, 500}});
  auto& module = *liveOps->ShopModule();
  const auto first = module.LoadShopAsync();
  const auto second = module.LoadShopAsync();
  ASSERT_TRUE(Pump([&] { return first.IsCompleted() && second.IsCompleted(); }, 0.01));
  EXPECT_TRUE(first.Result().RequestWasSuccessful);
  EXPECT_FALSE(second.Result().RequestWasSuccessful);
  EXPECT_EQ(Requests(kCatalog).size(), 2u);
}

}  // namespace
}  // namespace Calmorren::LiveOps::testing
