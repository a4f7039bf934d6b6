/*
 * Boots the whole game in a temporary data folder and plays it through its shop by firing triggers
 * and queuing pointer taps. The fixture steps the loop until a state or a view appears, with
 * drawing paused on the long waits, and the tests then read view fields, captured pixels, the coin
 * balance and the backend's hit counts. Views are found by searching the world's live objects, so
 * each lookup is made after the step that shows the view.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/api/app_state_with_screen_analytics_decorator.h"
#include "app/boot/app_state_composer.h"
#include "app/boot/desktop_stand_ins.h"
#include "app/boot/game_scenes.h"
#include "app/boot/project_lifetime_scope.h"
#include "app/boot/screen_taps.h"
#include "app/states/game_state.h"
#include "app/states/menu_state.h"
#include "backend/test_backend.h"
#include "current_state.h"
#include "engine/android/java_class_registry.h"
#include "engine/input/input.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "engine/ui/button.h"
#include "flow/app_state_machine.h"
#include "foundation/persistent_data_source.h"
#include "liveops/creatives/live_ops_popup_component.h"
#include "meta/api/i_user_coins_service.h"
#include "shop/cards/shop_card_kinds.h"
#include "shop/purchasing/purchasing_constants.h"
#include "shop/purchasing/shop_item_texture_cache.h"
#include "shop/views/glimo_shop_views.h"
#include "support/software_capture.h"

namespace app {
namespace {

using Calmorren::Game::GlimoShopPurchaseView;
using Calmorren::Game::GlimoShopView;
using glimo::backend::PumpUntil;
using namespace std::chrono_literals;

// The whole game online against the loopback server, drawn in software:
// the lobby's shop tab opened, the first coin pack bought through the
// desktop store's sheet.
class ShopBootTest : public ::testing::Test {
 protected:
  ShopBootTest() {
    // Preferences are wiped before the game starts and again in the destructor, so no test begins
    // with progress left by another.
    engine::PlayerPrefs::DeleteAll();
    // The environment and the server get the same key before StartGame, so both ends agree before
    // the game can send its first request.
    setenv("GLIMO_SIGNATURE_KEY", "shop-boot-key", 1);
    backend_.game_server().SetSignatureKey("shop-boot-key");
    RegisterDesktopStandIns(engine::android::JavaClassRegistry::Default());
    loop_.Service<engine::World>();
    StartGame(loop_, {backend_.BaseUrl()});
  }
  ~ShopBootTest() override {
    {
      // Two more seconds of game time run while the loop, the backend and the capture still exist,
      // since members are destroyed only after this body. The inner scope ends the pause before
      // the clean-up below.
      const auto undrawn = capture_.Pause();
      loop_.StepFrames(120, 1.0 / 60);
    }
    unsetenv("GLIMO_SIGNATURE_KEY");
    engine::PlayerPrefs::DeleteAll();
  }

  // The lookup is dereferenced unchecked, so this may be called only while the project scope is
  // loaded.
  engine::di::LifetimeScope& Container() { return *ProjectLifetimeScope::FindLoaded()->Container(); }
  bool Until(const std::function<bool()>& done, std::chrono::seconds limit = 60s) {
    return PumpUntil(loop_, done, limit);
  }
  template <class T>
  bool IsCurrent() {
    return testing::IsCurrent<T>();
  }
  // A press and a release on the middle of `object`.
  void Tap(engine::GameObject& object) {
    // The press and the release are each followed by a frame of their own, so the input sees two
    // separate events. An object without a centre on the screen ends the tap with a fatal failure
    // before anything is queued.
    const auto centre = taps::ScreenCentre(object);
    ASSERT_TRUE(centre);
    loop_.Service<engine::Input>().QueuePointer(*centre, true);
    loop_.StepFrame(1.0 / 60);
    loop_.Service<engine::Input>().QueuePointer(*centre, false);
    loop_.StepFrame(1.0 / 60);
  }
  static GlimoShopView* ShownShop() {
    // Gives null until the view is active, interactive and has at least one section. The tests
    // therefore use it both as the condition to wait on and as the lookup afterwards, and waiting
    // on it after a purchase means waiting until the shop can be used again.
    auto* shop = taps::FindActive<GlimoShopView>();
    return shop != nullptr && shop->IsInteractive() && shop->SectionCount() > 0 ? shop : nullptr;
  }
  static Game::Shop::ShopItemView* FirstCoinPack() {
    // First means first in the world's object order, not topmost on the screen. Dead and inactive
    // objects are passed over before their component is asked for, and a card without an offer is
    // skipped before the offer is dereferenced.
    for (engine::GameObject* object : engine::PlayerLoop::Current().Service<engine::World>().objects()) {
      auto* card =
          object->IsAlive() && object->activeInHierarchy() ? object->GetComponent<Game::Shop::ShopItemView>() : nullptr;
      if (card != nullptr && card->Data().Item.shopOffer &&
          Calmorren::Game::KindOf(*card->Data().Item.shopOffer) == Calmorren::Game::ShopItemType::Coins)
        return card;
    }
    return nullptr;
  }
  static engine::GameObject* StoreBuyButton() {
    for (engine::GameObject* object : engine::PlayerLoop::Current().Service<engine::World>().objects())
      if (object->IsAlive() && object->activeInHierarchy() && object->name() == "Buy" &&
          object->GetComponent<engine::Button>() != nullptr)
        return object;
    return nullptr;
  }
  // The sum runs from 0 to 765, so the checks for more than 600 ask for channels averaging above
  // 200, and those for less than 300 for an average below 100.
  static int Luma(engine::Color32 c) { return c.r + c.g + c.b; }
  int Coins() { return Container().Resolve<meta::IUserCoinsService>()->CurrentCoins(); }
  // The first start plays a level before the lobby.
  void ReachLobby() {
    // The pause lasts until this method returns, covering both waits. The trigger is fired only
    // once the level state is current, and the second wait then follows the change to the menu.
    const auto undrawn = capture_.Pause();
    ASSERT_TRUE(Until([this] { return IsCurrent<GameState>(); }, 120s)) << "never reached the first level";
    Container().Resolve<ReturnToMenuConfirmedTrigger>()->Fire();
    ASSERT_TRUE(Until([this] { return IsCurrent<MenuState>(); }, 120s)) << "never reached the lobby";
  }
  void OpenShopTab() {
    // A fatal assertion inside a helper leaves only that helper. This wrapper is what stops the
    // caller too, and the tests wrap their own calls to OpenShopTab and ReachLobby for the same
    // reason.
    ASSERT_NO_FATAL_FAILURE(ReachLobby());
    {
      const auto undrawn = capture_.Pause();
      Container().Resolve<GlimoShopTrigger>()->Fire();
      ASSERT_TRUE(Until([] { return ShownShop() != nullptr; })) << "the shop never showed its sections";
    }
    // The pause has ended with the block above, so these thirty frames are drawn and a capture
    // taken next shows the shop.
    loop_.StepFrames(30, 1.0 / 60);
  }

  // Destruction runs in reverse: the capture goes before the loop it was built on, the loop before
  // the backend it talks to, and the data folder last, after everything that may write to it.
  const engine::testing::ScopedDataFolder folder_;
  engine::LogCapture log_;
  glimo::backend::TestBackend backend_;
  engine::PlayerLoop loop_;
  test_support::SoftwareCapture capture_{loop_, 540, 960};
};

TEST_F(ShopBootTest, TheShopTabSellsACoinPackWhoseCoinsArriveOnce) {
  ASSERT_NO_FATAL_FAILURE(OpenShopTab());
  // The server's popups (the piggy bank's among them) wait for the lobby
  // itself: none opens over its shop.
  {
    const auto undrawn = capture_.Pause();
    // Four seconds of game time give a popup its chance to open; the single frame after the block
    // is drawn again for the capture.
    loop_.StepFrames(240, 1.0 / 60);
  }
  loop_.StepFrame(1.0 / 60);
  EXPECT_EQ(taps::FindActive<Calmorren::LiveOps::LiveOpsPopupComponent>(), nullptr) << "a live-ops popup over the shop";
  GlimoShopView* shop = ShownShop();
  ASSERT_NE(shop, nullptr);
  EXPECT_FALSE(shop->closeButton->activeSelf()) << "a lobby tab has no close button";
  EXPECT_TRUE(shop->bottomBarPadding->activeSelf());
  capture_.Save("shop_tab.png");
  // (Pixels from the bottom left.) A white coin card, its green price
  // button, the lobby's violet behind.
  EXPECT_GT(Luma(capture_.At(270, 450)), 600) << "a coin card";
  EXPECT_GT(capture_.At(441, 450).g, 150) << "its price button";
  EXPECT_LT(Luma(capture_.At(8, 80)), 300) << "the background";

  // The balance is read before the purchase and later checks are relative to it, so they hold
  // whatever the player started with.
  const int before = Coins();
  Game::Shop::ShopItemView* pack = FirstCoinPack();
  ASSERT_NE(pack, nullptr);
  EXPECT_EQ(pack->Data().Item.catalogProductId, 111u);
  Tap(pack->_buyButton->gameObject());
  ASSERT_TRUE(Until([] { return StoreBuyButton() != nullptr; })) << "the store never asked";
  loop_.StepFrames(10, 1.0 / 60);
  capture_.Save("shop_purchase_in_progress.png");
  EXPECT_GT(Luma(capture_.At(270, 340)), 600) << "the store's sheet";
  Tap(*StoreBuyButton());

  auto* purchase = taps::FindActive<GlimoShopPurchaseView>();
  ASSERT_TRUE(Until([&] {
    // The view is looked up again on every poll, because it may not exist yet or may be replaced.
    // The last one found is the one whose button is tapped below.
    purchase = taps::FindActive<GlimoShopPurchaseView>();
    return purchase != nullptr && purchase->successState->activeInHierarchy();
  })) << "no success panel";
  loop_.StepFrames(30, 1.0 / 60);
  capture_.Save("shop_purchase_success.png");
  EXPECT_GT(Luma(capture_.At(270, 540)), 600) << "the success panel";
  EXPECT_GT(capture_.At(270, 382).g, 150) << "its Collect button";
  EXPECT_EQ(Coins(), before + 1000);
  Tap(purchase->purchaseSuccessButton->gameObject());
  const auto undrawn = capture_.Pause();
  ASSERT_TRUE(Until([] { return ShownShop() != nullptr; })) << "the shop did not come back";
  ASSERT_TRUE(Until([this] { return backend_.HitCount("/api/v3/rewards/consume") > 0; }))
      << "the reward was never reported consumed";
  loop_.StepFrames(120, 1.0 / 60);
  // The balance is compared a second time, two seconds of game time after the server heard of the
  // consumed reward, so a second grant caused by that exchange would show as before + 2000.
  EXPECT_EQ(Coins(), before + 1000) << "granted once";
}

// The shop's catalogue fetch went through the host's purchasing: every
// picture was downloaded once into the image cache, and the cards show them.
TEST_F(ShopBootTest, TheShopTabsCardsShowTheCataloguesPicturesKeptInTheImageCache) {
  ASSERT_NO_FATAL_FAILURE(OpenShopTab());
  Game::Shop::ShopItemView* pack = FirstCoinPack();
  ASSERT_NE(pack, nullptr);
  ASSERT_NE(pack->_image->sprite(), nullptr) << "the card shows no picture";
  EXPECT_EQ(pack->_image->sprite()->texture()->width(), 160);
  const std::string& url = *pack->Data().Item.shopOffer->itemProduct->imageUrl;
  // The cache's file name follows from the picture's address alone, which lets the test work it
  // out and look for it both on disk and in the index.
  const std::string fileName = Calmorren::Purchasing::ShopItemTextureCache::HashUrl(url) + ".png";
  EXPECT_TRUE(std::filesystem::exists(Calmorren::Data::PersistentPath("Purchasing/" + fileName)));

  loop_.StepFrames(90, 1.0 / 60);  // the index is written after its delay
  // A new data source loads the index from its path, so the check is on what was written and not
  // on what the running cache holds in memory.
  const auto index = Calmorren::Data::PersistentDataSource<Calmorren::Purchasing::ShopItemTextureCacheIndex>(
                         Calmorren::Purchasing::PurchasingConstants::AssetsCacheIndexPath, std::nullopt)
                         .Load();
  ASSERT_TRUE(index.Result.has_value());
  EXPECT_TRUE(std::ranges::any_of(index.Result->_entries,
                                  [&](const auto& entry) { return entry._url == url && entry._fileName == fileName; }));
  // With three entries in the index, exactly three requests pass; one repeated download would make
  // four.
  EXPECT_EQ(backend_.HitCount("/liveops/files/coins.png"), index.Result->_entries.size())
      << "each picture is downloaded once, though the cards asked for them again";
}

// Over the lives inventory the shop sits above everything with a close
// button; a purchase cancelled in the store shows no box and keeps the shop.
TEST_F(ShopBootTest, OverTheLivesInventoryACancelledPurchaseKeepsTheShop) {
  ASSERT_NO_FATAL_FAILURE(ReachLobby());
  // The order matters: the lives inventory gets sixty frames to open before the shop is asked for,
  // which is what makes the shop an overlay with a close button and no bottom padding, the reverse
  // of the lobby tab.
  Container().Resolve<LivesInventoryTrigger>()->Fire();
  loop_.StepFrames(60, 1.0 / 60);
  Container().Resolve<GlimoShopTrigger>()->Fire();
  ASSERT_TRUE(Until([] { return ShownShop() != nullptr; })) << "the overlay shop never showed";
  loop_.StepFrames(30, 1.0 / 60);
  GlimoShopView* shop = ShownShop();
  EXPECT_EQ(shop->_canvas->sortingLayerName(), "Screen_Upper");
  EXPECT_EQ(shop->SortingOrder(), 100);
  EXPECT_TRUE(shop->closeButton->activeSelf());
  EXPECT_FALSE(shop->bottomBarPadding->activeSelf());
  capture_.Save("shop_overlay.png");
  EXPECT_GT(capture_.At(441, 450).g, 150) << "a price button over the lives screen";

  const int before = Coins();
  Tap(FirstCoinPack()->_buyButton->gameObject());
  ASSERT_TRUE(Until([] { return StoreBuyButton() != nullptr; }));
  // The loop has no break, so the last active match wins, unlike StoreBuyButton, which returns the
  // first.
  engine::GameObject* cancel = nullptr;
  for (engine::GameObject* object : loop_.Service<engine::World>().objects())
    if (object->IsAlive() && object->activeInHierarchy() && object->name() == "Cancel") cancel = object;
  ASSERT_NE(cancel, nullptr);
  Tap(*cancel);
  ASSERT_TRUE(Until([] { return ShownShop() != nullptr; })) << "the shop did not come back";
  loop_.StepFrames(30, 1.0 / 60);
  capture_.Save("shop_purchase_cancelled.png");
  EXPECT_EQ(Coins(), before);
  auto* status = taps::FindActive<Calmorren::Game::GlimoShopStatusView>();
  // Passes when there is no status view as well as when there is one with no panel shown.
  EXPECT_TRUE(status == nullptr || status->ShownPanel() == nullptr) << "a cancelled purchase shows no box";
  EXPECT_GT(capture_.At(441, 450).g, 150) << "the shop is back and usable";
}

// In a level (where the power-ups open it when the coins run short) the
// shop opens over the play with its close button, which returns to it.
TEST_F(ShopBootTest, InALevelTheShopOpensOverThePlayAndItsCloseButtonReturnsToIt) {
  {
    const auto undrawn = capture_.Pause();
    ASSERT_TRUE(Until([this] { return IsCurrent<GameState>(); }, 120s)) << "never reached the first level";
  }
  // The level's play state, past its preparation, is what listens.
  const auto trigger = Container().Resolve<GlimoShopTrigger>();
  ASSERT_TRUE(Until([&] {
    // Fired anew on each poll, since a fire that comes before the play state listens has no
    // effect. The thirty frames after it give the shop time to appear before the next attempt.
    trigger->Fire();
    loop_.StepFrames(30, 1.0 / 60);
    return ShownShop() != nullptr;
  })) << "the shop never showed over the level";
  loop_.StepFrames(30, 1.0 / 60);
  GlimoShopView* shop = ShownShop();
  EXPECT_EQ(shop->_canvas->sortingLayerName(), "Screen_Upper");
  EXPECT_TRUE(shop->closeButton->activeSelf());
  capture_.Save("shop_in_level.png");
  EXPECT_GT(capture_.At(441, 450).g, 150) << "a price button over the level";
  Tap(*shop->closeButton);
  // Waits until no shop view is active. ShownShop() would not do here, as it also gives null for a
  // shop that is still open but not interactive.
  ASSERT_TRUE(Until([] { return taps::FindActive<GlimoShopView>() == nullptr; })) << "the shop stayed";
  EXPECT_TRUE(IsCurrent<GameState>());
}

}  // namespace
}  // namespace app
