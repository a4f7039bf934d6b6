/*
 * Checks how the analytics hub routes an event through its plug-ins, using recorders that note
 * each visit as "label:event" in one shared list. A test registers recorders, builds the hub,
 * calls Init and sends events, then compares the list with the expected order. An event passes
 * preprocessors, decorators, sinks and postprocessors, and a milestone event may follow it to the
 * sinks. Registration has to come before Init, and sending after it. The captured log and the
 * event counter show what became of events that reached no plug-in.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "analytics/analytics_builder.h"
#include "analytics/fake_analytics_proxy.h"
#include "analytics/recording_plugins.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/log.h"

namespace Calmorren::Analytics {
namespace {

using ::testing::ElementsAre;
using testing::FakeAnalyticsProxy;
using ::testing::IsEmpty;
using testing::RecordingDecorator;
using testing::RecordingPostprocessor;
using testing::RecordingPreprocessor;
using testing::RecordingSink;
using testing::Visits;

const std::vector<std::string> kMetaDataCategories{"GamePlayCore", "Ui",  "GamePlayOther", "CoreEvent",
                                                   "IAP",          "Ads", "SessionState"};

class AnalyticsHubTest : public ::testing::Test {
 protected:
  AnalyticsEvent Event(std::string name, std::vector<std::string> categories) {
    AnalyticsEvent e;
    e.Name = std::move(name);
    e.Categories = std::move(categories);
    e.Payload.emplace();
    return e;
  }

  engine::testing::ScopedDataFolder folder_;
  engine::LogCapture log_;
  std::shared_ptr<FakeAnalyticsProxy> proxy_ = std::make_shared<FakeAnalyticsProxy>();
  AnalyticsBuilder builder_{proxy_};
  Visits visits_;
};

// The registrations of the composed system, with recorders in place of
// every plug-in.
TEST_F(AnalyticsHubTest, AGameEndVisitsEveryPluginInOrderThenItsMilestone) {
  // The number makes each recorder a type of its own. The hub keeps one plug-in per type and
  // category, so two decorators numbered 1 under "Global" would leave only the first.
  const auto meta = std::make_shared<RecordingDecorator<1>>(visits_, "meta");
  builder_.WithGlobalPreprocessors({std::make_shared<RecordingPreprocessor<1>>(visits_, "firebaseOnly")})
      .WithPreprocessors({std::make_shared<RecordingPreprocessor<2>>(visits_, "timeFramed")}, {"TimeFramed"})
      .WithGlobalDecorators({std::make_shared<RecordingDecorator<2>>(visits_, "tracker"),
                             std::make_shared<RecordingDecorator<3>>(visits_, "roundId")})
      .WithMemoryInfoDecorators({std::make_shared<RecordingDecorator<4>>(visits_, "memory")})
      .WithDecorators({meta}, kMetaDataCategories)
      .WithGlobalSinks({std::make_shared<RecordingSink<1>>(visits_, "backend"),
                        std::make_shared<RecordingSink<2>>(visits_, "firebase")})
      .WithAdsPostprocessors({std::make_shared<RecordingPostprocessor<1>>(visits_, "revenue")});
  const auto hub = builder_.Build();
  // Later composers add theirs before the hub opens.
  hub->AddDecorators({std::make_shared<RecordingDecorator<5>>(visits_, "session"),
                      std::make_shared<RecordingDecorator<6>>(visits_, "lastScreen")},
                     {"Global"});
  hub->AddSinks({std::make_shared<RecordingSink<3>>(visits_, "adjust")}, {"Global"});
  hub->Init();
  visits_.clear();

  hub->SendGlimoGameGameEndEvent("win", "goal", 12.5f, 9, std::nullopt, std::nullopt);

  // Under "Global" the order is that of registration, with those added to the hub after the
  // builder's. timeFramed, memory and revenue stay silent, since a game end carries none of their
  // categories. The milestone Game_End_1 goes to the sinks alone, past preprocessors and
  // decorators.
  EXPECT_THAT(visits_,
              ElementsAre("firebaseOnly:Game_End", "meta:Game_End", "tracker:Game_End", "roundId:Game_End",
                          "session:Game_End", "lastScreen:Game_End", "backend:Game_End", "firebase:Game_End",
                          "adjust:Game_End", "backend:Game_End_1", "firebase:Game_End_1", "adjust:Game_End_1"));

  visits_.clear();
  hub->SendHostSessionStartEvent("start", 1, "1");
  // Here memory runs between meta and tracker: decorators follow the order of the event's
  // categories, not that of the calls on the builder. A session start has no milestone on its
  // first sending.
  EXPECT_THAT(visits_, ElementsAre("firebaseOnly:Session_Start", "meta:Session_Start", "memory:Session_Start",
                                   "tracker:Session_Start", "roundId:Session_Start", "session:Session_Start",
                                   "lastScreen:Session_Start", "backend:Session_Start", "firebase:Session_Start",
                                   "adjust:Session_Start"));
}

TEST_F(AnalyticsHubTest, AFailingSinkIsSkippedAndAFailingDecoratorEndsTheCountedEvent) {
  const auto after = std::make_shared<RecordingSink<2>>(visits_, "after");
  // The `true` makes a recorder fail after it has noted its visit, so a failing plug-in still
  // shows in the list.
  builder_.WithGlobalSinks({std::make_shared<RecordingSink<1>>(visits_, "broken", true), after})
      .WithGlobalPostprocessors({std::make_shared<RecordingPostprocessor<1>>(visits_, "post")})
      .WithDecorators({std::make_shared<RecordingDecorator<1>>(visits_, "bad", true)}, {"Bad"});
  const auto hub = builder_.Build();
  hub->Init();
  EXPECT_THAT(visits_, ElementsAre("broken:init", "after:init"));
  visits_.clear();

  auto good = Event("Level_Progression", {"Global"});
  hub->SendEvent(good);
  // The broken sink costs only its own delivery: the next sink, the postprocessor and the
  // milestone still get their turn.
  EXPECT_THAT(visits_, ElementsAre("broken:Level_Progression", "after:Level_Progression", "post:Level_Progression",
                                   "broken:Level_Progression_1", "after:Level_Progression_1"));
  EXPECT_EQ(log_.Count(engine::LogType::Exception), 3u);  // the start and two sends of the broken sink

  visits_.clear();
  auto bad = Event("Game_End", {"Bad", "Global"});
  hub->SendEvent(bad);
  EXPECT_THAT(visits_, ElementsAre("bad:Game_End"));
  // The event was counted before its decorators ran, so it has a count though no sink saw it.
  EXPECT_EQ(hub->EventCounter().TryGetEventCount("Game_End"), 1);
}

TEST_F(AnalyticsHubTest, EventsBeforeInitAreDroppedAndRegistrationAfterInitIsRefused) {
  const auto sink = std::make_shared<RecordingSink<1>>(visits_, "sink");
  const auto hub = builder_.WithGlobalSinks({sink}).Build();
  auto early = Event("Early", {"Global"});
  hub->SendEvent(early);
  // Sending too early does not throw to the caller; the exception is logged and the event is not
  // even counted, as the nullopt below shows.
  EXPECT_TRUE(log_.Contains("NotInitializedException"));
  hub->Init();
  hub->Init();
  EXPECT_THAT(visits_, ElementsAre("sink:init"));
  EXPECT_EQ(hub->EventCounter().TryGetEventCount("Early"), std::nullopt);
  EXPECT_THROW(hub->AddSinks({sink}, {"Ads"}), AlreadyInitializedException);
  // Even an empty list is refused, so the check looks at the hub's state and not at what is added.
  EXPECT_THROW(hub->AddDecorators({}, {"Ads"}), AlreadyInitializedException);
  EXPECT_THROW(hub->AddPreprocessors({}, {"Ads"}), AlreadyInitializedException);
  EXPECT_THROW(hub->AddPostprocessors({}, {"Ads"}), AlreadyInitializedException);
}

// sameType loses to first in all three categories, whether it comes in the same call or later
// through the hub. The event names three categories that hold first, so it visits first three
// times; "Empty" and "Unknown" add nothing.
TEST_F(AnalyticsHubTest, PluginsAreUniqueByTypePerCategoryAndRunOncePerCategory) {
  const auto first = std::make_shared<RecordingDecorator<1>>(visits_, "first");
  const auto sameType = std::make_shared<RecordingDecorator<1>>(visits_, "sameType");
  const auto hub =
      builder_.WithDecorators({first, sameType}, {"Global", "Ads"}).WithMemoryInfoDecorators({first}).Build();
  hub->AddDecorators({sameType}, {"MemoryInfo"});
  hub->AddSinks({}, {"Empty"});
  hub->Init();
  auto e = Event("E", {"Global", "Ads", "MemoryInfo", "Empty", "Unknown"});
  hub->SendEvent(e);
  EXPECT_THAT(visits_, ElementsAre("first:E", "first:E", "first:E"));
  // Adding an empty list of sinks still creates the category, and the event carries an entry for
  // it.
  EXPECT_NE(e.Sinks.Find("Empty"), nullptr);
}

TEST_F(AnalyticsHubTest, ASinkUnderTwoCategoriesOfAnEventReceivesItTwice) {
  const auto sink = std::make_shared<RecordingSink<1>>(visits_, "sink");
  const auto hub = builder_.WithSinks({sink}, {"Global", "Ads"}).Build();
  hub->Init();
  auto e = Event("E", {"Global", "Ads", "MemoryInfo"});
  hub->SendEvent(e);
  // Being under two categories doubles the delivery but not the start. The name "E" has no
  // milestone.
  EXPECT_THAT(visits_, ElementsAre("sink:init", "sink:E", "sink:E"));
}

TEST_F(AnalyticsHubTest, APreprocessorDropsSinksForOneEventOnly) {
  const auto sink = std::make_shared<RecordingSink<1>>(visits_, "sink");
  const auto dropper = std::make_shared<RecordingPreprocessor<1>>(visits_, "drop", [](AnalyticsEvent& e) {
    // The event has sink lists of its own, so clearing one leaves the hub's registration whole for
    // the next event.
    if (e.Name == "Level_Progression") e.Sinks.Find("Global")->clear();
  });
  const auto hub = builder_.WithGlobalSinks({sink}).WithGlobalPreprocessors({dropper}).Build();
  hub->Init();
  auto dropped = Event("Level_Progression", {"Global"});
  auto kept = Event("Game_End", {"Global"});
  hub->SendEvent(dropped);
  hub->SendEvent(kept);
  // Level_Progression_1 is missing too, though a first event of that name has a milestone: the
  // emptied list silences both.
  EXPECT_THAT(visits_,
              ElementsAre("sink:init", "drop:Level_Progression", "drop:Game_End", "sink:Game_End", "sink:Game_End_1"));
}

TEST_F(AnalyticsHubTest, ANestedEventRunsToItsEndBeforeTheOuterMilestone) {
  const auto sink = std::make_shared<RecordingSink<1>>(visits_, "sink");
  const auto post =
      std::make_shared<RecordingPostprocessor<1>>(visits_, "post", [](AnalyticsEvent& e, IAnalytics& hub) {
        // The name check ends the recursion: the App_Start sent here comes back through this same
        // postprocessor.
        if (e.Name == "Game_End") hub.SendGlimoGameAppStartEvent();
      });
  const auto hub = builder_.WithGlobalSinks({sink}).WithGlobalPostprocessors({post}).Build();
  hub->Init();
  visits_.clear();
  auto outer = Event("Game_End", {"Global"});
  hub->SendEvent(outer);
  EXPECT_THAT(visits_,
              ElementsAre("sink:Game_End", "post:Game_End", "sink:App_Start", "post:App_Start", "sink:Game_End_1"));
}

TEST_F(AnalyticsHubTest, BrokenEventsAreLoggedAndLost) {
  const auto sink = std::make_shared<RecordingSink<1>>(visits_, "sink");
  // Changing the category list while the hub is going through it ends the event, so the sink under
  // "Global" does not see it.
  const auto reorder = std::make_shared<RecordingPreprocessor<1>>(
      visits_, "reorder", [](AnalyticsEvent& e) { e.Categories->push_back("Extra"); });
  const auto hub = builder_.WithGlobalSinks({sink}).WithPreprocessors({reorder}, {"Edits"}).Build();
  hub->Init();
  visits_.clear();

  auto empty = Event("NoCategories", {});
  auto nameless = Event("", {"Global"});
  auto noList = Event("NoList", {"Global"});
  // No list at all, unlike the empty list of the first event. Both are counted all the same, so
  // counting does not need the categories.
  noList.Categories.reset();
  auto edited = Event("Edited", {"Edits", "Global"});
  for (AnalyticsEvent* e : {&empty, &nameless, &noList, &edited}) hub->SendEvent(*e);

  EXPECT_THAT(visits_, ElementsAre("reorder:Edited"));
  EXPECT_EQ(hub->EventCounter().TryGetEventCount("NoCategories"), 1);
  EXPECT_EQ(hub->EventCounter().TryGetEventCount("NoList"), 1);
  EXPECT_EQ(log_.Count(engine::LogType::Exception), 3u);
}

TEST_F(AnalyticsHubTest, AdImpressionsReachTheSinksOnlyUnderTheirMilestoneNames) {
  const auto sink = std::make_shared<RecordingSink<1>>(visits_, "sink");
  const auto hub = builder_.WithAdsSinks({sink}).Build();
  hub->Init();
  visits_.clear();
  for (int i = 0; i < 20; ++i) hub->SendAdImpression();
  for (int i = 0; i < 5; ++i) hub->SendAdImpressionRewarded();
  // Of 20 plain impressions only each fifth is delivered, under its numbered name. The five
  // rewarded ones all arrive, and the fifth brings its milestone too, which makes ten visits.
  // Rewarded ones do not add to the plain count, or an Ad_Impression25 would follow.
  EXPECT_THAT(visits_, ElementsAre("sink:Ad_Impression5", "sink:Ad_Impression10", "sink:Ad_Impression15",
                                   "sink:Ad_Impression20", "sink:Ad_Impression_Rewarded", "sink:Ad_Impression_Rewarded",
                                   "sink:Ad_Impression_Rewarded", "sink:Ad_Impression_Rewarded",
                                   "sink:Ad_Impression_Rewarded", "sink:Ad_Impression_Rewarded5"));
}

TEST_F(AnalyticsHubTest, AnUntouchedBuilderGivesAnEmptyHub) {
  const auto hub = builder_.Build();
  hub->Init();
  hub->SendGlimoGameAppStartEvent();
  EXPECT_THAT(visits_, IsEmpty());
  EXPECT_EQ(log_.Count(engine::LogType::Exception), 0u);
  // The hub counts an event even when no plug-in is there to receive it.
  EXPECT_EQ(hub->EventCounter().TryGetEventCount("App_Start"), 1);
}

TEST(AnalyticsEventTest, ArgumentHelpersReadOnlyText) {
  AnalyticsEvent e;
  e.Data.Add("argument_type", 5);
  e.Data.Add("argument_value", std::string("7"));
  // A number under the key reads as absent and is not turned into text.
  EXPECT_EQ(GetArgumentType(e), std::nullopt);
  EXPECT_EQ(GetArgumentValue(e), "7");
  EXPECT_THROW(e.Data.Add("argument_value", std::string("8")), std::invalid_argument);
}

}  // namespace
}  // namespace Calmorren::Analytics
