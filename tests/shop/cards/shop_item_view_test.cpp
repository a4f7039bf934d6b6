/*
 * Tests a shop card from its data to the labels and states it shows. The fixture builds the card's
 * object tree by hand, then Populate fills it and hands it the tick service; after that a raised
 * tick makes the card read its clock again and update the cooldown. Time and ticks are both under
 * the test's control, so no test waits. Cards are filled more than once, so several tests check
 * what a second fill keeps, hides or takes again.
 */
#include "shop/cards/shop_item_view.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/texture_2d.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_test_objects.h"
#include "shop/cards/shop_facade_item_view.h"

namespace Game::Shop {
namespace {

using Calmorren::LiveOps::ShopItem;
using Calmorren::Shop::ShopItemViewData;
using namespace std::chrono_literals;

// Lets the test raise the tick itself and count the handlers, which shows whether a card has
// subscribed twice.
class Ticks final : public Calmorren::Tickable::ITickableService {
 public:
  engine::Event<>& SecondElapsed() override { return second; }
  engine::Event<> second;
};

// The label belongs to a new object under the parent, so the reference is good as long as that
// object lives.
engine::TextLabel& LabelUnder(engine::Transform& parent, const std::string& name) {
  return engine::MakeRect(name, &parent).gameObject().AddComponent<engine::TextLabel>();
}

engine::GameObject* StateUnder(engine::Transform& parent, const std::string& name) {
  return &engine::MakeRect(name, &parent).gameObject();
}

// One card with every part, on a clock the test moves.
class ShopItemViewTest : public ::testing::Test {
 protected:
  ShopItemViewTest() {
    // Asked for before the first object is made.
    loop.Service<engine::World>();
    engine::Transform& root = engine::MakeRect("Card", nullptr);
    card = &root.gameObject().AddComponent<ShopItemView>();
    // Reads the fixture's time, so a cooldown moves only when a test changes now.
    card->clock = [this] { return now; };
    card->_nameLabel = &LabelUnder(root, "Name");
    card->_contentContainer = &engine::MakeRect("Content", &root);
    card->_labelContainer = &engine::MakeRect("Label", &root);
    card->_cooldownLabel = &LabelUnder(root, "Cooldown");
    card->_purchaseLimitLabel = &LabelUnder(root, "Limit");
    card->_purchaseLimitLabel->set_text("untouched");
    card->_defaultState = StateUnder(root, "Default");
    card->_cooldownState = StateUnder(root, "CooldownState");
    card->_expiredState = StateUnder(root, "Expired");
    card->_purchaseLimitState = StateUnder(root, "WithLimit");
    card->_noPurchaseLimitState = StateUnder(root, "WithoutLimit");
    auto& price = engine::MakeRect("Price", &root).gameObject().AddComponent<ShopItemPriceView>();
    price._priceLabel = &LabelUnder(price.gameObject().transform(), "Regular");
    price._salePriceLabel = &LabelUnder(price.gameObject().transform(), "Sale");
    card->_priceView = &price;
    // Makes one content line with its quantity parts and records it. The size of lines is
    // therefore the number of lines ever made, not the number shown, which is how the reuse test
    // notices a new one.
    card->contentLineTemplate = [this](engine::Transform& parent) {
      auto& line = engine::MakeRect("Line", &parent).gameObject().AddComponent<ShopItemContentView>();
      line._itemTypeLabel = &LabelUnder(line.gameObject().transform(), "Type");
      auto& quantity = engine::MakeRect("Quantity", &line.gameObject().transform())
                           .gameObject()
                           .AddComponent<ShopItemQuantityView>();
      quantity._quantityLabel = &LabelUnder(quantity.gameObject().transform(), "Amount");
      quantity._extraAmountQuantityLabel = &LabelUnder(quantity.gameObject().transform(), "Extra");
      quantity._default = StateUnder(quantity.gameObject().transform(), "Plain");
      quantity._extraAmount = StateUnder(quantity.gameObject().transform(), "ExtraState");
      line._quantityView = &quantity;
      lines.push_back(&line);
      return &line;
    };
  }

  // An offer for 500 coins at a real price, with no sale and no label. Tests that need more change
  // the returned copy.
  static ShopItem Item(std::optional<Calmorren::LiveOps::PurchaseLimit> limit = std::nullopt) {
    Calmorren::LiveOps::ShopOffer offer;
    offer.priceType = Calmorren::LiveOps::PriceType::PriceReal;
    offer.price = Calmorren::LiveOps::ShopItemPrice{"coins_small", 4.99};
    Calmorren::LiveOps::CachedItemContent coins;
    coins.uuid = "a";
    coins.itemType = "coins";
    coins.quantity = 500;
    offer.itemProduct = Calmorren::LiveOps::ItemProduct{std::nullopt, "shop/coins/small", std::vector{coins}};
    return ShopItem{1, limit, std::nullopt, offer};
  }
  // Without a second argument the number of remaining purchases is unknown, which is not the same
  // as 0.
  static Calmorren::LiveOps::PurchaseLimit Cooldown(std::int64_t seconds, std::optional<std::uint32_t> remaining = {}) {
    Calmorren::LiveOps::PurchaseLimit limit;
    limit.cooldownTimeLeft = seconds;
    limit.remainingPurchases = remaining;
    return limit;
  }
  void Populate(const ShopItem& item) {
    // The regular and the sale price are the same here, which stands for no price cut.
    card->Populate(ShopItemViewData{item, nullptr, "$4.99", 4.99, "$4.99", 4.99, "USD"}, ticks);
  }
  void Tick(std::chrono::milliseconds after) {
    // The clock moves before the event is raised, because the handler reads it during the call.
    now += after;
    ticks.second.Raise();
  }
  [[nodiscard]] std::string Shown() const {
    // Gives the first active state in this order, so a second one active at the same time would go
    // unnoticed.
    for (engine::GameObject* state : {card->_defaultState, card->_cooldownState, card->_expiredState})
      if (state->activeSelf()) return state->name();
    return "none";
  }

  engine::PlayerLoop loop;
  Ticks ticks;
  // Starts at the clock's epoch; the cooldown depends on differences between readings, so the
  // start does not matter.
  std::chrono::steady_clock::time_point now{};
  ShopItemView* card = nullptr;
  std::vector<ShopItemContentView*> lines;
};

// The tick that reaches zero changes the state in the same call. The further tick would make the
// time left -1 s, and the label must stay at zero.
TEST_F(ShopItemViewTest, ACooldownCountsDownToTheDefaultStateAndStays) {
  Populate(Item(Cooldown(2)));
  EXPECT_EQ(card->_cooldownLabel->text(), "0:00:02");
  EXPECT_EQ(Shown(), "CooldownState");
  Tick(1s);
  EXPECT_EQ(card->_cooldownLabel->text(), "0:00:01");
  Tick(1s);
  EXPECT_EQ(card->_cooldownLabel->text(), "0:00:00");
  EXPECT_EQ(Shown(), "Default");
  Tick(1s);
  EXPECT_EQ(card->_cooldownLabel->text(), "0:00:00");
  EXPECT_EQ(Shown(), "Default");
}

// One late tick after a pause must not read as one second.
TEST_F(ShopItemViewTest, TheCooldownFollowsTheClockNotTheTicks) {
  Populate(Item(Cooldown(3725)));
  // One tick for a whole hour: 3725 - 3600 leaves 125 s, or 2:05. Counting ticks would leave 3724.
  Tick(3600s);
  EXPECT_EQ(card->_cooldownLabel->text(), "0:02:05");
  EXPECT_EQ(card->CurrentCooldown(), 125);
}

TEST_F(ShopItemViewTest, PurchaseLimitStates) {
  // With no purchases left the card reads as expired, and that comes before the 30 s cooldown.
  Populate(Item(Cooldown(30, 0)));
  EXPECT_EQ(Shown(), "Expired");  // even while a cooldown runs
  EXPECT_EQ(card->_purchaseLimitLabel->text(), "0");
  EXPECT_TRUE(card->_purchaseLimitState->activeSelf());

  // A limit with neither cooldown nor count. The card still takes the look for limited items, but
  // has no number to write, so the label keeps the "0" of the fill before.
  Calmorren::LiveOps::PurchaseLimit unknownCount;
  Populate(Item(unknownCount));
  EXPECT_EQ(card->_purchaseLimitLabel->text(), "0");  // left as it was
  EXPECT_TRUE(card->_purchaseLimitState->activeSelf());
  EXPECT_EQ(Shown(), "Default");

  // No limit at all swaps the two limit states, undoing what the earlier fills switched on.
  Populate(Item());
  EXPECT_TRUE(card->_noPurchaseLimitState->activeSelf());
  EXPECT_FALSE(card->_purchaseLimitState->activeSelf());
}

TEST_F(ShopItemViewTest, NameAndLinesFallBackWhenUntranslated) {
  // With no translate function set, the name shows the missing-key marker, while a line shows its
  // raw item type.
  Populate(Item());
  EXPECT_EQ(card->_nameLabel->text(), "#MISSING KEY#");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->_itemTypeLabel->text(), "coins");
  EXPECT_EQ(lines[0]->_quantityView->_quantityLabel->text(), "500");
  // Answers with an empty string for other terms, the sign of a missing translation.
  card->translate = [](const std::string& term) { return term == "shop/coins/small" ? "Handful" : ""; };
  Populate(Item());
  EXPECT_EQ(card->_nameLabel->text(), "Handful");
}

TEST_F(ShopItemViewTest, AnExtraAmountSaleChangesOnlyTheLineOfItsUuid) {
  ShopItem item = Item();
  auto& content = *item.shopOffer->itemProduct->itemContent;
  // Copying an element of the vector into itself is allowed: push_back must work even when it has
  // to reallocate.
  content.push_back(content[0]);
  content.push_back(content[0]);
  content[1].uuid = "b";
  content[2].uuid = "c";
  Calmorren::LiveOps::ExtraAmountSaleData sale;
  // Copied after the uuid became "b", which is what ties the sale to the second line. The three
  // lines are otherwise alike, so matching by type would change them all.
  Calmorren::LiveOps::CachedItemContent more = content[1];
  more.quantity = 750;
  sale.content = std::vector{more};
  item.shopOffer->sale = sale;
  Populate(item);
  ASSERT_EQ(lines.size(), 3u);
  // The lines the sale does not name keep their plain look.
  for (int i : {0, 2}) EXPECT_TRUE(lines[i]->_quantityView->_default->activeSelf()) << i;
  EXPECT_TRUE(lines[1]->_quantityView->_extraAmount->activeSelf());
  EXPECT_EQ(lines[1]->_quantityView->_extraAmountQuantityLabel->text(), "750");
}

TEST_F(ShopItemViewTest, APriceCutShowsBothPrices) {
  Populate(Item());
  EXPECT_EQ(card->_priceView->_priceLabel->text(), "$4.99");
  // Equal prices leave the sale label empty, so the same amount is not shown twice.
  EXPECT_EQ(card->_priceView->_salePriceLabel->text(), "");
  ShopItem item = Item();
  item.shopOffer->sale = Calmorren::LiveOps::PriceCutSaleData{Calmorren::LiveOps::SaleType::PriceCut, 50,
                                                              Calmorren::LiveOps::ShopItemPrice{"coins_cut", 2.49}};
  // The regular price comes first in the view data and the price to pay second; the card shows
  // these texts and not the numbers inside the offer.
  card->Populate(ShopItemViewData{item, nullptr, "$4.99", 4.99, "$2.49", 2.49, "USD"}, ticks);
  EXPECT_EQ(card->_priceView->_priceLabel->text(), "$4.99");
  EXPECT_EQ(card->_priceView->_salePriceLabel->text(), "$2.49");
}

// A picture that failed to download or was never given leaves the card's
// own icon, and a later fill with one shows it.
TEST_F(ShopItemViewTest, ThePictureDrawsOnlyWithATexture) {
  card->_image = &engine::MakeRect("Picture", &card->transform()).gameObject().AddComponent<engine::Image>();
  const auto picture = engine::Texture2D::Create(4, 4);
  // The order matters: the last fill has no texture again and must undo what the one before it
  // switched on.
  for (const auto& texture : {std::shared_ptr<engine::Texture2D>(), picture, std::shared_ptr<engine::Texture2D>()}) {
    card->Populate(ShopItemViewData{Item(), texture, "$4.99", 4.99, "$4.99", 4.99, "USD"}, ticks);
    EXPECT_EQ(card->_image->enabled(), texture != nullptr);
    // Accepts either no sprite or a sprite without a texture when none was given.
    EXPECT_EQ(card->_image->sprite() != nullptr ? card->_image->sprite()->texture() : nullptr, texture);
  }
}

// A rebuilt shop fills the same card again: nothing of the first fill
// shows, and what it made is taken again rather than made anew.
TEST_F(ShopItemViewTest, PopulatingAgainReusesTheLinesAndTheLabelAndHidesWhatItDoesNotNeed) {
  // A label drawn as a pill with its text inside.
  card->labelTemplate = [](engine::Transform& parent) {
    engine::RectTransform& pill = engine::MakeRect("Pill", &parent);
    return &LabelUnder(pill, "Text");
  };
  // Counts direct children that are switched on, so parts kept but hidden do not count.
  const auto shownChildren = [](const engine::Transform& parent) {
    return std::ranges::count_if(parent.children(),
                                 [](const engine::Transform* child) { return child->gameObject().activeSelf(); });
  };
  // Needs more than the plain item does: a label and a second line. The next fill must hide both.
  ShopItem labelled = Item(Cooldown(10));
  labelled.shopOffer->labelKey = "shop/label/sale";
  Calmorren::LiveOps::CachedItemContent undo;
  undo.itemType = "undo";
  undo.quantity = 2;
  labelled.shopOffer->itemProduct->itemContent->push_back(undo);
  Populate(labelled);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(shownChildren(*card->_labelContainer), 1);

  Populate(Item(Cooldown(5)));
  loop.StepFrame(0.016);
  // Still the two lines of the first fill: the coins line is filled again and the other one waits,
  // hidden.
  EXPECT_EQ(lines.size(), 2u) << "no line made for the second fill";
  EXPECT_EQ(shownChildren(*card->_contentContainer), 1);
  EXPECT_EQ(lines[0]->_quantityView->_quantityLabel->text(), "500");
  EXPECT_FALSE(lines[1]->gameObject().activeSelf()) << "the undo line of the first fill";
  EXPECT_EQ(shownChildren(*card->_labelContainer), 0) << "no pill left without its text";
  // Filling again must replace the tick subscription, or a tick would be handled once per fill.
  EXPECT_EQ(ticks.second.HandlerCount(), 1u);

  // Going back to the larger item must bring the hidden line and pill back. childCount includes
  // hidden children, so 1 proves that no second pill was made.
  Populate(labelled);
  EXPECT_EQ(lines.size(), 2u);
  EXPECT_EQ(shownChildren(*card->_contentContainer), 2);
  EXPECT_EQ(lines[1]->_quantityView->_quantityLabel->text(), "2");
  EXPECT_EQ(card->_labelContainer->childCount(), 1) << "the pill shows again";
  EXPECT_EQ(shownChildren(*card->_labelContainer), 1);
}

}  // namespace
}  // namespace Game::Shop
