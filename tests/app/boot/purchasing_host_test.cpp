#include <gtest/gtest.h>

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "app/boot/desktop_stand_ins.h"
#include "app/boot/glimo_host_builder.h"
#include "app/boot/host.h"
#include "backend/api/server_connection.h"
#include "backend/test_backend.h"
#include "engine/android/java_class_registry.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "engine/ui/button.h"
#include "platform/store/store_receipt.h"
#include "liveops/host/live_ops_composer.h"
#include "shop/purchasing/purchasing_composer.h"

namespace app {
namespace {

// The confirm sheet's Buy button, once the sheet asks the player.
engine::Button* BuyButton() {
  // Null simply means the sheet is not up yet, so the tests poll this until it finds a button. The
  // first match by name wins.
  for (engine::Button* button : engine::GameObject::FindObjectsByType<engine::Button>())
    if (button->name() == "Buy") return button;
  return nullptr;
}

// Gives null both for an unknown name and for a composer of another type, so one ASSERT_NE at the
// caller covers both.
template <class Composer>
std::shared_ptr<Composer> HostComposer(const Host& host, const std::string& name) {
  const auto entry = std::ranges::find(host.Composers(), name, &HostComposerEntry::name);
  return entry == host.Composers().end() ? nullptr : std::dynamic_pointer_cast<Composer>(entry->composer);
}

// Purchasing as the running game's host builds it over live-ops.
TEST(PurchasingHostTest, TheHostsRewardsManagerAnnouncesTheRewardsTheServerStillHolds) {
  // Cleared on entry as well as at the end, because a failed ASSERT returns early and skips the
  // last line, which would leave saved values for the next test.
  engine::PlayerPrefs::DeleteAll();
  RegisterDesktopStandIns(engine::android::JavaClassRegistry::Default());
  const engine::testing::ScopedDataFolder folder;
  engine::PlayerLoop loop;
  loop.Service<engine::World>();
  const engine::LogCapture log;
  glimo::backend::TestBackend backend;
  // The receipt below is signed with this same key, which is what lets the server verify it.
  backend.game_server().SetSignatureKey("key");

  // The host has to exist before the server is seeded: the purchase is filed under the install id
  // that this host reports.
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
  // Subscribed before Initialize so that a reward announced during start-up is not missed. The
  // vector is declared first and so outlives the subscription that writes to it.
  const auto subscription = host->Services().RewardsManager->RewardReceived().Subscribe(
      [&](const shop::UserReward& reward, const std::string&) { announced.push_back(reward.userRewardId); });

  host->Initialize();
  ASSERT_TRUE(glimo::backend::PumpUntil(
      loop, [&] { return !announced.empty(); }, std::chrono::seconds(20)));
  // Comparing whole vectors checks the count along with the id: if the server had issued id 7, {7}
  // passes while {7, 7} fails.
  EXPECT_EQ(announced, std::vector<std::int64_t>{answer.body["rewards"][0]["user_reward_id"].get<std::int64_t>()});
  engine::PlayerPrefs::DeleteAll();
}

// The running game's purchase flow: the host's store signs receipts the
// server accepts, and a bought offer is rewarded and confirmed.
TEST(PurchasingHostTest, TheHostsPurchaseFlowBuysAnOfferFromTheDesktopStore) {
  engine::PlayerPrefs::DeleteAll();
  RegisterDesktopStandIns(engine::android::JavaClassRegistry::Default());
  const engine::testing::ScopedDataFolder folder;
  engine::PlayerLoop loop;
  loop.Service<engine::World>();
  const engine::LogCapture log;
  glimo::backend::TestBackend backend;
  backend.game_server().SetSignatureKey("key");
  // The development server's key, as a launch names it.
  ASSERT_EQ(::setenv(Calmorren::AppInfo::ServerConnection::kSignatureKeySetting, "key", 1), 0);

  // The setting is present only while the host is being built. It is removed right after, since
  // the environment is shared by the whole process and would carry over to later tests.
  const auto host = Calmorren::Game::Builder().WithServer(backend.BaseUrl()).Build();
  ::unsetenv(Calmorren::AppInfo::ServerConnection::kSignatureKeySetting);
  const auto composer = HostComposer<Calmorren::Purchasing::PurchasingComposer>(*host, "PurchasingComposer");
  ASSERT_NE(composer, nullptr);
  EXPECT_EQ(composer->RewardsManager(), host->Services().RewardsManager);
  // A plain reference that owns nothing; host and composer both stay in scope until the test ends.
  auto& manager = *composer->CorePurchasingManager();
  std::vector<std::string> succeeded;
  const auto subscription = manager.PurchaseSucceeded().Subscribe(
      [&](const shop::StoreProduct& product) { succeeded.push_back(product.StoreProductId); });

  host->Initialize();
  // The price lookup and the purchase below have to wait for IsAvailable, which turns true some
  // frames after this call.
  const auto storeReady = manager.InitializeUnityPurchasing({"glimo.bundle.starter"});
  ASSERT_TRUE(glimo::backend::PumpUntil(
      loop, [&] { return manager.IsAvailable(); }, std::chrono::seconds(20)));
  EXPECT_EQ(manager.GetProductMetadata("glimo.bundle.starter")->LocalizedPriceString, "$1.99");
  // This only opens the flow. It ends with PurchaseSucceeded, which cannot come before the sheet
  // is answered.
  manager.InitiatePurchase({"1", "glimo.bundle.starter", 101, "loopback-intent-101", 1.99, "coins"});
  // The confirm sheet over the game asks the player; Buy answers it.
  ASSERT_TRUE(glimo::backend::PumpUntil(
      loop, [&] { return BuyButton() != nullptr; }, std::chrono::seconds(20)));
  // Looked up again after the wait; no frame runs in between, so the button is still there.
  // Raising onClick runs its handlers without a pointer event.
  BuyButton()->onClick().Raise();
  ASSERT_TRUE(glimo::backend::PumpUntil(
      loop, [&] { return !succeeded.empty(); }, std::chrono::seconds(20)));
  EXPECT_EQ(succeeded, std::vector<std::string>{"glimo.bundle.starter"});
  // Asks the server's side too: one reward under this install id shows that the receipt was
  // accepted, and accepted once.
  const auto rewards = backend.live_ops().payments().Rewards(host->Services().AppInfoProvider->InstallId());
  ASSERT_EQ(rewards.size(), 1u);
  engine::PlayerPrefs::DeleteAll();
}

// A creative popup's buy goes through the live-ops delegate to the host's
// facade: a fetched catalogue readied the store, the popup reads its price
// and the player's Buy completes its purchase.
TEST(PurchasingHostTest, APopupBuysThroughTheLiveOpsDelegateAndTheHostsFacade) {
  engine::PlayerPrefs::DeleteAll();
  RegisterDesktopStandIns(engine::android::JavaClassRegistry::Default());
  const engine::testing::ScopedDataFolder folder;
  engine::PlayerLoop loop;
  loop.Service<engine::World>();
  const engine::LogCapture log;
  glimo::backend::TestBackend backend;
  backend.game_server().SetSignatureKey("key");
  ASSERT_EQ(::setenv(Calmorren::AppInfo::ServerConnection::kSignatureKeySetting, "key", 1), 0);
  const auto host = Calmorren::Game::Builder().WithServer(backend.BaseUrl()).Build();
  ::unsetenv(Calmorren::AppInfo::ServerConnection::kSignatureKeySetting);
  const auto composer = HostComposer<Calmorren::Purchasing::PurchasingComposer>(*host, "PurchasingComposer");
  ASSERT_NE(composer, nullptr);
  EXPECT_EQ(composer->PurchasingManager(), host->Services().PurchasingManager);
  EXPECT_EQ(composer->ShopItemTextureProvider(), host->Services().ShopItemTextureProvider);
  const auto liveOps = HostComposer<Calmorren::LiveOps::LiveOpsComposer>(*host, "LiveOpsComposer");
  ASSERT_NE(liveOps, nullptr);
  // The cast is null if the object does not implement the delegate interface, hence the assertion
  // before use.
  const auto popups =
      std::dynamic_pointer_cast<Calmorren::LiveOps::ILiveOpsProcessDelegate>(liveOps->LiveOpsProcessDelegateSetup());
  ASSERT_NE(popups, nullptr);

  host->Initialize();
  // The start-up fetch meets the live-ops init still running and gets no
  // catalogue; a later one, as the shop's, gets it and readies the store.
  const auto& facade = host->Services().PurchasingManager;
  // Not const, because the wait below replaces it with a new request after a failed one.
  auto fetched = facade->FetchCatalog();
  ASSERT_TRUE(glimo::backend::PumpUntil(
      loop,
      [&] {
        // Result is read only once the request has completed. A failed fetch starts the next one
        // and keeps waiting, so this loop has one request of its own in flight at a time.
        if (!fetched.IsCompleted()) return false;
        if (fetched.Result().RequestWasSuccessful) return true;
        fetched = facade->FetchCatalog();
        return false;
      },
      std::chrono::seconds(20)));
  // A fetched catalogue does not yet mean a ready store, so readiness gets its own wait.
  ASSERT_TRUE(glimo::backend::PumpUntil(
      loop, [&] { return facade->IsAvailable(); }, std::chrono::seconds(20)));
  const auto price = popups->GetStoreProductMetadata("glimo.coins.large.sale");
  ASSERT_TRUE(price.has_value());
  EXPECT_EQ(price->LocalizedPriceString, "$6.99");
  // Returns with the purchase still pending; it completes only after Buy is pressed below. The
  // product id and 6.99 agree with the metadata just read.
  const auto bought = popups->MakePurchase(nlohmann::json::parse(R"({"product_id": 13,
      "price_type": "store_product", "price": {"store_product_id": "glimo.coins.large.sale", "value": 6.99},
      "intent_jwt": "loopback-intent-113"})"));
  ASSERT_TRUE(glimo::backend::PumpUntil(
      loop, [&] { return BuyButton() != nullptr; }, std::chrono::seconds(20)));
  BuyButton()->onClick().Raise();
  ASSERT_TRUE(glimo::backend::PumpUntil(
      loop, [&] { return bought.IsCompleted(); }, std::chrono::seconds(20)));
  // Completion alone could also mean a purchase that did not go through, so the result is checked
  // as well.
  EXPECT_TRUE(bought.Result());
  // The capture began before the host was built, so this covers start-up, the price lookup and the
  // purchase.
  EXPECT_FALSE(log.Contains("Purchasing provider is not set."));
  engine::PlayerPrefs::DeleteAll();
}

}  // namespace
}  // namespace app
