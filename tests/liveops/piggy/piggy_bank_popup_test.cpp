/*
 * Checks the piggy bank from its arithmetic up to its pixels. Table cases call the static
 * calculations of the popup's parts directly. The fixture takes the loopback server's JSON, sets
 * the amount and opt-in a test wants and runs it through the model compiler, which has to happen
 * before the popup opens because it puts the opt-in state into the creatives. Tests then find
 * objects by name, raise clicks and compare flags, reported interactions and colours.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "liveops/core/live_ops_process_delegate.h"
#include "liveops/creatives/authored_capture_fixture.h"
#include "liveops/creatives/piggy_bank_components.h"
#include "liveops/creatives/popup_fixture.h"
#include "liveops/piggy/piggy_bank_model_compilers.h"

namespace Calmorren::LiveOps::testing {
namespace {

struct AmountsCase {
  const char* name;
  std::uint32_t accumulated, max, min;
  bool canBreak;
  float fill;
  std::int64_t percent;
};

// Breaking follows the minimum, so 10 coins with a minimum of 5 can be broken even without a
// maximum. The percentage is cut, not rounded: 50 of 120 is 41.67 and gives 41. Above the maximum
// the fill stops at 1 while the percentage runs on, 180 of 120 giving 150. A maximum of 0 can't be
// divided by, so the bank counts as empty at 0 coins and as full with some.
TEST(PiggyBankPartsTest, BreakFillAndPercentFollowTheAmounts) {
  const AmountsCase cases[] = {
      {"below the minimum", 40, 120, 50, false, 40.0f / 120, 33},
      {"at the minimum", 50, 120, 50, true, 50.0f / 120, 41},
      {"a quarter", 30, 120, 0, true, 0.25f, 25},
      {"full", 120, 120, 60, true, 1.0f, 100},
      {"over the maximum", 180, 120, 60, true, 1.0f, 150},
      {"no maximum, empty", 0, 0, 0, true, 0.0f, 0},
      {"no maximum, holding coins", 10, 0, 5, true, 1.0f, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PiggyBankContainerLayoutValue amounts{c.accumulated, c.max, c.min};
    EXPECT_EQ(ButtonPiggyBankComponent::CanBreak(amounts), c.canBreak);
    EXPECT_FLOAT_EQ(BaseProgressPiggyComponent::Fill(amounts), c.fill);
    EXPECT_EQ(ProgressionPiggyComponent::Percent(amounts), c.percent);
  }
}

TEST(PiggyBankPartsTest, AProgressionPartShowsItsRangeAndARangeWithoutEndFromItsStartUp) {
  engine::PlayerLoop loop;
  loop.Service<engine::World>();
  auto* object = engine::GameObject::Create("Part");
  auto& part = object->AddComponent<ProgressionPiggyComponent>();
  part.set_PercentRange({49.5f, 100.4f});  // rounds to 50 and 100, halves to even
  EXPECT_EQ(part.FromPercent(), 50);
  EXPECT_EQ(part.ToPercent(), 100);
  // The start belongs to the range and the end doesn't, so a part ending at 100 and one starting
  // at 100 don't show together.
  EXPECT_FALSE(part.Shows(49));
  EXPECT_TRUE(part.Shows(50));
  EXPECT_TRUE(part.Shows(99));
  EXPECT_FALSE(part.Shows(100));
  // Equal ends would leave a half-open range empty. Here the start alone decides, so 99 is hidden
  // while 100 and 150 are shown.
  part.set_PercentRange({100, 100});
  EXPECT_FALSE(part.Shows(99));
  EXPECT_TRUE(part.Shows(100));
  EXPECT_TRUE(part.Shows(150));
}

// The authored piggy bank of the loopback server, compiled as the module
// does and opened over the lobby.
class PiggyBankPopupTest : public AuthoredCreativesCaptureTest {
 protected:
  // Rewrites the served JSON before it is parsed, so the compiler sees these values as if the
  // server had sent them. The amount goes into the bank entries of both popup and icon to keep
  // them in agreement. The maximum stays as served, 1200, so 300 is a quarter and 900 three
  // quarters.
  PiggyBankCreativeModels Models(std::uint32_t accumulated, PiggyBankOptIn optIn) {
    Json served = Served("piggy_bank.json").at("piggy_bank");
    for (const char* part : {"piggy", "icon"})
      for (Json& entry : served[part]["layout"])
        if (entry["type"] == "piggy_bank_container") entry["value"]["accumulated_amount"] = accumulated;
    served["opt_in"] = {{"required", optIn.required}, {"opted_in", optIn.optedIn}};
    PiggyBankModel bank;
    Serialization::FromJson(served, bank);
    PiggyBankCreativeModels models{bank, CreativeModel::Read(served["icon"]), CreativeModel::Read(served["piggy"])};
    LiveOpsPiggyBankModelCompiler().CompilePiggyBankModel(models);
    return models;
  }
  // The true argument includes inactive objects, because tests also look up hidden parts, such as
  // OptIn after opting in. The first match wins; an unknown name records a failure and gives null.
  engine::GameObject* Find(LiveOpsPopupComponent& popup, const std::string& name) {
    for (auto* transform : popup.gameObject().GetComponentsInChildren<engine::RectTransform>(true))
      if (transform->gameObject().name() == name) return &transform->gameObject();
    ADD_FAILURE() << "no " << name;
    return nullptr;
  }
};

TEST_F(PiggyBankPopupTest, CompilingGivesBothCreativesTheBanksIdentityAndOptIn) {
  const auto models = Models(300, {true, false});
  for (const auto& part : {models.PiggyIconCreativeModel, models.PiggyCreativeModel}) {
    EXPECT_EQ(part->Id, 1);
    EXPECT_EQ(part->ConfigRef, "glimo-piggy-1");
    const auto* bank = LayoutAs<OptInPiggyBankContainerLayoutValue>(part->FindLayout("bank").get());
    ASSERT_NE(bank, nullptr);
    // The compiled entry keeps the served type name although its value is now the opt-in form,
    // which holds the amounts under Amounts.
    EXPECT_EQ(bank->Type(), "piggy_bank_container");
    EXPECT_TRUE(bank->Value().OptInPending());
    EXPECT_EQ(bank->Value().Amounts.MaxAmount, 1200u);
  }
}

TEST_F(PiggyBankPopupTest, OptInPendingShowsTheOptInButtonInsteadOfTheBreakButton) {
  for (const bool optedIn : {false, true}) {
    SCOPED_TRACE(optedIn ? "opted in" : "opt-in pending");
    auto* popup = Open("piggy_bank", Models(900, {true, optedIn}).PiggyCreativeModel);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Find(*popup, "OptIn")->activeSelf(), !optedIn);
    EXPECT_EQ(Find(*popup, "Break")->activeSelf(), optedIn);
    engine::Object::Destroy(&popup->gameObject());
    loop_.StepFrames(1, 1.0 / 60);
  }
}

TEST_F(PiggyBankPopupTest, TheOptInAndABreakThatWentThroughAreReportedAsTheirElementsActions) {
  const auto delegate = std::make_shared<FakeProcessDelegate>();
  const auto interactions = std::make_shared<Interactions>();
  // Shows the popup without the fixture's Open, so that it gets this test's delegate and
  // interactions. Both popups share them, which lets one list record the order of their reports.
  const auto show = [&](PiggyBankOptIn optIn, std::uint32_t accumulated) {
    const auto model = Models(accumulated, optIn).PiggyCreativeModel;
    const auto file = engine::AssetBundle::Open(ServedFile("files/piggy_bank.bundle"));
    auto* popup = file->LoadTemplate("piggy_bank")->Instantiate()->GetComponent<LiveOpsPopupComponent>();
    auto& loggers = Logging::LoggerFactory::Default();
    popup->Show(*model, {interactions, delegate, std::make_shared<LiveOpsTime>(), &loggers});
    return popup;
  };
  auto* pending = show({true, false}, 900);
  Find(*pending, "OptIn")->GetComponent<engine::Button>()->onClick().Raise();
  auto* opted = show({true, true}, 900);
  Find(*opted, "Break")->GetComponent<engine::Button>()->onClick().Raise();
  loop_.StepFrames(2, 1.0 / 60);
  ASSERT_EQ(delegate->purchases.size(), 1u);
  EXPECT_EQ(delegate->purchases[0].at("price").at("store_product_id"), "glimo.piggy.bank");
  // From here the same click ends in a failed purchase, which must add nothing: the list below
  // holds the opt-in and the first break.
  delegate->purchaseSucceeds = false;
  Find(*opted, "Break")->GetComponent<engine::Button>()->onClick().Raise();
  loop_.StepFrames(2, 1.0 / 60);
  EXPECT_EQ(interactions->calls, (std::vector<std::pair<std::string, ElementTypeManifest>>{
                                     {"bank", ElementTypeManifest::PiggyBankContainer},
                                     {"offer", ElementTypeManifest::PiggyOfferContainer}}));
}

TEST_F(PiggyBankPopupTest, AQuarterFullBankShowsItsFillAndCannotBeBrokenYet) {
  ASSERT_TRUE(capture_.Ready());
  auto* popup = Open("piggy_bank", Models(300, {false, true}).PiggyCreativeModel);
  ASSERT_NE(popup, nullptr);
  capture_.Save("liveops_piggy_bank_quarter.png");
  EXPECT_FLOAT_EQ(Find(*popup, "Fill")->GetComponent<engine::Image>()->fillAmount(), 0.25f);
  EXPECT_FALSE(Find(*popup, "Break")->GetComponent<engine::Button>()->interactable());
  EXPECT_TRUE(Find(*popup, "Filling")->activeSelf());
  EXPECT_FALSE(Find(*popup, "Full")->activeSelf());

  ExpectDark(At(20, 880), "the dimmed lobby below the card");
  ExpectNear(At(60, 400), "#FFFFFF", "the card's surface");
  ExpectNear(At(150, 470), "#FACC15", "the saved quarter of the bar");
  // x 300 lies past the filled quarter but inside the bar, whose end the full case samples at 425.
  // The fill's yellow has a red of 0xFA, 250, so a red below 160 rules it out.
  EXPECT_LT(At(300, 470).r, 160) << "the empty rest of the bar";
  ExpectNear(At(270, 340), "#FACC15", "the coin");
  ExpectNear(At(200, 645), "#9CA3AF", "the locked break button, in the look's disabled grey");
}

TEST_F(PiggyBankPopupTest, AFullBankCanBeBroken) {
  ASSERT_TRUE(capture_.Ready());
  auto* popup = Open("piggy_bank", Models(1200, {false, true}).PiggyCreativeModel);
  ASSERT_NE(popup, nullptr);
  capture_.Save("liveops_piggy_bank_full.png");
  EXPECT_TRUE(Find(*popup, "Break")->GetComponent<engine::Button>()->interactable());
  EXPECT_FALSE(Find(*popup, "Filling")->activeSelf());
  EXPECT_TRUE(Find(*popup, "Full")->activeSelf());

  ExpectNear(At(150, 470), "#FACC15", "the bar's start");
  ExpectNear(At(425, 470), "#FACC15", "the bar's end");
  // The quarter-full test finds grey at this same point, so the colour tells a locked button from
  // a usable one.
  ExpectNear(At(200, 645), "#22C55E", "the break button");
  ExpectNear(At(452, 222), "#3B82F6", "the close button");
}

}  // namespace
}  // namespace Calmorren::LiveOps::testing
