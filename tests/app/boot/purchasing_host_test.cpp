#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/boot/desktop_stand_ins.h"
#include "app/boot/glimo_host_builder.h"
#include "app/boot/host.h"
#include "backend/test_backend.h"
#include "engine/android/java_class_registry.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "platform/store/store_receipt.h"

namespace app {
namespace {

// Purchasing as the running game's host builds it over live-ops.
TEST(PurchasingHostTest, TheHostsRewardsManagerAnnouncesTheRewardsTheServerStillHolds) {
  engine::PlayerPrefs::DeleteAll();
  RegisterDesktopStandIns(engine::android::JavaClassRegistry::Default());
  const engine::testing::ScopedDataFolder folder;
  engine::PlayerLoop loop;
  loop.Service<engine::World>();
  const engine::LogCapture log;
  glimo::backend::TestBackend backend;
  backend.game_server().SetSignatureKey("key");

  const auto host = Calmorren::Game::Builder().WithServer(backend.BaseUrl()).Build();
  ASSERT_NE(host->Services().RewardsManager, nullptr);
  // A purchase of an earlier run the server verified and nobody consumed.
  const auto answer = backend.live_ops().payments().Handle(
      "/api/v3/payments/verify", {{"app_id", "glimo"},
                                  {"install_id", host->Services().AppInfoProvider->InstallId()},
                                  {"app_version", "1"},
                                  {"receipt", platform::store::SignReceipt("key", {"glimo.bundle.starter", "txn-1"})}});
  ASSERT_EQ(answer.status, 200);
  std::vector<std::int64_t> announced;
  const auto subscription = host->Services().RewardsManager->RewardReceived().Subscribe(
      [&](const shop::UserReward& reward, const std::string&) { announced.push_back(reward.userRewardId); });

  host->Initialize();
  ASSERT_TRUE(glimo::backend::PumpUntil(
      loop, [&] { return !announced.empty(); }, std::chrono::seconds(20)));
  EXPECT_EQ(announced, std::vector<std::int64_t>{answer.body["rewards"][0]["user_reward_id"].get<std::int64_t>()});
  engine::PlayerPrefs::DeleteAll();
}

}  // namespace
}  // namespace app
