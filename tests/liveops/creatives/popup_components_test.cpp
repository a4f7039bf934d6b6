/*
 * Builds small popup trees in code, feeds them layout entries and checks the labels, log,
 * callbacks and layout listing that result. The fixture owns one root with the popup component;
 * Add hangs named elements below it, and popup_->Show then pairs elements with entries by internal
 * name. The timer tests also move the shared FixedTime and step loop_, since a shown timer takes
 * up the new time on a frame. The tests of time formatting and of the piggy reward call static
 * functions and need no popup.
 */
#include <gtest/gtest.h>

#include "engine/assets/object_template.h"
#include "engine/ui/text_label.h"
#include "liveops/creatives/live_ops_popup_component.h"
#include "liveops/creatives/offer_container_components.h"
#include "liveops/creatives/popup_elements.h"
#include "popup_fixture.h"

namespace Calmorren::LiveOps::testing {
namespace {

class PopupComponentsTest : public PopupTest {
 protected:
  // The base constructor runs first and has set up the World service in loop_ by the time this
  // object is created.
  PopupComponentsTest() : root_(engine::GameObject::Create("WinOffer")) {
    popup_ = &root_->AddComponent<LiveOpsPopupComponent>();
  }
  // Without a parent the element hangs directly under the popup's root. The new object gets no
  // label here, so a label found later came from the element itself.
  template <class Element>
  Element& Add(const std::string& name, engine::GameObject* parent = nullptr) {
    engine::GameObject* object = engine::GameObject::Create(name, &(parent ? parent : root_)->transform());
    Element& element = object->AddComponent<Element>();
    // Show looks entries up by internal name, so a popup element must have one before Show. The
    // object's own name is set to the same string but isn't what the manifests list.
    if constexpr (std::is_base_of_v<ILiveOpsPopupElementComponent, Element>) element.set_InternalName(name);
    return element;
  }
  static std::string TextOf(const engine::Component& element) {
    const auto* label = element.gameObject().GetComponent<engine::TextLabel>();
    return label ? label->text() : "<none>";
  }
  // In order: the receiver of interactions, the process delegate, the clock and the loggers. The
  // two nulls suit plain texts and timers; tests that need a receiver or a translation pass their
  // own set.
  PopupServices Services() { return {nullptr, nullptr, time_, &loggers_}; }

  engine::GameObject* root_;
  LiveOpsPopupComponent* popup_;
  std::shared_ptr<FixedTime> time_ = std::make_shared<FixedTime>(DateTime(2025, 3, 1, 12, 0, 0, DateTimeKind::Utc));
};

TEST_F(PopupComponentsTest, ElementsAreFilledByTheFirstEntryOfTheirName) {
  auto& title = Add<TextMeshProTextPopupComponent>("title");
  auto& again = Add<TextMeshProTextPopupComponent>("title");
  auto& lost = Add<TextMeshProTextPopupComponent>("missing");
  auto& body = Add<TextMeshProTextPopupComponent>("body");
  auto& hidden = Add<TextMeshProTextPopupComponent>("body");
  // An inactive element is passed over silently: an entry named "body" exists, yet this one gets
  // no label and adds no error to the count below.
  hidden.gameObject().SetActive(false);
  const auto model =
      Model(1, {Entry("text", "title", {{"text", "First"}}), Entry("text", "title", {{"text", "Second"}}),
                Entry("text", "body", {{"text", "Body"}})});

  popup_->Show(*model, Services());

  EXPECT_EQ(TextOf(title), "First");
  // Both elements named "title" take the first entry of that name, so "Second" is shown nowhere.
  // Names may repeat among elements, but a repeated entry has no effect.
  EXPECT_EQ(TextOf(again), "First");
  EXPECT_EQ(TextOf(body), "Body");
  EXPECT_EQ(TextOf(lost), "<none>");
  EXPECT_EQ(TextOf(hidden), "<none>");
  EXPECT_TRUE(log_.Contains("Can't find layoutElement for component (missing) in creative (WinOffer)."));
  EXPECT_EQ(log_.Messages(engine::LogType::Error).size(), 1u);
}

// A bundle's template names its components by class, in either namespace.
TEST_F(PopupComponentsTest, EveryLocalisedTextComponentOfATemplateShowsItsKeysTranslation) {
  // The template refers to component classes by string, so the types must be registered before it
  // is instantiated.
  RegisterLiveOpsPopupComponentTypes();
  for (const char* type :
       {"Calmorren.LiveOps.TextMeshProTextLocalisedPopupComponent",
        "CalMorren.LiveOps.TextMeshProTextLocalisedPopupComponent", "Calmorren.LiveOps.I2LTextLocalisedPopupComponent",
        "CalMorren.LiveOps.I2LTextLocalisedPopupComponent"}) {
    SCOPED_TRACE(type);
    const nlohmann::json record{
        {"name", "Popup"},
        {"components", {{{"type", "Calmorren.LiveOps.LiveOpsPopupComponent"}}}},
        {"children", {{{"name", "Title"}, {"components", {{{"type", type}, {"internalName", "title"}}}}}}}};
    const auto popupTemplate = engine::ObjectTemplate::Read("popup", record.dump());
    engine::GameObject* instance = popupTemplate->Instantiate();
    auto* popup = instance->GetComponent<LiveOpsPopupComponent>();
    ASSERT_NE(popup, nullptr);
    const auto delegate = std::make_shared<FakeProcessDelegate>();
    // The fake delegate returns the key itself as its translation, so the label is expected to
    // read "Offer/Title".
    popup->Show(*Model(1, {Entry("text_localised", "title", {{"text_key", "Offer/Title"}})}),
                {nullptr, delegate, time_, &loggers_});
    const auto* title = instance->GetComponentInChildren<ILiveOpsPopupElementComponent>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->ElementType(), ElementTypeManifest::TextLocalised);
    // The lookup gives the element's interface; the cast goes across to the engine::Component side
    // of the same object, which TextOf needs to reach the label. As a reference cast it throws if
    // the object has no such side.
    EXPECT_EQ(TextOf(dynamic_cast<const engine::Component&>(*title)), "Offer/Title");
    engine::GameObject::Destroy(instance);
  }
}

TEST_F(PopupComponentsTest, AnEntryOfTheWrongKindFailsTheShow) {
  Add<TimerPopupElementComponent>("title");
  const auto model = Model(1, {Entry("text", "title", {{"text", "Hi"}})});
  // The names match but the kinds don't: a text entry meets a timer element. Unlike a missing
  // entry, which is only logged, this ends Show with an exception.
  EXPECT_THROW(popup_->Show(*model, Services()), std::invalid_argument);
}

TEST_F(PopupComponentsTest, ACloseElementReportsItselfBeforeThePopupCloses) {
  struct Recorder final : ILayoutInteractivity {
    void Interact(const std::string& name, ElementTypeManifest kind) override {
      // Reads the flag at the moment of the call, so the recorded string shows whether the popup
      // had already announced its closing.
      calls.push_back(name + "/" + std::to_string(static_cast<int>(kind)) + (*closed ? "/after" : "/before"));
    }
    std::vector<std::string> calls;
    bool* closed = nullptr;
  };
  bool closed = false;
  auto recorder = std::make_shared<Recorder>();
  recorder->closed = &closed;
  auto& close = Add<CreativeCloseComponent>("close");
  const auto model = Model(1, {Entry("creative_close", "close", Json::object())});
  popup_->Show(*model, {recorder, nullptr, time_, &loggers_});
  const auto onClosed = popup_->Closed().Subscribe([&] { closed = true; });

  close.OnClose();

  EXPECT_TRUE(closed);
  // The number is the element kind cast to int, so reordering ElementTypeManifest changes this
  // expectation. "before" proves that Interact ran while closed was still false.
  EXPECT_EQ(recorder->calls, (std::vector<std::string>{"close/9/before"}));
  EXPECT_EQ(popup_->CreativeCloseComponents().size(), 1u);
}

struct TimerCase {
  const char* name;
  TimeSpan remaining;
  const char* label;
};

class TimerLabelTest : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimerLabelTest, ShowsAtMostTwoParts) {
  EXPECT_EQ(TimerPopupElementComponent::FormatRemaining(GetParam().remaining), GetParam().label);
}

using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;
// The two largest units are shown and the rest is cut off, not rounded: 2 days, 5 hours and 3
// minutes give "2d 5h". The second part stays even at zero, as in "1d 0h", while less than a
// minute has a single part.
INSTANTIATE_TEST_SUITE_P(Remaining, TimerLabelTest,
                         ::testing::Values(TimerCase{"DaysAndHours", days(2) + hours(5) + minutes(3), "2d 5h"},
                                           TimerCase{"ADayAndNoHours", days(1) + minutes(4), "1d 0h"},
                                           TimerCase{"HoursAndNoMinutes", hours(5) + seconds(7), "5h 0m"},
                                           TimerCase{"MinutesAndSeconds", minutes(3) + seconds(12), "3m 12s"},
                                           TimerCase{"Seconds", seconds(45), "45s"},
                                           TimerCase{"Nothing", TimeSpan::zero(), "0s"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PopupComponentsTest, ATimerCountsDownAndEndsOnceWhenItsEndHasPassed) {
  auto& timer = Add<TimerPopupElementComponent>("timer");
  int ended = 0;
  const auto onEnd = timer.OnTimerEnd().Subscribe([&] { ++ended; });
  const auto end = time_->now + std::chrono::duration_cast<TimeSpan>(seconds(2));
  // The difference is counted in ticks of 100 ns, so dividing by 10,000,000 gives the whole Unix
  // seconds that the entry carries.
  const auto unix = (end - DateTime(1970, 1, 1)).count() / 10'000'000;
  popup_->Show(*Model(1, {Entry("timer", "timer", {{"timer", unix}})}), Services());
  EXPECT_EQ(TextOf(timer), "2s");

  time_->now = end;
  // Setting the clock alone changes nothing on the label; a frame has to run for the timer to read
  // it.
  loop_.StepFrames(1, 0.1);
  EXPECT_EQ(TextOf(timer), "0s");
  EXPECT_EQ(ended, 0);  // exactly at the end is not past it

  time_->now = end + std::chrono::duration_cast<TimeSpan>(seconds(1));
  // Three frames run past the end, so a timer that announced its end on each frame would count 3
  // here instead of 1.
  loop_.StepFrames(3, 0.1);
  EXPECT_EQ(TextOf(timer), "0s");
  EXPECT_EQ(ended, 1);
}

TEST_F(PopupComponentsTest, ATimerWithoutAnEndKeepsItsLabel) {
  auto& timer = Add<TimerPopupElementComponent>("timer");
  int ended = 0;
  const auto onEnd = timer.OnTimerEnd().Subscribe([&] { ++ended; });
  // The entry exists but its value has no "timer" member. The timer then neither makes a label nor
  // announces an end, however many frames pass.
  popup_->Show(*Model(1, {Entry("timer", "timer", Json::object())}), Services());
  loop_.StepFrames(2, 0.1);
  EXPECT_EQ(TextOf(timer), "<none>");
  EXPECT_EQ(ended, 0);
}

TEST_F(PopupComponentsTest, TheLayoutListsNestedContainersForTheAuthoringTools) {
  auto& offer = Add<LiveOpsContainerPopupComponent>("offer");
  Add<TextMeshProTextPopupComponent>("price", &offer.gameObject());
  // This object has no popup element, so the listing skips it and puts "reward" straight into
  // "offer", the nearest container above.
  engine::GameObject* plain = engine::GameObject::Create("Plain", &offer.gameObject().transform());
  Add<TextMeshProTextPopupComponent>("reward", plain);
  Add<CreativeCloseComponent>("close");

  // The listing is read from the object tree alone; no model has been shown. Siblings come in the
  // order they were added.
  EXPECT_EQ(WriteElementManifests(popup_->GetLayout()), Json::parse(R"([
    {"internal_name": "offer", "description": "", "type": "container", "components": [
      {"internal_name": "price", "description": "", "type": "text"},
      {"internal_name": "reward", "description": "", "type": "text"}]},
    {"internal_name": "close", "description": "", "type": "creative_close"}])"));
}

TEST(CurrentRewardPiggyTest, AddsAnExtraAmountSaleToThePrice) {
  PiggyOfferContainerLayoutValue offer;
  offer.price = ShopItemPrice{std::nullopt, 4.5};
  EXPECT_EQ(CurrentRewardPiggyComponent::CurrentReward(offer), "4.50");
  // The sale's 0.25 is an amount added to the price, not a share of it: 4.5 + 0.25 gives "4.75".
  // The result has two decimals, hence "4.50" without a sale.
  offer.sale = ExtraAmountSaleData{SaleType::ExtraAmount, 0.25, std::nullopt};
  EXPECT_EQ(CurrentRewardPiggyComponent::CurrentReward(offer), "4.75");
}

}  // namespace
}  // namespace Calmorren::LiveOps::testing
