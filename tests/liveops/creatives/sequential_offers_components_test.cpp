/*
 * Runs a group of offers sold one after another, from the served bundle and model through to the
 * purchase. Open adjusts the served group, instantiates the popup and collects its slots; Buy
 * presses a slot's button and lets frames pass; Enabled then tells which slots accept a purchase.
 * The delegate and the interaction recorder are shared by the fixture, so a test reads from them
 * what was bought and reported.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas_group.h"
#include "liveops/creatives/authored_capture_fixture.h"
#include "liveops/creatives/sequential_offers_components.h"
#include "popup_fixture.h"

namespace Calmorren::LiveOps::testing {
namespace {

// The loopback server's coin road, opened with a host that completes every
// purchase.
class SequentialOffersComponentsTest : public PopupTest {
 protected:
  // The bundle's template finds its components by registered type, so this must come before the
  // first Open.
  SequentialOffersComponentsTest() { RegisterLiveOpsPopupComponentTypes(); }
  LiveOpsPopupComponent& Open(std::uint32_t position, std::size_t offers = 3) {
    model_ = CreativeModel::Read(Served("init_creatives.json").at(1));
    auto& group = LayoutAs<SequentialOffersLayoutValue>(model_->FindLayout("offers").get())->Value();
    group.currentPosition = position;
    // Cuts the served list down to the wanted number of offers. It has to happen before Show,
    // which fills the slots from this group.
    group.offers.resize(offers);
    const auto file = engine::AssetBundle::Open(ServedFile("files/sequential_offer.bundle"));
    auto* popup = file->LoadTemplate("sequential_offer")->Instantiate()->GetComponent<LiveOpsPopupComponent>();
    popup->Show(*model_, {interactions_, delegate_, std::make_shared<LiveOpsTime>(), &loggers_});
    // The argument includes inactive objects, so hidden slots stay in the list and an index keeps
    // meaning the same slot.
    slots_ = popup->gameObject().GetComponentsInChildren<BaseSequentialOfferComponent>(true);
    return *popup;
  }
  // The slots that can be bought now.
  std::vector<std::size_t> Enabled() const {
    std::vector<std::size_t> enabled;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      const auto* group = slots_[i]->gameObject().GetComponent<engine::CanvasGroup>();
      // A slot counts only if it is shown, has a canvas group and that group accepts input; a
      // visible but locked slot is left out.
      if (slots_[i]->gameObject().activeSelf() && group && group->interactable()) enabled.push_back(i);
    }
    return enabled;
  }
  void Buy(std::size_t slot) {
    slots_[slot]->LiveOpsOfferContainerPopupComponent()->OnBuyOfferUI();
    // The purchase is an asynchronous task, so frames are stepped to let its result reach the
    // popup before the test looks.
    loop_.StepFrames(2, 1.0 / 60);
  }

  std::shared_ptr<CreativeModel> model_;
  std::shared_ptr<FakeProcessDelegate> delegate_ = std::make_shared<FakeProcessDelegate>();
  std::shared_ptr<Interactions> interactions_ = std::make_shared<Interactions>();
  std::vector<BaseSequentialOfferComponent*> slots_;
};

TEST_F(SequentialOffersComponentsTest, OnlyTheCurrentOfferCanBeBoughtAndABuyMovesToTheNextOne) {
  Open(5);  // 5 modulo 3: the third pack
  ASSERT_EQ(slots_.size(), 3u);
  EXPECT_EQ(Enabled(), (std::vector<std::size_t>{2}));
  EXPECT_EQ(slots_[0]->Offer()->productId, 1201);

  Buy(2);
  ASSERT_EQ(delegate_->purchases.size(), 1u);
  EXPECT_EQ(delegate_->purchases[0].at("product_id"), 1203);
  // Reported once, as the group's, not as a plain offer's.
  EXPECT_EQ(
      interactions_->calls,
      (std::vector<std::pair<std::string, ElementTypeManifest>>{{"offers", ElementTypeManifest::SequentialOffers}}));
  EXPECT_EQ(Enabled(), (std::vector<std::size_t>{0}));  // after the last, the first again
}

TEST_F(SequentialOffersComponentsTest, AFailedPurchaseLeavesTheRoadAsItWas) {
  // The delegate reads this flag when the purchase is made, so it must be set before Buy.
  delegate_->purchaseSucceeds = false;
  Open(0);
  Buy(0);
  // A refused purchase is neither reported as an interaction nor moves the position: slot 0 stays
  // the one on sale.
  EXPECT_TRUE(interactions_->calls.empty());
  EXPECT_EQ(Enabled(), (std::vector<std::size_t>{0}));
}

TEST_F(SequentialOffersComponentsTest, SlotsBeyondTheOffersAreHiddenAndAnEmptyGroupShowsNone) {
  // Position 7 with two offers selects 7 modulo 2, which is slot 1. The third slot has no offer
  // and is hidden.
  Open(7, 2);
  EXPECT_FALSE(slots_[2]->gameObject().activeSelf());
  EXPECT_EQ(Enabled(), (std::vector<std::size_t>{1}));
  // With no offers there is nothing to take the position modulo of, and every slot is hidden. This
  // Open also replaces slots_ with those of the new popup.
  Open(7, 0);
  EXPECT_TRUE(Enabled().empty());
  for (const auto* slot : slots_) EXPECT_FALSE(slot->gameObject().activeSelf());
}

}  // namespace
}  // namespace Calmorren::LiveOps::testing
