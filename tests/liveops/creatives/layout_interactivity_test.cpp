/*
 * Checks what a tap on a layout element sets off: a trigger, an opened link, a step of the kept
 * position, or nothing. The tests take a layout interactivity from the campaign or the piggy bank
 * fabric, call Interact with an element name and kind, and read what the recording fakes
 * collected. An interactivity carries state from one tap to the next, such as the place in an
 * offer sequence, so repeated taps on one object matter.
 */
#include <gtest/gtest.h>

#include "liveops/creatives/layout_interactivity.h"
#include "popup_fixture.h"

namespace Calmorren::LiveOps::testing {
namespace {

// The links the invoker raised.
struct RecordingAppLinks {
  std::shared_ptr<AppLinkInvoker> invoker = std::make_shared<AppLinkInvoker>();
  std::vector<std::string> opened;
  // Stays last: its initialiser needs invoker, and its handler writes to opened, which must
  // outlive the subscription. The handler captures this, so a copy of the struct would go on
  // recording into the original.
  engine::Subscription heard{invoker->AppLinkInvoked(), [this](const std::string& link) { opened.push_back(link); }};
};

// Counts the kept position's increments by instance.
class RecordingPositions final : public ISequentialOffersCurrentPositionsTrackerV2 {
 public:
  // A constant 0, so the positions that the triggers report below come from the group's own
  // current_position and the purchases made, not from this tracker.
  std::uint32_t GetOrCreatePosition(const std::string&) override { return 0; }
  bool TryAddPosition(const std::string&, std::uint32_t) override { return false; }
  // The first increment of an unknown instance creates its count at zero, so an instance missing
  // from the map was never advanced.
  void IncrementPosition(const std::string& instanceId) override { ++increments[instanceId]; }
  void TrySaveCacheData() override {}
  void KeepUntil(const std::string&, DateTime) override {}
  void DropExpired(const std::set<std::string>&) override {}
  std::map<std::string, int> increments;
};

class LayoutInteractivityTest : public PopupTest {
 protected:
  std::shared_ptr<ILayoutInteractivity> Campaign(const std::shared_ptr<CreativeModel>& model) {
    // The fabric is a temporary, while the interactivity it returns lives on. Each call starts a
    // new one with no memory of earlier taps.
    return LiveOpsLayoutInteractivityFabric(triggers_, loggers_, links_.invoker, positions_)
        .CreateLayoutInteractivity(model);
  }
  std::shared_ptr<ILayoutInteractivity> Piggy(const std::shared_ptr<CreativeModel>& model) {
    return PiggyBankLayoutInteractivityFabric(triggers_, loggers_).CreateLayoutInteractivity(model);
  }
  // Products carry nothing but a price type, since that alone decides here whether a purchase
  // sends a trigger.
  static nlohmann::json Group(const std::string& name, const std::vector<std::string>& priceTypes,
                              std::uint32_t position = 0) {
    nlohmann::json products = nlohmann::json::array();
    for (const auto& type : priceTypes) products.push_back({{"price_type", type}});
    return Entry("offer_container_group", name, {{"current_position", position}, {"products", products}});
  }

  std::shared_ptr<RecordingTriggersFacade> triggers_ = std::make_shared<RecordingTriggersFacade>();
  RecordingAppLinks links_;
  std::shared_ptr<RecordingPositions> positions_ = std::make_shared<RecordingPositions>();
};

// Of the four kinds tapped, the offer container and the close send an action, while the text and
// the timer send none. The model's layout is empty, so the action does not depend on finding the
// element there.
TEST_F(LayoutInteractivityTest, OffersAppLinksAndClosesSendACreativeAction) {
  const auto interactivity = Campaign(Model(21, {}));
  for (const auto kind : {ElementTypeManifest::OfferContainer, ElementTypeManifest::CreativeClose,
                          ElementTypeManifest::Text, ElementTypeManifest::Timer})
    interactivity->Interact("element", kind);
  ASSERT_EQ(triggers_->sent.size(), 2u);
  for (const auto& sent : triggers_->sent) {
    EXPECT_EQ(sent.name, "creative_action");
    EXPECT_EQ(sent.arguments, Json({{"id", 21}, {"layout_internal_name", "element"}}));
  }
}

// Two entries share the name "go", and the later one wins. A name without an entry is logged and
// opens nothing.
TEST_F(LayoutInteractivityTest, AnAppLinkOpensTheLastEntryOfItsNameThenSendsTheAction) {
  const auto interactivity = Campaign(Model(3, {Entry("app_link_button", "go", {{"app_link", "glimo://first"}}),
                                                Entry("app_link_button", "go", {{"app_link", "glimo://last"}})}));
  interactivity->Interact("go", ElementTypeManifest::AppLinkButton);
  interactivity->Interact("nowhere", ElementTypeManifest::AppLinkButton);
  EXPECT_EQ(links_.opened, (std::vector<std::string>{"glimo://last"}));
  EXPECT_TRUE(log_.Contains("Error searching app_link into creative for the ap_link button nowhere"));
  EXPECT_EQ(triggers_->sent.size(), 2u);  // the missing link still reports the tap
}

TEST_F(LayoutInteractivityTest, SequentialOffersReportThePlaceOfEachPurchaseAndAdvanceTheKeptPosition) {
  auto model = Model(8, {Group("group", {"ads", "free", "ads"})});
  // The kept position is counted under the instance id, whereas the triggers carry the numeric id
  // 8.
  model->InstanceId = "sequence-8";
  const auto interactivity = Campaign(model);
  // With three offers, purchases land on positions 0, 1, 2 and 3. Index is the position modulo 3
  // and iteration the position divided by 3, plus 1, so position 3 gives index 0 and iteration 2.
  // Position 1 is the free offer and sends nothing, which leaves three triggers for four
  // purchases.
  for (int purchase = 0; purchase < 4; ++purchase)
    interactivity->Interact("group", ElementTypeManifest::SequentialOffers);
  // Every purchase advances the instance's kept position, the free one too.
  EXPECT_EQ(positions_->increments, (std::map<std::string, int>{{"sequence-8", 4}}));
  // The second offer is free: no trigger for it.
  ASSERT_EQ(triggers_->sent.size(), 3u);
  EXPECT_EQ(triggers_->sent[0].arguments,
            Json({{"id", 8}, {"layout_internal_name", "group"}, {"position", 0}, {"index", 0}, {"iteration", 1}}));
  EXPECT_EQ(triggers_->sent[2].arguments,
            Json({{"id", 8}, {"layout_internal_name", "group"}, {"position", 3}, {"index", 0}, {"iteration", 2}}));
}

// A kept position is any 32-bit value; read as a signed one, those from
// 2^31 up would index before the offers.
TEST_F(LayoutInteractivityTest, APositionOf2To31OrMoreReportsTheOfferItPointsTo) {
  const struct {
    std::uint32_t position;
    std::int32_t index;
    std::int32_t iteration;
  } cases[] = {
      {2147483648u, 2, 715827883},
      {4294967295u, 0, 1431655766},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    // The facade is shared by the whole test, so the trigger of the case before has to go before
    // this one is counted.
    triggers_->sent.clear();
    const auto interactivity = Campaign(Model(8, {Group("group", {"ads", "ads", "ads"}, c.position)}));
    interactivity->Interact("group", ElementTypeManifest::SequentialOffers);
    ASSERT_EQ(triggers_->sent.size(), 1u);
    EXPECT_EQ(triggers_->sent[0].arguments, Json({{"id", 8},
                                                  {"layout_internal_name", "group"},
                                                  {"position", c.position},
                                                  {"index", c.index},
                                                  {"iteration", c.iteration}}));
  }
}

// An empty group has to be caught before the index is worked out, because a remainder by zero
// offers is undefined. The second tap shows that the first left nothing behind that would send
// later.
TEST_F(LayoutInteractivityTest, AnEmptyOfferGroupSendsNothing) {
  const auto interactivity = Campaign(Model(8, {Group("group", {})}));
  interactivity->Interact("group", ElementTypeManifest::SequentialOffers);
  interactivity->Interact("group", ElementTypeManifest::SequentialOffers);
  EXPECT_TRUE(triggers_->sent.empty());
  EXPECT_TRUE(log_.Contains("No sequential offers found for layout component internal name: group"));
}

// Five taps give three triggers: the second tap on "bank" is dropped as a repeat, "other" counts
// as a new element, and the close is silent, unlike in a campaign. The offer container reports the
// break with the id alone, without the element's name.
TEST_F(LayoutInteractivityTest, APiggyOptInIsSentOncePerElementAndACloseSendsNothing) {
  const auto interactivity = Piggy(Model(5, {}));
  interactivity->Interact("bank", ElementTypeManifest::PiggyBankContainer);
  interactivity->Interact("bank", ElementTypeManifest::PiggyBankContainer);
  interactivity->Interact("other", ElementTypeManifest::PiggyBankContainer);
  interactivity->Interact("close", ElementTypeManifest::CreativeClose);
  interactivity->Interact("offer", ElementTypeManifest::PiggyOfferContainer);
  ASSERT_EQ(triggers_->sent.size(), 3u);
  EXPECT_EQ(triggers_->sent[0].name, "piggy_opt_in");
  EXPECT_EQ(triggers_->sent[1].name, "piggy_opt_in");
  EXPECT_EQ(triggers_->sent[2].name, "piggy_break_success");
  EXPECT_EQ(triggers_->sent[2].arguments, Json({{"id", 5}}));
}

}  // namespace
}  // namespace Calmorren::LiveOps::testing
