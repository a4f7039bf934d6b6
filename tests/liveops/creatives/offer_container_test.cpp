/*
 * Fills an offer container popup from one offer entry and checks what its parts show and what
 * buying does. The fixture builds the object tree by hand, and Show hands the popup a model
 * together with fakes for interactions, purchases and time. Texts are read back from the labels on
 * the parts, and visibility from their game objects. Button state and purchases need the player
 * loop to be stepped before they are checked.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/text_label.h"
#include "liveops/creatives/live_ops_popup_component.h"
#include "liveops/creatives/offer_container_components.h"
#include "popup_fixture.h"

namespace Calmorren::LiveOps::testing {
namespace {

// An offer container with every part, filled from one offer entry.
class OfferContainerTest : public PopupTest {
 protected:
  OfferContainerTest() : root_(engine::GameObject::Create("Offer")) {
    popup_ = &root_->AddComponent<LiveOpsPopupComponent>();
    container_ = &Child<LiveOpsOfferContainerPopupComponent>(root_, "offer");
    // Has to equal the entry name that Show uses, since the container is matched to its entry by
    // this name.
    container_->set_InternalName("offer");
    badge_ = &Child<BadgeOfferContainerComponent>(&container_->gameObject(), "Badge");
    price_ = &Child<PriceOfferContainerComponent>(&container_->gameObject(), "Price");
    previousPrice_ = &Child<PreviousPriceOfferContainerComponent>(&container_->gameObject(), "PreviousPrice");
    buy_ = &Child<ButtonOfferContainerComponent>(&container_->gameObject(), "Buy");
    buy_->gameObject().AddComponent<engine::Button>();
    auto& rewards = Child<RewardOfferContainerComponent>(&container_->gameObject(), "Rewards");
    auto& previous = Child<PreviousRewardOfferContainerComponent>(&container_->gameObject(), "PreviousRewards");
    // One item more than the two rewards Coins gives, so the tests can see what happens to a spare
    // one.
    for (int i = 0; i < 3; ++i) rewards_.push_back(&Child<RewardsItemComponent>(&rewards.gameObject(), "Reward"));
    previousRewards_.push_back(&Child<RewardsItemComponent>(&previous.gameObject(), "Reward"));
    previousRewardsPart_ = &previous;
    // The known text tells an item that was filled from one left alone. The other parts get no
    // label here, yet the tests read text from some of them, so those labels come from the
    // components' side.
    for (auto* item : rewards_) item->gameObject().AddComponent<engine::TextLabel>().set_text("template");
  }
  template <class T>
  static T& Child(engine::GameObject* parent, const std::string& name) {
    return engine::GameObject::Create(name, &parent->transform())->AddComponent<T>();
  }
  void Show(const nlohmann::json& offer) {
    popup_->Show(*Model(4, {Entry("offer_container", "offer", offer)}),
                 {interactions_, delegate_, std::make_shared<FixedTime>(DateTime()), &loggers_});
  }
  static std::string TextOf(const engine::Component& part) {
    const auto* label = part.gameObject().GetComponent<engine::TextLabel>();
    // The marker keeps a part without a label apart from one whose text is empty.
    return label ? label->text() : "<none>";
  }
  static nlohmann::json Coins(std::int64_t a, std::int64_t b) {
    // The second quantity is for lives, so a and b always belong to different item types.
    return {{"content", {{{"item_type", "coins"}, {"quantity", a}}, {{"item_type", "lives"}, {"quantity", b}}}}};
  }

  // Plain pointers into the object tree: the fixture does not own or delete what they point to.
  engine::GameObject* root_;
  LiveOpsPopupComponent* popup_;
  LiveOpsOfferContainerPopupComponent* container_;
  BadgeOfferContainerComponent* badge_;
  PriceOfferContainerComponent* price_;
  PreviousPriceOfferContainerComponent* previousPrice_;
  ButtonOfferContainerComponent* buy_;
  PreviousRewardOfferContainerComponent* previousRewardsPart_;
  std::vector<RewardsItemComponent*> rewards_;
  std::vector<RewardsItemComponent*> previousRewards_;
  std::shared_ptr<FakeProcessDelegate> delegate_ = std::make_shared<FakeProcessDelegate>();
  std::shared_ptr<Interactions> interactions_ = std::make_shared<Interactions>();
};

// 150 percent turns 5 into 7.5 and 3 into 4.5. Ties go to the even neighbour, so they show as 8
// and 4, where rounding halves up would give 5 for the second. The badge shows only the gain, 150
// - 100 = 50, and the previous reward keeps the unraised 5. The third item has no reward and keeps
// its template text.
TEST_F(OfferContainerTest, AMoreValueSaleRaisesTheQuantitiesHalfToEven) {
  Show({{"price_type", "store_product"},
        {"price", {{"store_product_id", "glimo.coins.small"}, {"value", 0.99}}},
        {"sale", {{"sale_type", "more_value"}, {"percents", 150}}},
        {"product", Coins(5, 3)}});
  EXPECT_EQ(TextOf(*rewards_[0]), "8");
  EXPECT_EQ(TextOf(*rewards_[1]), "4");
  EXPECT_EQ(TextOf(*rewards_[2]), "template");
  EXPECT_EQ(TextOf(*previousRewards_[0]), "5");
  EXPECT_EQ(TextOf(*badge_), "50%");
  EXPECT_TRUE(badge_->gameObject().activeSelf());
  EXPECT_FALSE(previousPrice_->gameObject().activeSelf());
  EXPECT_EQ(TextOf(*price_), "$0.99");
}

// The sale price becomes the main one and the entry's own price moves to the previous one. The
// sale carries a product id but no value, so $0.99 has to be looked up by that id. Quantities are
// not raised, only grouped, as in 1,500.
TEST_F(OfferContainerTest, APriceCutShowsBothPricesAndNoBadge) {
  Show({{"price_type", "store_product"},
        {"price", {{"store_product_id", "glimo.coins.large"}, {"value", 9.99}}},
        {"sale", {{"sale_type", "price_cut"}, {"price", {{"store_product_id", "glimo.coins.small"}}}}},
        {"product", Coins(1500, 2)}});
  EXPECT_EQ(TextOf(*price_), "$0.99");
  EXPECT_EQ(TextOf(*previousPrice_), "$9.99");
  EXPECT_FALSE(badge_->gameObject().activeSelf());
  EXPECT_FALSE(previousRewardsPart_->gameObject().activeSelf());
  EXPECT_EQ(TextOf(*rewards_[0]), "1,500");
}

TEST_F(OfferContainerTest, AnOfferPricedInVideosCanBeBoughtOnlyWhileOneIsReady) {
  Show({{"price_type", "ads"}, {"product", Coins(50, 0)}});
  EXPECT_FALSE(price_->gameObject().activeSelf());
  auto* button = buy_->gameObject().GetComponent<engine::Button>();
  EXPECT_FALSE(button->interactable());
  delegate_->videoReady = true;
  // The button follows the delegate on a frame, not at the moment the flag changes, so one step is
  // needed before it reads as interactable.
  loop_.StepFrames(1, 0.1);
  EXPECT_TRUE(button->interactable());
}

TEST_F(OfferContainerTest, ABuyTheHostCompletesIsReportedAsAnOfferAction) {
  Show({{"price_type", "in_game_currency"}, {"product_id", 12}});
  delegate_->purchaseSucceeds = false;
  container_->OnBuyOfferUI();
  // The purchase is answered asynchronously, so checking for no calls straight after the tap would
  // prove nothing.
  loop_.StepFrames(2, 0.1);
  EXPECT_TRUE(interactions_->calls.empty());
  delegate_->purchaseSucceeds = true;
  container_->OnBuyOfferUI();
  loop_.StepFrames(2, 0.1);
  // Both attempts reach the host, but only the second is reported, so a refused purchase leaves no
  // trace in the interactions and can be tried again.
  ASSERT_EQ(delegate_->purchases.size(), 2u);
  EXPECT_EQ(delegate_->purchases[1]["product_id"], 12);
  EXPECT_EQ(interactions_->calls,
            (std::vector<std::pair<std::string, ElementTypeManifest>>{{"offer", ElementTypeManifest::OfferContainer}}));
}

// The second argument lists the characters the font lacks. While it is empty, the store's text is
// used as it stands; once it holds the rupee sign, the code INR takes the sign's place before the
// amount.
TEST(PriceTextTest, ACurrencyTheFontCannotDrawFallsBackToItsCode) {
  const LiveOpsStoreProductMetadata rupees{"\u20B9 80", 80, "INR"};
  EXPECT_EQ(PriceText(rupees, U""), "\u20B9 80");
  EXPECT_EQ(PriceText(rupees, U"\u20B9"), "INR 80");
}

}  // namespace
}  // namespace Calmorren::LiveOps::testing
