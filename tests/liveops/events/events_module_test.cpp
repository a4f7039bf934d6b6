/*
 * Checks where LoadEvents takes its answer from: the server, the cached events file or the init
 * request still under way. Tests script faults per path, pump the facade and compare event ids,
 * the log and the requests that reached the backend. An id written by the test marks the cache,
 * while "weekly_race" marks the server's events. After a failed events request a background
 * refresh starts, whose beginning and end are followed through the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "events_fixture.h"

namespace Calmorren::LiveOps::testing {
namespace {

TEST_F(EventsTest, EveryInitReplyRewritesTheEventsFileAndOneWithoutEventsWritesNull) {
  {
    // The inner scope destroys this facade before the second one is made on the same folder.
    const auto liveOps = MakeWithEvents();
    InitAndWait(*liveOps);
    const auto cached =
        Serialization::JsonSerializer().FromText<EventsCurrentResponse>(engine::ReadWholeFile(EventsFile()));
    ASSERT_TRUE(cached && cached->events);
    EXPECT_EQ(cached->events->at(0).TypeKey, "weekly_race");
    EXPECT_EQ(cached->onboardingEvents->at(0).Position, 1);
  }
  backend_.live_ops().ReplyWith(kInit, R"({"catalog": null})");
  const auto liveOps = MakeWithEvents();
  InitAndWait(*liveOps);
  // The file held events from the first init, so "null" shows that a reply without events
  // overwrites the cache and doesn't leave the old one standing.
  EXPECT_EQ(engine::ReadWholeFile(EventsFile()), "null");
  // The fault forces the load back onto the cache, and a cache of "null" gives no events.
  backend_.live_ops().ScriptFaults(kEventsCurrent, {Fault{0, 503}});
  EXPECT_FALSE(Await(liveOps->EventsModule()->LoadEvents()));
}

TEST_F(EventsTest, WhileAFailingInitIsInFlightTheCachedEventsComeWithoutWaiting) {
  WriteEventsFile(EventsWithId(41));
  // Two failures keep init retrying long enough for the load to finish first, which the check on
  // init below confirms.
  backend_.live_ops().ScriptFaults(kInit, {Fault{0, 503}, Fault{0, 503}});
  const auto liveOps = MakeWithEvents();
  const auto init = liveOps->Init();
  const auto events = Await(liveOps->EventsModule()->LoadEvents());
  EXPECT_FALSE(init.IsCompleted());
  ASSERT_TRUE(events && events->events);
  EXPECT_EQ(events->events->at(0).Id, 41);
  const auto lines = log_.Messages(engine::LogType::Log);
  EXPECT_THAT(lines, ::testing::IsSupersetOf({::testing::HasSubstr(" Token is busy."),
                                              ::testing::HasSubstr("Server is not accessed."),
                                              ::testing::HasSubstr("Return cached data.")}));
  EXPECT_TRUE(Requests(kEventsCurrent).empty());
}

TEST_F(EventsTest, WhileInitIsInFlightWithoutACacheTheCallWaitsForTheEventsInitStores) {
  // One failure, then init succeeds on its retry. With no file to answer from, the load waits for
  // that and returns what init stored, so no events request is sent.
  backend_.live_ops().ScriptFaults(kInit, {Fault{0, 503}});
  const auto liveOps = MakeWithEvents();
  const auto init = liveOps->Init();
  const auto events = Await(liveOps->EventsModule()->LoadEvents());
  EXPECT_TRUE(init.IsCompleted());
  ASSERT_TRUE(events && events->events);
  EXPECT_EQ(events->events->at(0).TypeKey, "weekly_race");
  EXPECT_TRUE(log_.Contains("Waiting for init request token."));
  EXPECT_TRUE(Requests(kEventsCurrent).empty());
}

TEST_F(EventsTest, AFailedEventsRequestAnswersTheCacheAndRefreshesOnACappedBackOffUntilA2xx) {
  const auto liveOps = MakeWithEvents();
  InitAndWait(*liveOps);
  // Must follow the init, which writes the server's events to the same file and would replace id
  // 42.
  WriteEventsFile(EventsWithId(42));
  // The load itself uses up the first fault and the first three refresh passes the others; the
  // fourth pass succeeds. That makes the five requests and four pauses measured below.
  backend_.live_ops().ScriptFaults(kEventsCurrent, {Fault{0, 503}, Fault{0, 503}, Fault{0, 500}, Fault{0, 502}});
  auto& module = *liveOps->EventsModule();

  const auto events = Await(module.LoadEvents(), 0.02);
  ASSERT_TRUE(events && events->events);
  EXPECT_EQ(events->events->at(0).Id, 42);
  EXPECT_TRUE(log_.Contains("Start eventsXCacheUpdating."));

  const auto arrived = ArrivalsUntil(
      kEventsCurrent, [&] { return log_.Contains("Stop eventsXCacheUpdating."); }, 0.02);
  ASSERT_TRUE(arrived);
  const std::vector<double>& at = *arrived;
  ASSERT_EQ(at.size(), 5u);
  // The refresh passes wait 1, 2, 4 and 8 s, plus each reply's round trip, which
  // advances the pumped clock by more on a loaded machine.
  const double pauses[] = {1, 2, 4, 8};
  for (std::size_t i = 0; i < 4; ++i) {
    // The small allowance below covers the frame step, the large one above the round trips.
    EXPECT_GE(at[i + 1] - at[i], pauses[i] - 0.05) << i;
    EXPECT_LE(at[i + 1] - at[i], pauses[i] + 3.0) << i;
  }
  // The successful pass stored the server's events.
  const auto stored =
      Serialization::JsonSerializer().FromText<EventsCurrentResponse>(engine::ReadWholeFile(EventsFile()));
  EXPECT_EQ(stored->events->at(0).TypeKey, "weekly_race");
  // Longer than 16 s, the next pause if doubling went on, so a refresh still running would send a
  // sixth request in this time.
  PumpGameSeconds(30);
  EXPECT_EQ(Requests(kEventsCurrent).size(), 5u);
}

TEST_F(EventsTest, ALoadDuringTheRefreshDoesNotStartASecondOne) {
  const auto liveOps = MakeWithEvents();
  InitAndWait(*liveOps);
  // One fault for each load. The first refresh pass waits about a second, so the second load fails
  // while the refresh is already running.
  backend_.live_ops().ScriptFaults(kEventsCurrent, {Fault{0, 503}, Fault{0, 503}});
  auto& module = *liveOps->EventsModule();
  Await(module.LoadEvents(), 0.02);
  Await(module.LoadEvents(), 0.02);
  EXPECT_TRUE(log_.Contains("EventsXCacheUpdating is already started."));
  ASSERT_TRUE(Pump([&] { return log_.Contains("Stop eventsXCacheUpdating."); }, 0.02));
  // Contains can only tell that a line is there, so the starts are counted to prove there was just
  // one.
  const auto starts = std::count_if(log_.lines().begin(), log_.lines().end(), [](const auto& line) {
    return line.message.find("Start eventsXCacheUpdating.") != std::string::npos;
  });
  EXPECT_EQ(starts, 1);
}

TEST_F(EventsTest, WithTheServerReachableTheServersEventsAreReturnedAndCached) {
  const auto liveOps = MakeWithEvents();
  InitAndWait(*liveOps);
  // Init has already written this file. With it removed, its presence after the load proves that
  // the load stored the reply.
  std::filesystem::remove(EventsFile());
  const auto events = Await(liveOps->EventsModule()->LoadEvents());
  ASSERT_TRUE(events && events->events);
  EXPECT_EQ(events->events->at(0).Activities().at(0).Type, ActivityType::Race);
  EXPECT_TRUE(std::filesystem::exists(EventsFile()));
  EXPECT_FALSE(log_.Contains("Start eventsXCacheUpdating."));
}

}  // namespace
}  // namespace Calmorren::LiveOps::testing
