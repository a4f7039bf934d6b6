/*
 * Runs the shop's tab and overlay presenters over the game's own prefabs, with doubles for the
 * bottom bar, the coin and life widgets and the safe area. The doubles share a journal, and the
 * bar adds the state of the shop screen to its lines, so the tests can tell whether a call came
 * before the screen existed, while it was open or after it was gone. The screen itself is looked
 * up in the engine's world, not taken from the presenter. Enter creates it and Exit leads to its
 * destruction, which is checked a frame later.
 */
#include "shop/presenters/shop_presenters.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/states/glimo_shop_prefabs.h"
#include "states_fixture.h"

namespace app {
namespace {

using Calmorren::Game::GlimoShopOverlayView;
using Calmorren::Game::GlimoShopView;
using testing::Journal;

// Returns the first living shop screen in the world, or null. Components are asked of living
// objects only, so a destroyed screen that is still listed does not count.
GlimoShopView* LiveShop() {
  for (engine::GameObject* object : engine::PlayerLoop::Current().Service<engine::World>().objects())
    if (auto* shop = object->IsAlive() ? object->GetComponent<GlimoShopView>() : nullptr) return shop;
  return nullptr;
}

// Notes each call with whether the shop screen is there and takes taps.
class BottomBar final : public meta::IBottomBarMenuPresenter {
 public:
  explicit BottomBar(Journal& journal) : journal_(journal) {}
  // Completed at once and not journaled, so the bar's own entering and leaving add neither frames
  // nor lines.
  engine::Task<> Enter() override { return engine::Task<>::CompletedTask(); }
  engine::Task<> Exit() override { return engine::Task<>::CompletedTask(); }
  void SetTabManually(const std::string& tabId) override { Note("tab " + tabId); }
  void SetInteractability(bool interactable) override { Note(interactable ? "bar on" : "bar off"); }

 private:
  // Looks the screen up at the moment of the call. "tab Shop" becomes "tab Shop (no shop)" before
  // the screen exists, ends in "(shop open)" once it takes taps, and in "(shop)" when it exists
  // but does not.
  void Note(const std::string& what) {
    const GlimoShopView* shop = LiveShop();
    journal_.push_back(what + (shop == nullptr ? " (no shop)" : shop->IsInteractive() ? " (shop open)" : " (shop)"));
  }
  Journal& journal_;
};

class Coins final : public meta::CoinsWidgetPresenter {
 public:
  explicit Coins(Journal& journal) : journal_(journal) {}
  engine::Task<> Enter(meta::CoinsWidget* widget) override {
    // Tells whether the screen really offered a widget; a null one gives a different line and
    // fails the comparison.
    journal_.push_back(widget != nullptr ? "coins bound" : "coins none");
    return engine::Task<>::CompletedTask();
  }
  engine::Task<> Exit() override {
    journal_.push_back("coins released");
    return engine::Task<>::CompletedTask();
  }
  void Dispose() override {}

 private:
  Journal& journal_;
};

class Lives final : public meta::LivesWidgetPresenter {
 public:
  explicit Lives(Journal& journal) : journal_(journal) {}
  // Unlike the coins double this has no task to return, so the line is written and done within the
  // call.
  void Enter(meta::LivesWidget* widget) override {
    journal_.push_back(widget != nullptr ? "lives bound" : "lives none");
  }
  void Exit() override { journal_.push_back("lives released"); }

 private:
  Journal& journal_;
};

class Notch final : public UiSafeAreaService {
 public:
  // A fixed inset; the first test computes the expected spacer from the same 190.
  [[nodiscard]] float GetOffset() const override { return 190; }
};

// The presenters over the game's own shop prefabs.
class ShopPresentersTest : public testing::StatesFixture {
 protected:
  ShopPresentersTest() {
    RegisterGlimoShopPrefabs({[](const std::string&) { return std::string(); }, nullptr});
  }
  // Makes new widget doubles for each call but hands over the fixture's own view sources, so a
  // test can ask those sources for the very screen the presenter uses.
  Calmorren::Quarn::ShopBasePresenter::Services Services() {
    return {std::make_shared<testing::NoCamera>(), sources_, std::make_shared<Coins>(*journal_),
            std::make_shared<Lives>(*journal_), std::make_shared<Notch>()};
  }

  // Member initialisers run before the constructor body, so the sources are created before the
  // prefabs are registered. The views are requested later, when the prefabs are there.
  std::shared_ptr<Calmorren::Shop::ShopViewSources> sources_ = GlimoShopViewSources();
};

// The journal is emptied by each Take, so every comparison covers one step: locking, entering,
// unlocking, leaving and locking again.
TEST_F(ShopPresentersTest, TheTabShowsTheShopTabFirstAndTheMenuTabBeforeTheScreenCloses) {
  Calmorren::Quarn::ShopScreenPresenter tab(Services(), std::make_shared<BottomBar>(*journal_));
  tab.SetInteractive(false);
  EXPECT_EQ(Take(), (Journal{"bar off (no shop)"})) << "before Enter only the bar is locked";
  Run(tab.Enter());
  EXPECT_EQ(Take(), (Journal{"tab Shop (no shop)", "coins bound", "lives bound"}));
  GlimoShopView* shop = LiveShop();
  ASSERT_NE(shop, nullptr);
  EXPECT_FALSE(shop->closeButton->activeSelf());
  EXPECT_TRUE(shop->bottomBarPadding->activeSelf());
  // The inset is divided by the canvas scale, less 30, and never below zero. A scale of 1 gives
  // 160 and a scale of 2 gives 65, while a scale of 7 would give about -2.9 and so 0.
  const float spacer = std::max(0.0f, 190 / shop->_canvas->scaleFactor() - 30);
  EXPECT_FLOAT_EQ(shop->safeAreaLayoutElement->minHeight(), spacer);
  // The top bar grows by the same spacer from its base height, so the two must change together.
  EXPECT_FLOAT_EQ(shop->topperRectTransform->sizeDelta().y, shop->topperBaseHeight + spacer);

  Run(shop->OpenAsync());
  tab.SetInteractive(true);
  EXPECT_EQ(Take(), (Journal{"bar on (shop open)"}));
  Run(tab.Exit());
  // The menu tab line still says "(shop open)", which proves that the tab changes before the
  // screen starts to close.
  EXPECT_EQ(Take(), (Journal{"tab Menu (shop open)", "coins released", "lives released"}));
  // The object's destruction is complete after this frame.
  Frames();
  EXPECT_EQ(LiveShop(), nullptr) << "the screen is destroyed";
  tab.SetInteractive(false);
  EXPECT_EQ(Take(), (Journal{"bar off (no shop)"}));
}

TEST_F(ShopPresentersTest, TheOverlaySitsOnTheUpperLayerWithItsCloseButtonAndSharesItsViewsWithTheShop) {
  Calmorren::Quarn::ShopOverlayPresenter overlay(Services());
  Run(overlay.Enter());
  GlimoShopView* shop = LiveShop();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->_canvas->sortingLayerName(), "Screen_Upper");
  EXPECT_EQ(shop->SortingOrder(), 100);
  EXPECT_TRUE(shop->closeButton->activeSelf());
  EXPECT_FALSE(shop->bottomBarPadding->activeSelf());
  // Asks the same source again. It must hand back the existing screen; a second one would lack the
  // layer and order set by the presenter.
  const engine::Task<Calmorren::Shop::IShopView*> shared = sources_->ShopViewSource->GetInstanceAsync();
  Run(shared);
  EXPECT_EQ(shared.Result(), shop) << "the shop state gets the screen set up here";
  Run(overlay.Exit());
  Frames();
  EXPECT_EQ(LiveShop(), nullptr);
}

// With no Enter there is no screen to close. Exit must still finish and release coins, then lives.
TEST_F(ShopPresentersTest, ExitWithoutEnterOnlyReleasesTheWidgets) {
  Calmorren::Quarn::ShopOverlayPresenter overlay(Services());
  Run(overlay.Exit());
  EXPECT_EQ(Take(), (Journal{"coins released", "lives released"}));
}

}  // namespace
}  // namespace app
