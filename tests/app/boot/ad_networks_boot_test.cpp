#include <gtest/gtest.h>

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "ads/core/ad_manager.h"
#include "ads/networks/network_adapters.h"
#include "ads/networks/publisher_signals.h"
#include "ads/providers/ad_unit_settings.h"
#include "app/boot/desktop_stand_ins.h"
#include "app/boot/glimo_host_builder.h"
#include "backend/api/server_connection.h"
#include "backend/test_backend.h"
#include "engine/android/java_class_registry.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "foundation/logger_factory.h"
#include "foundation/resource_text.h"
#include "platform/adnetworks/desktop_ad_network.h"
#include "platform/adnetworks/desktop_publisher_signals.h"

namespace app {
namespace {

constexpr const char* kAdvertisingId = "5b1c0f3e-77aa-4d21-9c3b-0e6f4a2d9b17";

// The game's own stand-ins and SDK host online against the loopback
// server, with bidding pointed at it by launch argument; every SDK line
// logged, verbose ones included.
struct BiddingBoot : ::testing::Test {
  // `servedBiddingUnit`: the server's configuration, signed, heads the
  // interstitial slot with its bidding unit (glimo_backend --bidding).
  explicit BiddingBoot(bool servedBiddingUnit = false) {
    engine::Application::SetCommandLine(std::vector<std::string>{"glimo", "--qmvurl=" + backend.BaseUrl(),
                                                                 std::string("--advertising-id=") + kAdvertisingId});
    RegisterDesktopStandIns(engine::android::JavaClassRegistry::Default());
    loop.Service<engine::World>();
    Calmorren::Logging::LoggerFactory::Default().Settings().SetLogLevel(Calmorren::Logging::LogLevel::Verbose);
    if (servedBiddingUnit) {
      setenv(Calmorren::AppInfo::ServerConnection::kSignatureKeySetting, "bidding-key", 1);
      backend.game_server().SetSignatureKey("bidding-key");
      backend.ServeBiddingUnit();
    }
    host = Calmorren::Game::Builder().WithServer(backend.BaseUrl()).Build();
    // As the game's start-up window does: the fetched document applies at
    // once, before the ads lay out their slots.
    if (servedBiddingUnit)
      applyOnFetch = host->Services().RemoteConfigProvider->SubscribeConfigFetched(
          [this] { host->Services().RemoteConfigProvider->ApplyFetchedConfig(); });
    host->Initialize();
  }
  ~BiddingBoot() override {
    // The host's start-up work settles before it goes.
    loop.StepFrames(30, 1.0 / 60.0);
    unsetenv(Calmorren::AppInfo::ServerConnection::kSignatureKeySetting);
    Calmorren::Logging::LoggerFactory::Default().Settings().SetLogLevel(Calmorren::Logging::LogLevel::Error);
    engine::Application::SetCommandLine(std::vector<std::string>{});
  }

  const engine::testing::ScopedDataFolder folder;
  engine::PlayerLoop loop;
  engine::LogCapture log;
  glimo::backend::TestBackend backend;
  std::shared_ptr<Host> host;
  engine::Subscription applyOnFetch;

  // Neither the advertising id nor a token of `plugIn` reaches the log,
  // though the exchange itself is logged.
  void ExpectNoLineHolds(const platform::adnetworks::DesktopAdNetwork& plugIn) const {
    ASSERT_FALSE(plugIn.tokens().empty());
    EXPECT_TRUE(log.Contains("[KVRSDK][Http] Request POST")) << "the exchange was logged";
    for (const auto& line : log.Messages()) {
      EXPECT_EQ(line.find(kAdvertisingId), std::string::npos) << line;
      for (const auto& token : plugIn.tokens()) EXPECT_EQ(line.find(token), std::string::npos) << line;
    }
  }
};

TEST_F(BiddingBoot, TheGamesStandInsServeEveryNetworkByClassName) {
  for (const char* className :
       {"com.calmorren.metaadprovider.MetaAdProvider", "com.calmorren.liftoffadprovider.LiftoffAdProvider",
        "com.calmorren.inmobiadprovider.InMobiAdProvider", "com.calmorren.bidmachineadprovider.BidMachineAdProvider"})
    EXPECT_NE(platform::adnetworks::FindDesktopAdNetwork(engine::android::JavaClassRegistry::Default(), className),
              nullptr)
        << className;
}

// An auction and a show through the game's stand-ins and host: the
// advertising id and the bidding token travel, but reach no log line.
TEST_F(BiddingBoot, AnAuctionLogsNeitherTheAdvertisingIdNorTheToken) {
  auto* manager = dynamic_cast<ads::AdManager*>(host->Services().AdManager.get());
  ASSERT_NE(manager, nullptr);
  auto liftoff = std::make_shared<ads::LiftoffAdProvider>();
  liftoff->Init(*manager).Forget();
  std::vector<ads::AdInfo> loaded;
  auto subscription = liftoff->Callbacks(ads::AdFormat::Interstitial).Loaded.Subscribe([&](const ads::AdInfo& info) {
    loaded.push_back(info);
  });
  liftoff->RequestInterstitial("unit_1", 1.0F, ads::AdUnitSettings([] { return std::string("unit_1"); }));
  ASSERT_TRUE(glimo::backend::PumpUntil(
      loop, [&] { return !loaded.empty(); }, std::chrono::seconds(10)));
  bool closed = false;
  liftoff->ShowInterstitial("unit_1", [&] { closed = true; });
  loop.StepFrames(3, 0.01);
  ASSERT_TRUE(closed);

  const auto plugIn = platform::adnetworks::FindDesktopAdNetwork(engine::android::JavaClassRegistry::Default(),
                                                                 "com.calmorren.liftoffadprovider.LiftoffAdProvider");
  ASSERT_FALSE(plugIn->tokens().empty());
  const auto body = nlohmann::json::parse(backend.qmv_auction().Requests().at(0))["bidder_data"]["vungle"];
  EXPECT_EQ(body["device"]["ifa"], kAdvertisingId);
  EXPECT_EQ(body["imp"][0]["ext"]["vungle"]["bid_token"], plugIn->tokens().back());
  ExpectNoLineHolds(*plugIn);
}

// The game's start-up makes and starts its own adapters: a unit of the
// Liftoff mediation bids against the loopback route, and the publisher
// signals follow the remote configuration and precede the request.
TEST_F(BiddingBoot, TheGamesLiftoffAdapterBidsAgainstTheLoopbackRoute) {
  auto* manager = dynamic_cast<ads::AdManager*>(host->Services().AdManager.get());
  ASSERT_NE(manager, nullptr);
  // The first run waits for the configuration, at most 20 s of game time.
  ASSERT_TRUE(glimo::backend::PumpUntil(
      loop, [&] { return log.Contains("[KVRSDK][Ads] Ad provider initalized"); }, std::chrono::seconds(10), 0.1));
  const auto unit = manager->GetInterstitialAdUnit(
      "liftoff", "unit_1", "default", std::make_shared<ads::AdUnitSettings>([] { return std::string("unit_1"); }));
  ASSERT_NE(unit, nullptr) << "the start-up gave the manager its Liftoff adapter";
  const auto liftoffSignals = std::dynamic_pointer_cast<platform::adnetworks::DesktopPublisherSignals>(
      engine::android::JavaClassRegistry::Default().Find(ads::LiftoffPublisherSignals::kAndroidClass));
  ASSERT_NE(liftoffSignals, nullptr);
  const auto& remoteConfig = host->Services().RemoteConfigProvider;
  auto document = nlohmann::json::parse(*Calmorren::Data::LoadResourceText("RemoteConfig"));
  document["ad_remote_config"]["publisher_signals"]["liftoff"]["server"]["ltv_normalised_360"] = 0.75;
  remoteConfig->HandleFetchedConfig(document.dump());
  remoteConfig->ApplyFetchedConfig();
  const std::vector<std::string> reset{"clearAll()", "setLast30DaysUserPltvUsd(0.75)"};
  EXPECT_EQ(liftoffSignals->calls(), reset) << "a remote update clears the signals and sets them again";
  unit->Request(0);
  EXPECT_EQ(liftoffSignals->calls().size(), reset.size() + 1);
  EXPECT_EQ(liftoffSignals->calls().back(), reset.back()) << "set again before the request";
  ASSERT_TRUE(glimo::backend::PumpUntil(
      loop, [&] { return unit->IsLoaded(); }, std::chrono::seconds(10)));

  ASSERT_EQ(backend.qmv_auction().Requests().size(), 1U);
  EXPECT_TRUE(nlohmann::json::parse(backend.qmv_auction().Requests().front())["bidder_data"].contains("vungle"));
  ExpectNoLineHolds(*platform::adnetworks::FindDesktopAdNetwork(engine::android::JavaClassRegistry::Default(),
                                                                "com.calmorren.liftoffadprovider.LiftoffAdProvider"));
}

struct ServedBiddingBoot : BiddingBoot {
  ServedBiddingBoot() : BiddingBoot(true) {}
};

// The server's bidding unit, in the configuration the handshake brings,
// heads the game's interstitial slot and is bid for on the loopback route,
// the mediation's unit kept behind it.
TEST_F(ServedBiddingBoot, TheServersBiddingUnitHeadsTheInterstitialSlotAndBids) {
  auto* manager = dynamic_cast<ads::AdManager*>(host->Services().AdManager.get());
  ASSERT_NE(manager, nullptr);
  ASSERT_TRUE(glimo::backend::PumpUntil(
      loop, [&] { return !backend.qmv_auction().Requests().empty(); }, std::chrono::seconds(20), 0.1));
  const auto body = nlohmann::json::parse(backend.qmv_auction().Requests().front())["bidder_data"]["vungle"];
  EXPECT_EQ(body["imp"][0]["tagid"], "glimo_int_liftoff");
  EXPECT_EQ(body["app"]["id"], "glimo-loopback") << "the server's Liftoff app id came along";
  std::vector<std::string> units;
  for (const auto& loader : manager->AllSlotLoaders(ads::AdFormat::Interstitial))
    if (loader->Name() == "main")
      for (const auto& unit : loader->AdSlotLayout().AdUnits()) units.push_back(unit->Mediation());
  EXPECT_EQ(units, (std::vector<std::string>{"liftoff", "max"}));
}

}  // namespace
}  // namespace app
