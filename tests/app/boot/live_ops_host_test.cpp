/*
 * Builds the game's host the way the running game does and checks its live-ops client, mostly
 * against a loopback server. A typical test scripts the server's replies, builds and initialises
 * the host, then steps the player loop until a condition holds, because requests and loads
 * complete only as the loop runs. Modules are reached through the client's service locator, and
 * results are checked in the modules, in the server's request records and in the files under the
 * test's data folder. The server replies must be set before Initialize, which starts the init
 * request. A few tests leave out the server or Initialize on purpose, to show what already works
 * without them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/boot/desktop_stand_ins.h"
#include "app/boot/glimo_host_builder.h"
#include "app/boot/host.h"
#include "backend/test_backend.h"
#include "engine/android/java_class_registry.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "liveops/creatives/creative_module.h"
#include "liveops/host/live_ops_composer.h"
#include "liveops/lasting/lasting_creative_module.h"
#include "liveops/piggy/piggy_bank_creative_module.h"
#include "liveops/sequential/current_position_response_distributor.h"

namespace app {
namespace {

// The live-ops client as the running game's host builds it.
class LiveOpsHostTest : public ::testing::Test {
 protected:
  LiveOpsHostTest() {
    engine::PlayerPrefs::DeleteAll();
    RegisterDesktopStandIns(engine::android::JavaClassRegistry::Default());
    loop_.Service<engine::World>();
  }
  // Clears the preferences again so that nothing stored by one test reaches the next one in the
  // same process.
  ~LiveOpsHostTest() override { engine::PlayerPrefs::DeleteAll(); }

  // Finds the composer by its entry name, so the host must have an entry called LiveOpsComposer.
  // The result is a reference into the host's composer: keep the host alive while using it.
  static Calmorren::LiveOps::LiveOpsComposer& LiveOpsOf(const Host& host) {
    const auto& composers = host.Composers();
    const auto found = std::find_if(composers.begin(), composers.end(),
                                    [](const HostComposerEntry& entry) { return entry.name == "LiveOpsComposer"; });
    // A cast to a reference throws std::bad_cast on the wrong type, which fails the test at once
    // instead of handing back a null pointer.
    return dynamic_cast<Calmorren::LiveOps::LiveOpsComposer&>(*found->composer);
  }
  // Counts the init requests the server recorded since the fixture was made, across all hosts the
  // test has built.
  std::size_t InitRequests() const {
    const auto requests = backend_.live_ops().Requests();
    return std::count_if(requests.begin(), requests.end(), [](const auto& r) { return r.path == "/api/v3/init"; });
  }

  // Declared first, so the folder is destroyed after the backend, the log and the loop.
  engine::testing::ScopedDataFolder folder_;
  engine::PlayerLoop loop_;
  engine::LogCapture log_;
  // Mutable so that the const InitRequests() can reach the server's request list.
  mutable glimo::backend::TestBackend backend_;
};

TEST_F(LiveOpsHostTest, WithAServerTheHostInitialisesLiveOpsAgainstIt) {
  const auto host = Calmorren::Game::Builder().WithServer(backend_.BaseUrl()).Build();
  host->Initialize();
  auto& liveOps = *LiveOpsOf(*host).LiveOps();
  // The token is free before the init starts too: wait for its answer.
  ASSERT_TRUE(glimo::backend::PumpUntil(
      loop_, [&] { return liveOps.User().Shop() != nullptr && liveOps.InitRequestHandler().Token()->Free(); },
      std::chrono::seconds(20)));
  // One request exactly: a second would mean that init was repeated after it had been answered.
  EXPECT_EQ(InitRequests(), 1u);
  EXPECT_NE(LiveOpsOf(*host).LiveOpsProcessDelegateSetup(), nullptr);
  EXPECT_NE(liveOps.Locator().GetService<Calmorren::LiveOps::ILiveOpsProcessDelegate>(), nullptr);
}

// Lists the dynamic type of each distributor in list order. The names from typeid differ between
// compilers, so compare them only with other typeid names and never with written-out text.
template <class T>
std::vector<std::string> TypesOf(const Calmorren::LiveOps::DistributorList<T>& distributors) {
  std::vector<std::string> names;
  for (const auto& distributor : distributors) names.emplace_back(typeid(*distributor).name());
  return names;
}

// Each module sees a reply after the ones it builds on: positions are
// stamped before creatives are built, the lasting file is written before
// the kept list changes, the catalogue is set before the rewards arrive.
TEST_F(LiveOpsHostTest, TheHostsRepliesPassTheModulesInTheirFixedOrder) {
  using namespace Calmorren::LiveOps;
  // Initialize is not called: the distributor lists are already complete after Build, and no
  // request is needed to read them.
  const auto host = Calmorren::Game::Builder().WithServer(backend_.BaseUrl()).Build();
  auto& liveOps = *LiveOpsOf(*host).LiveOps();
  // Comparing whole vectors checks the number as well as the order, so a distributor added to the
  // host must be added here at its exact position.
  EXPECT_EQ(TypesOf(liveOps.InitDistributors()),
            (std::vector<std::string>{
                typeid(InitResponseDistributor).name(), typeid(InitResponseCampaignsDistributor).name(),
                typeid(InitResponseEventsDistributor).name(), typeid(UnconsumedRewardsDistributor).name(),
                typeid(NonConsumablesDistributor).name()}));
  EXPECT_EQ(
      TypesOf(liveOps.CampaignDistributors()),
      (std::vector<std::string>{
          typeid(CampaignCreativesReceivedTriggerDistributor).name(),
          typeid(SequentialOfferCurrentPositionResponseDistributor).name(), typeid(CampaignCreativesDistributor).name(),
          typeid(LastingCreativeCacheDistributor).name(), typeid(LastingCreativeDistributor).name()}));
}

TEST_F(LiveOpsHostTest, TheHostsLiveOpsServeTheCatalogueEventsAndChestsFromTheServer) {
  const auto host = Calmorren::Game::Builder().WithServer(backend_.BaseUrl()).Build();
  host->Initialize();
  auto& liveOps = *LiveOpsOf(*host).LiveOps();
  // The shop appears when the init reply is handed out, and a free token means no init is running.
  // Both are needed, because the token alone is also free before init begins.
  ASSERT_TRUE(glimo::backend::PumpUntil(
      loop_, [&] { return liveOps.User().Shop() != nullptr && liveOps.InitRequestHandler().Token()->Free(); },
      std::chrono::seconds(20)));

  // The three requests start together and one wait covers them all; their results are read only
  // after each has completed.
  const auto shop = liveOps.ShopModule()->LoadShopAsync();
  const auto events = liveOps.EventsModule()->LoadEvents();
  const auto chests = liveOps.OpenChestModule()->OpenChest({{"jwt", 1}}, false);
  ASSERT_TRUE(glimo::backend::PumpUntil(
      loop_, [&] { return shop.IsCompleted() && events.IsCompleted() && chests.IsCompleted(); },
      std::chrono::seconds(20)));
  ASSERT_TRUE(shop.Result().RequestWasSuccessful);
  // The order of the products counts here too, not only which ones are present.
  EXPECT_EQ(
      shop.Result().shop->StoreProductIds,
      (std::vector<std::string>{"glimo.bundle.starter", "glimo.bundle.standard", "glimo.coins.small",
                                "glimo.coins.medium", "glimo.coins.large", "glimo.coins.large.sale", "glimo.no_ads"}));
  EXPECT_TRUE(std::filesystem::exists(folder_.path() / "LiveOps" / "shop.json"));
  // Both the result and its event list may be empty, so they are checked before at(0) reads the
  // first event.
  ASSERT_TRUE(events.Result() && events.Result()->events);
  EXPECT_EQ(events.Result()->events->at(0).TypeKey, "weekly_race");
  EXPECT_TRUE(chests.Result());
  EXPECT_TRUE(std::filesystem::exists(folder_.path() / "LiveOps" / "v2" / "eventsX.json"));
}

TEST_F(LiveOpsHostTest, WithAServerTheHostDownloadsTheServersCreative) {
  // Switches on the creatives in the init answer; this has to come before Initialize sends the
  // request.
  backend_.live_ops().ServeInitCreatives(true);
  const auto host = Calmorren::Game::Builder().WithServer(backend_.BaseUrl()).Build();
  host->Initialize();
  const auto creatives = LiveOpsOf(*host).LiveOps()->Locator().GetService<Calmorren::LiveOps::ICreativeModule>();
  ASSERT_NE(creatives, nullptr);
  // The list is empty until a creative has been received, so a non-empty list is the sign to go
  // on.
  ASSERT_TRUE(glimo::backend::PumpUntil(
      loop_, [&] { return !creatives->Creatives().empty(); }, std::chrono::seconds(20), 0.1));
  EXPECT_EQ(creatives->Creatives().front()->Model().InternalName, "win_offer");
  // A single hit shows that the bundle was fetched once and not again for the same creative.
  EXPECT_EQ(backend_.HitCount("/liveops/files/win_offer.bundle"), 1u);
  EXPECT_TRUE(std::filesystem::exists(folder_.path() / "LiveOps" / "CachedAssetBundleManifests.json"));
}

TEST_F(LiveOpsHostTest, WithAServerTheHostLoadsTheServersLastingCreative) {
  backend_.live_ops().ServeInitCreatives(true);
  const auto host = Calmorren::Game::Builder().WithServer(backend_.BaseUrl()).Build();
  host->Initialize();
  const auto lasting = LiveOpsOf(*host).LiveOps()->Locator().GetService<Calmorren::LiveOps::ILastingCreativeModule>();
  ASSERT_NE(lasting, nullptr);
  bool available = false;
  // Subscribed before the loop is stepped, so an announcement made while the loop runs is caught.
  // The subscription is held in a local for as long as the test waits.
  const auto onAvailable = lasting->LastingCreativeModelsAvailable().Subscribe([&] { available = true; });
  ASSERT_TRUE(glimo::backend::PumpUntil(
      loop_, [&] { return available; }, std::chrono::seconds(20), 0.1));
  // Asked for only after the models were announced as available.
  const auto load = lasting->LoadLastingCreatives();
  ASSERT_TRUE(glimo::backend::PumpUntil(
      loop_, [&] { return load.IsCompleted(); }, std::chrono::seconds(20), 0.1));
  // Stops the test on any other size, which also makes front() below valid.
  ASSERT_EQ(load.Result().size(), 1u);
  const auto& item = *load.Result().front();
  // One lasting item pairs two creatives, the popup and its icon, and carries an end time of its
  // own.
  EXPECT_EQ(item.Creative()->Model().InternalName, "lasting_offer");
  EXPECT_EQ(item.Icon()->Model().InternalName, "lasting_offer_icon");
  EXPECT_FALSE(item.IsExpired());
  EXPECT_GT(item.ValidTo(), Calmorren::DateTime::UtcNow());
  EXPECT_TRUE(std::filesystem::exists(folder_.path() / "LiveOps" / "LastingCreatives.json"));
}

// The piggy bank needs no creatives in the init answer, so ServeInitCreatives is not called: it
// has a request of its own.
TEST_F(LiveOpsHostTest, WithAServerTheHostLoadsThePiggyBankAsItsIconAndPopup) {
  const auto host = Calmorren::Game::Builder().WithServer(backend_.BaseUrl()).Build();
  host->Initialize();
  const auto piggy = LiveOpsOf(*host).LiveOps()->Locator().GetService<Calmorren::LiveOps::IPiggyBankCreativeModule>();
  ASSERT_NE(piggy, nullptr);
  const auto load = piggy->LoadPiggyBank();
  ASSERT_TRUE(glimo::backend::PumpUntil(
      loop_, [&] { return load.IsCompleted(); }, std::chrono::seconds(20), 0.1));
  // A set, because the order in which popup and icon arrive does not matter.
  std::set<std::string> names;
  for (const auto& creative : load.Result()) {
    names.insert(creative->Model().InternalName);
    // Popup and icon must name the same configuration, which is what ties the two together.
    EXPECT_EQ(creative->Model().ConfigRef, "glimo-piggy-1");
  }
  EXPECT_EQ(names, (std::set<std::string>{"piggy_bank", "piggy_bank_icon"}));
}

TEST_F(LiveOpsHostTest, AFailedPiggyBankRequestGivesAnEmptyLoad) {
  // The lobby's own load fails too.
  backend_.live_ops().ScriptFaults("/api/v3/piggy_banks/current", {{0, 500}, {0, 500}});
  // Two faults are scripted before the host exists, one for each load. Whichever load asks first,
  // both get a failure and neither reaches a good answer.
  const auto host = Calmorren::Game::Builder().WithServer(backend_.BaseUrl()).Build();
  host->Initialize();
  const auto piggy = LiveOpsOf(*host).LiveOps()->Locator().GetService<Calmorren::LiveOps::IPiggyBankCreativeModule>();
  ASSERT_NE(piggy, nullptr);
  const auto load = piggy->LoadPiggyBank();
  ASSERT_TRUE(glimo::backend::PumpUntil(
      loop_, [&] { return load.IsCompleted(); }, std::chrono::seconds(20), 0.1));
  // A failed request still completes the load, with no creatives in it, so callers need to handle
  // only an empty list.
  EXPECT_TRUE(load.Result().empty());
}

TEST_F(LiveOpsHostTest, TheHostStampsTheServersOfferRoadWithItsOwnPosition) {
  backend_.live_ops().ServeInitCreatives(true);
  const auto host = Calmorren::Game::Builder().WithServer(backend_.BaseUrl()).Build();
  host->Initialize();
  const auto creatives = LiveOpsOf(*host).LiveOps()->Locator().GetService<Calmorren::LiveOps::ICreativeModule>();
  ASSERT_NE(creatives, nullptr);
  // Searches the list afresh on each call, because creatives are added while the loop runs. It
  // gives null until the coin road has arrived, which makes it usable as the wait condition.
  const auto road = [&]() -> std::shared_ptr<Calmorren::LiveOps::Creative> {
    for (const auto& creative : creatives->Creatives())
      if (creative->Model().InternalName == "sequential_offer") return creative;
    return nullptr;
  };
  ASSERT_TRUE(glimo::backend::PumpUntil(
      loop_, [&] { return road() != nullptr; }, std::chrono::seconds(20), 0.1));
  const auto* group = Calmorren::LiveOps::LayoutAs<Calmorren::LiveOps::SequentialOffersLayoutValue>(
      road()->Model().FindLayout("offers").get());
  // Null here means that the layout called offers is missing or holds a different kind of value.
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->Value().currentPosition, 0u);  // the server sent 2: a first sight starts at 0
  // Stamping the position leaves the offers themselves in place: all three are still there.
  EXPECT_EQ(group->Value().offers.size(), 3u);
  const auto& locator = LiveOpsOf(*host).LiveOps()->Locator();
  EXPECT_NE(locator.GetService<Calmorren::LiveOps::ISequentialOffersCurrentPositionsTrackerV2>(), nullptr);
}

// Built without a server: the facade and the delegates must answer from the host's own services
// alone.
TEST_F(LiveOpsHostTest, TheHostKeepsTheFacadeAndItsDelegateAnswersThroughTheAdsAndLocalisation) {
  const auto host = Calmorren::Game::Builder().Build();
  host->Initialize();
  const auto& composer = LiveOpsOf(*host);
  EXPECT_EQ(host->Services().LiveOps, composer.LiveOps());
  EXPECT_EQ(host->Services().LiveOpsProcessDelegateSetup, composer.LiveOpsProcessDelegateSetup());
  // The provider composers do their work when made: no composer of the host.
  for (const auto& entry : host->Composers()) EXPECT_EQ(entry.name.find("LiveOpsAds"), std::string::npos);

  // The setup object must also implement the delegate interface; the cast gives null if it does
  // not.
  const auto hostDelegate =
      std::dynamic_pointer_cast<Calmorren::LiveOps::ILiveOpsProcessDelegate>(composer.LiveOpsProcessDelegateSetup());
  ASSERT_NE(hostDelegate, nullptr);
  // The locator hands out a different object from the host's own delegate, so both are questioned
  // below and must give the same answers.
  const auto popups = composer.LiveOps()->Locator().GetService<Calmorren::LiveOps::ILiveOpsProcessDelegate>();
  ASSERT_NE(popups, nullptr);
  EXPECT_NE(popups, hostDelegate);
  for (const auto& delegate : {hostDelegate, popups}) {
    // Compared with the ad manager's own answer and not with a fixed value, so the check holds
    // whether or not a video is cached.
    EXPECT_EQ(delegate->HasCachedRewardedVideo(), host->Services().AdManager->HasCachedRewardedVideo());
    EXPECT_EQ(delegate->GetTranslation("Native/PushRetryOptIn_yes"), "Settings");
    // Asked through the purchasing facade; the store is not initialised yet.
    EXPECT_FALSE(delegate->GetStoreProductMetadata("glimo.coins.small").has_value());
  }
  // Read after both delegates were questioned, so a complaint logged by any of those calls is
  // caught.
  EXPECT_FALSE(log_.Contains("provider is not set"));
  // The start-up requests (the advertising id among them) end before the host goes.
  loop_.StepFrames(30, 0.1);
}

// Neither a server nor Initialize is needed: the link invoker is wired to the facade's event by
// Build.
TEST_F(LiveOpsHostTest, APopupsAppLinkReachesTheFacadesEvent) {
  const auto host = Calmorren::Game::Builder().Build();
  auto& liveOps = *LiveOpsOf(*host).LiveOps();
  std::vector<std::string> links;
  // Declared after links, so the subscription ends before the vector its handler writes to is
  // destroyed.
  const engine::Subscription heard(liveOps.AppLinkInvoked, [&](const std::string& link) { links.push_back(link); });
  liveOps.Locator().GetService<Calmorren::LiveOps::IAppLinkInvoker>()->Invoke("market://details?id=glimo");
  EXPECT_EQ(links, std::vector<std::string>{"market://details?id=glimo"});
}

// Two runs share one data folder and one backend. The first receives the creatives and ends
// without showing them; the second must report each of them dismissed exactly once and store the
// newly received ones in their place.
TEST_F(LiveOpsHostTest, ACreativeNeverShownIsReportedDismissedAfterTheNextRunsInit) {
  backend_.live_ops().ServeInitCreatives(true);
  // The init brings two creatives: the coin sale and the coin road.
  const auto bothReceived = [](const Calmorren::LiveOps::ICreativeModule& creatives) {
    return creatives.Creatives().size() == 2;
  };
  {
    // This run's host goes out of scope at the end of the block, while the files it wrote stay for
    // the next run.
    const auto host = Calmorren::Game::Builder().WithServer(backend_.BaseUrl()).Build();
    host->Initialize();
    const auto creatives = LiveOpsOf(*host).LiveOps()->Locator().GetService<Calmorren::LiveOps::ICreativeModule>();
    ASSERT_TRUE(glimo::backend::PumpUntil(
        loop_, [&] { return bothReceived(*creatives); }, std::chrono::seconds(20), 0.1));
  }
  // The next run's init brings them again: those stay cached.
  const auto host = Calmorren::Game::Builder().WithServer(backend_.BaseUrl()).Build();
  host->Initialize();
  const auto creatives = LiveOpsOf(*host).LiveOps()->Locator().GetService<Calmorren::LiveOps::ICreativeModule>();
  // Collects the distinct ids reported as dismissed and the total number of reports, from the
  // requests of both runs. The two are kept apart because a set hides repeats: two ids sent three
  // times would give a set of two but a count of 3.
  const auto dismissed = [&] {
    std::set<int> ids;
    std::size_t sent = 0;
    for (const auto& request : backend_.live_ops().Requests()) {
      // A text search first, so that only bodies naming the trigger are parsed as JSON.
      if (request.body.find("\"creative_dismissed\"") == std::string::npos) continue;
      const auto body = nlohmann::json::parse(request.body);
      for (const auto& trigger : body["triggers"])
        if (trigger.value("key", "") == "creative_dismissed") {
          ids.insert(trigger["arguments"]["id"].get<int>());
          ++sent;
        }
    }
    return std::pair{ids, sent};
  };
  // Waits for at least two reports and for the new creatives; the exact number is checked
  // afterwards.
  ASSERT_TRUE(glimo::backend::PumpUntil(
      loop_, [&] { return dismissed().second >= 2 && bothReceived(*creatives); }, std::chrono::seconds(20), 0.1));
  // Two more seconds of game time give a surplus report the chance to arrive before the exact
  // comparison.
  loop_.StepFrames(20, 0.1);
  std::set<int> shown;
  for (const auto& creative : creatives->Creatives()) shown.insert(creative->Id());
  // The ids must match those the second run received, since the server sends the same creatives
  // each time, and the count must be exactly 2.
  EXPECT_EQ(dismissed(), std::pair(shown, std::size_t{2}));
  std::set<int> cached;
  const auto file =
      nlohmann::json::parse(engine::ReadWholeFile(folder_.path() / "LiveOps" / "UndisplayedCreatives.json"));
  for (const auto& record : file["creatives"]) cached.insert(record["id"].get<int>());
  // The file must list the creatives of the current run, which have not been displayed either.
  EXPECT_EQ(cached, shown);
}

// A host that goes while a creative's file is still being retried or was
// refused leaves nothing behind (the sanitizer build checks at exit).
TEST_F(LiveOpsHostTest, AHostGoingWhileACreativeFileIsRetriedOrRefusedLeavesNothingBehind) {
  // The first query makes the file request fail with a 503 status, the second makes the content
  // arrive damaged. Each pass builds its own host.
  for (const char* fault : {"?status=503", "?corrupt=1"}) {
    SCOPED_TRACE(fault);
    nlohmann::json creatives = nlohmann::json::parse(
        engine::ReadWholeFile(std::filesystem::path(GLIMO_SOURCE_DIR) / "tools/backend/liveops/init_creatives.json"));
    // The fault is appended as a query, so the path stays the same and the hit count below still
    // finds it.
    for (auto& creative : creatives)
      creative["file"]["asset_bundle"]["url"] = creative["file"]["asset_bundle"]["url"].get<std::string>() + fault;
    backend_.live_ops().ReplyWith("/api/v3/init", nlohmann::json{{"creatives", creatives}}.dump());
    // The backend serves both passes and its count keeps growing, so the wait compares with the
    // count at the start of this pass. Waiting for any hit at all would end the second pass too
    // early.
    const std::size_t before = backend_.HitCount("/liveops/files/win_offer.bundle");
    const auto host = Calmorren::Game::Builder().WithServer(backend_.BaseUrl()).Build();
    host->Initialize();
    ASSERT_TRUE(glimo::backend::PumpUntil(
        loop_, [&] { return backend_.HitCount("/liveops/files/win_offer.bundle") > before; }, std::chrono::seconds(20),
        0.1));
    // One second of game time lets the answer come in; then the host is dropped at the end of the
    // pass with the file still missing.
    loop_.StepFrames(10, 0.1);
  }
}

// Without a server, init cannot finish, yet Initialize must return and leave the game running.
TEST_F(LiveOpsHostTest, OfflineInitialisingReturnsAtOnceAndLiveOpsKeepsRetrying) {
  const auto host = Calmorren::Game::Builder().Build();
  host->Initialize();
  auto& liveOps = *LiveOpsOf(*host).LiveOps();
  loop_.StepFrames(120, 0.5);
  // After 60 s of game time (120 frames of 0.5 s) the token is still taken, so init is still under
  // way and has not been given up.
  EXPECT_FALSE(liveOps.InitRequestHandler().Token()->Free());
  // The fixture's server is running but was not given to the builder, so it must not see a
  // request.
  EXPECT_EQ(InitRequests(), 0u);
}

}  // namespace
}  // namespace app
