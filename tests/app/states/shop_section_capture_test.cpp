/*
 * Draws the shop screen in software and checks chosen pixels, so mistakes that component values
 * would not reveal, such as a blank picture or a missing dim, are caught. The first test fills the
 * shop through the controller with three kinds of card, the second lays the generic status box
 * over the screen. Both run frames until the picture has settled, save an image and then sample
 * colours. The sample positions belong to a 540 by 960 picture and are counted from the top, so a
 * change to the layout or the size means measuring them again.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/states/glimo_shop_prefabs.h"
#include "game_translations.h"
#include "shop/api/shop_result.h"
#include "shop/cards/shop_facade_item_view.h"
#include "shop/flow/shop_controller.h"
#include "shop/flow/shop_flow_fixture.h"
#include "shop/views/glimo_shop_views.h"
#include "shop/views/shop_status_view.h"
#include "states_fixture.h"
#include "support/software_capture.h"

namespace app {
namespace {

namespace fakes = Calmorren::Shop::testing;
using Calmorren::Game::ShopFacadeItemView;
using Calmorren::Game::ShopItemType;

// A store-priced item named `nameKey` holding these lines.
Calmorren::LiveOps::ShopItem Item(std::uint32_t id, std::string nameKey,
                                  const std::vector<std::pair<std::string, std::int64_t>>& lines) {
  // The product id is derived from the number, 1 giving "pack_1". The facade's metadata in the
  // test uses the same ids as keys, so the two must change together.
  Calmorren::LiveOps::ShopItem item = fakes::StoreItem(id, "pack_" + std::to_string(id));
  std::vector<Calmorren::LiveOps::CachedItemContent> content;
  for (const auto& [type, quantity] : lines) {
    Calmorren::LiveOps::CachedItemContent line;
    line.itemType = type;
    line.quantity = quantity;
    content.push_back(line);
  }
  // Replaces the product inside the offer. This relies on the item arriving with an offer, since
  // the pointer is used unchecked.
  item.shopOffer->itemProduct = Calmorren::LiveOps::ItemProduct{std::nullopt, std::move(nameKey), std::move(content)};
  return item;
}

// The game's shop screen at half the reference size, drawn in software,
// filled by the shop flow with one catalogue section of the three card
// kinds.
class ShopSectionCaptureTest : public testing::StatesFixture {
 protected:
  // English texts are needed because the tests count the pixels that titles and content lines
  // leave.
  ShopSectionCaptureTest() { RegisterGlimoShopPrefabs({testing::English, nullptr}); }

  template <class T>
  T Await(const engine::Task<T>& task) {
    // The task may be a temporary: it lives until the whole call has returned, which is after the
    // frames have run.
    FramesUntil(task);
    return task.Result();
  }
  // The pixel `y` rows from the top.
  [[nodiscard]] engine::Color32 At(int x, int y) const { return capture_.At(x, 959 - y); }
  // The plain sum of the channels, from 0 to 765, used to compare brightness before and after
  // dimming.
  static int Luma(engine::Color32 c) { return c.r + c.g + c.b; }
  // Needs an average above 230 per channel, so slightly tinted whites still count.
  static bool White(engine::Color32 c) { return c.r + c.g + c.b > 690; }
  // Pixels of the box (from the top left, ends excluded) that are not white.
  [[nodiscard]] int Marks(int x0, int y0, int x1, int y1) const {
    // Counts what is drawn on a white card. Text gives many marks and an empty strip gives 0. The
    // area from (100, 296) to (360, 312) holds 260 by 16 pixels.
    int marks = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) marks += White(At(x, y)) ? 0 : 1;
    return marks;
  }
  // The colour tests are ranges, not exact values, so shading within a button or picture does not
  // break them.
  static bool Green(engine::Color32 c) { return c.g > 150 && c.r < 100; }
  static bool Yellow(engine::Color32 c) { return c.r > 200 && c.g > 160 && c.b < 100; }
  static bool Red(engine::Color32 c) { return c.r > 200 && c.g < 100 && c.b < 100; }
  static bool Blue(engine::Color32 c) { return c.b > 200 && c.r < 100; }

  test_support::SoftwareCapture capture_{loop_, 540, 960};
};

// The three items differ in their content lines: coins alone, an ad removal, and several kinds
// together. The test checks that the flow picks a fitting card for each, first by its pixels and
// then by its kind.
TEST_F(ShopSectionCaptureTest, OneSectionShowsACoinsAnAdRemovalAndABundleCard) {
  ASSERT_TRUE(capture_.Ready());
  const auto sources = GlimoShopViewSources();
  // Braces evaluate from left to right, so the views are awaited one after the other in the order
  // of the struct.
  const Calmorren::Shop::ShopViews views{
      Await(sources->ShopViewSource->GetInstanceAsync()), Await(sources->PurchaseViewSource->GetInstanceAsync()),
      Await(sources->StatusViewSource->GetInstanceAsync()), Await(sources->OverlayViewSource->GetInstanceAsync())};
  auto& shop = dynamic_cast<Calmorren::Game::GlimoShopView&>(*views.shopView);
  shop.ShowMenuView();
  auto facade = std::make_shared<fakes::FakePurchasingManager>();
  for (const char* id : {"pack_1", "pack_2", "pack_3"})
    facade->metadata[id] = shop::StoreProductMetadata{"$4.99", "USD", 4.99};
  facade->catalog =
      fakes::Catalog({{"shop/section/bundles",
                       {Item(1, "shop/coins/small", {{"coins", 500}}), Item(2, "shop/no_ads", {{"remove_ads", 1}}),
                        Item(3, "shop/bundle/standard", {{"coins", 1200}, {"undo", 2}, {"shuffle", 1}})}}});
  fakes::TickableDouble ticks;
  Calmorren::Shop::ShopController controller(views, facade, ticks, nullptr);
  // Without a filled catalogue the pixel checks below would say nothing, so an error stops the
  // test here.
  ASSERT_FALSE(Await(controller.Populate(engine::CancellationToken::None())).IsError());
  Await(shop.OpenAsync());
  // Gives the layout and the opening time to settle before the picture is read.
  Frames(30);
  capture_.Save("shop_section_three_kinds.png");

  // (Half the reference canvas.) Under the top bar and the section's title:
  // the coin pack, the ad removal and the bundle, one under the other.
  EXPECT_PRED1(Yellow, At(72, 203)) << "the coin pack's own coin: a card without a picture shows no blank square";
  EXPECT_PRED1(White, At(330, 203)) << "the coin pack's card";
  EXPECT_PRED1(Red, At(72, 262)) << "the crossed-out ad";
  // Exactly zero: a single mark would mean an empty or wrong line under the name. The coin pack's
  // strip below is the opposite case and must hold well over a hundred.
  EXPECT_EQ(Marks(100, 296, 360, 312), 0) << "no content line under the ad removal's name";
  EXPECT_GT(Marks(100, 210, 360, 226), 100) << "the coin pack's content line";
  EXPECT_PRED1(Blue, At(300, 430)) << "the bundle's body";
  // The same column in three rows, one button for each card, which also shows that the cards stand
  // one under the other.
  for (const int y : {203, 281, 388}) EXPECT_PRED1(Green, At(441, y)) << "a price button at " << y;
  const engine::Color32 below = At(270, 700);
  EXPECT_TRUE(below.b > below.r && below.r + below.g + below.b < 300) << "the lobby's violet under the section";

  ASSERT_EQ(shop.SectionCount(), 1u);
  std::vector<ShopItemType> kinds;
  // Inactive objects are skipped, so a hidden card does not count. The kinds must also come in
  // catalogue order.
  for (engine::GameObject* object : loop_.Service<engine::World>().objects())
    if (auto* card =
            object->IsAlive() && object->activeInHierarchy() ? object->GetComponent<ShopFacadeItemView>() : nullptr)
      kinds.push_back(card->Kind());
  EXPECT_EQ(kinds, (std::vector{ShopItemType::Coins, ShopItemType::NoAds, ShopItemType::Bundle}));
}

// The generic status box a view source may name instead of the game's,
// over the game's shop screen.
TEST_F(ShopSectionCaptureTest, TheGenericStatusBoxShowsItsTextsOverTheDimmedShop) {
  ASSERT_TRUE(capture_.Ready());
  const auto sources = GlimoShopViewSources();
  auto& shop = dynamic_cast<Calmorren::Game::GlimoShopView&>(*Await(sources->ShopViewSource->GetInstanceAsync()));
  shop.ShowMenuView();
  Await(shop.OpenAsync());
  const auto prefab = engine::PrefabRegistry::Find(kShopStatusViewPrefab);
  ASSERT_NE(prefab, nullptr);
  // Made straight from the registered prefab with no parent, without a view source or the shop
  // flow.
  auto* status = prefab->Instantiate(nullptr)->GetComponent<Game::Shop::ShopStatusView>();
  Frames();
  // Measured while the box already exists but is closed, so the difference that follows comes from
  // opening it.
  const int undimmed = Luma(At(20, 200));
  const engine::Task<> shown = status->DisplayErrorMessage(Calmorren::Shop::ErrorCode::FailedToPurchaseItem, "Timeout");
  Frames(10);
  capture_.Save("shop_generic_status.png");
  EXPECT_EQ(status->_messageLabel->text(), "The purchase did not go through (Timeout). You were not charged.");
  // Must lose more than a quarter of its brightness: a sum of 300 has to fall below 225.
  EXPECT_LT(Luma(At(20, 200)), undimmed * 3 / 4) << "the shop dimmed under the box";
  EXPECT_PRED1(White, At(100, 520)) << "the box";
  EXPECT_GT(Marks(60, 355, 480, 395), 200) << "its header";
  EXPECT_PRED1(Green, At(170, 578)) << "its button";
  status->_button->Click();
  Frames(10);
  EXPECT_TRUE(shown.IsCompleted());
  // Equal to the first measurement, not just near it, so no remainder of a fade may be left after
  // these ten frames.
  EXPECT_EQ(Luma(At(20, 200)), undimmed) << "gone at once";
}

}  // namespace
}  // namespace app
