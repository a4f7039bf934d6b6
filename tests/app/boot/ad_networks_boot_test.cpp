#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ads/core/ad_manager.h"
#include "ads/networks/network_adapters.h"
#include "ads/providers/ad_unit_settings.h"
#include "app/boot/desktop_stand_ins.h"
#include "app/boot/glimo_host_builder.h"
#include "backend/test_backend.h"
#include "engine/android/java_class_registry.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "foundation/logger_factory.h"
#include "platform/adnetworks/desktop_ad_network.h"

namespace app {
namespace {

constexpr const char* kAdvertisingId = "5b1c0f3e-77aa-4d21-9c3b-0e6f4a2d9b17";

// The game's own stand-ins and SDK host, with bidding pointed at the
// loopback server by launch argument; every SDK line logged, verbose ones
// included.
struct BiddingBoot : ::testing::Test {
  BiddingBoot() {
    engine::Application::SetCommandLine(std::vector<std::string>{"glimo", "--qmvurl=" + backend.BaseUrl(),
                                                                 std::string("--advertising-id=") + kAdvertisingId});
    RegisterDesktopStandIns(engine::android::JavaClassRegistry::Default());
    loop.Service<engine::World>();
    Calmorren::Logging::LoggerFactory::Default().Settings().SetLogLevel(Calmorren::Logging::LogLevel::Verbose);
    host = Calmorren::Game::Builder().Build();
    host->Initialize();
  }
  ~BiddingBoot() override {
    // The host's start-up work settles before it goes.
    loop.StepFrames(30, 1.0 / 60.0);
    Calmorren::Logging::LoggerFactory::Default().Settings().SetLogLevel(Calmorren::Logging::LogLevel::Error);
    engine::Application::SetCommandLine(std::vector<std::string>{});
  }

  const engine::testing::ScopedDataFolder folder;
  engine::PlayerLoop loop;
  engine::LogCapture log;
  glimo::backend::TestBackend backend;
  std::shared_ptr<Host> host;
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
  EXPECT_TRUE(log.Contains("[KVRSDK][Http] Request POST")) << "the exchange was logged";
  for (const auto& line : log.Messages()) {
    EXPECT_EQ(line.find(kAdvertisingId), std::string::npos) << line;
    for (const auto& token : plugIn->tokens()) EXPECT_EQ(line.find(token), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace app
