/*
 * Checks what the event decorators write onto an event, using a fake proxy that supplies the
 * clock, session, saved round id and memory figures. The version, time, offline flag and session
 * number go into Data, while the round id and memory go into Payload. The offline flag follows the
 * engine's global reachability, which the tests set directly. One test sends an event through a
 * built hub to show what happens when a decorator's key is already taken.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "analytics/analytics_builder.h"
#include "analytics/analytics_json.h"
#include "analytics/analytics_tracker_decorator.h"
#include "analytics/fake_analytics_proxy.h"
#include "analytics/game_round_id_decorator.h"
#include "analytics/memory_info_decorator.h"
#include "analytics/recording_plugins.h"
#include "engine/net/network_reachability.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"

namespace Calmorren::Analytics {
namespace {

using testing::FakeAnalyticsProxy;

class EventDecoratorsTest : public ::testing::Test {
 protected:
  // Reachability is shared by the whole process, so the value read when the fixture was built is
  // put back; otherwise a test that goes offline would change the ones after it.
  ~EventDecoratorsTest() override { engine::Network::SetInternetReachability(saved_); }

  static AnalyticsEvent Event(std::string name) {
    AnalyticsEvent e;
    e.Name = std::move(name);
    e.Categories = std::vector<std::string>{"Global"};
    // Payload is optional and the tests dereference it without a check, so it must hold a value
    // even when no decorator adds to it.
    e.Payload.emplace();
    return e;
  }

  engine::NetworkReachability saved_ = engine::Network::InternetReachability();
  std::shared_ptr<FakeAnalyticsProxy> proxy_ = std::make_shared<FakeAnalyticsProxy>();
};

TEST_F(EventDecoratorsTest, TheTrackerAddsVersionTimeOfflineAndSession) {
  AnalyticsTrackerDecorator tracker(proxy_);
  engine::Network::SetInternetReachability(engine::NetworkReachability::NotReachable);
  auto offline = Event("E");
  tracker.DecorateEvent(offline);
  // Comparing the whole text also pins the key order, and shows that no session_number key appears
  // while the proxy has no session.
  EXPECT_EQ(ToJsonText(offline.Data), R"({"app_version":")" + engine::Application::Version() +
                                          R"(","created_at":"2026-03-01T12:00:00.0000000Z","offline":true})");

  engine::Network::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
  proxy_->sessionInfo.emplace().SessionNumber = 7;
  // One tick is 100 ns, so 1234567 ticks are 0.1234567 s, which fills all seven decimals of
  // created_at.
  proxy_->now = proxy_->now + TimeSpan(1234567);
  auto online = Event("E");
  tracker.DecorateEvent(online);
  EXPECT_EQ(std::get<std::string>(*online.Data.Find("created_at")), "2026-03-01T12:00:00.1234567Z");
  EXPECT_EQ(std::get<bool>(*online.Data.Find("offline")), false);
  EXPECT_EQ(std::get<std::int32_t>(*online.Data.Find("session_number")), 7);
}

TEST_F(EventDecoratorsTest, AnEventCarryingATrackerKeyIsDroppedByTheHub) {
  const engine::testing::ScopedDataFolder folder;
  const engine::LogCapture log;
  testing::Visits visits;
  const auto sink = std::make_shared<testing::RecordingSink<1>>(visits, "sink");
  const auto hub = AnalyticsBuilder(proxy_)
                       .WithGlobalDecorators({std::make_shared<AnalyticsTrackerDecorator>(proxy_)})
                       .WithGlobalSinks({sink})
                       .Build();
  hub->Init();
  auto own = Event("Own");
  own.Data.Add("created_at", std::string("yesterday"));
  hub->SendEvent(own);
  // The only visit is the one from Init: the clash over created_at keeps the event from reaching
  // the sink, and the log names the key.
  EXPECT_THAT(visits, ::testing::ElementsAre("sink:init"));
  EXPECT_TRUE(log.Contains("created_at"));
}

TEST_F(EventDecoratorsTest, ARoundIdSpansGameStartToGameEndAndSurvivesARestart) {
  const auto roundIdOf = [](const AnalyticsEvent& e) -> std::optional<std::string> {
    const AnalyticsValue* id = e.Payload->Find("game_round_id");
    if (id == nullptr) return std::nullopt;
    return std::get<std::string>(*id);
  };
  auto decorate = [this](std::string name) {
    // With no decorator surviving between calls, the id can only carry over through the proxy's
    // analytics data.
    GameRoundIdDecorator decorator(proxy_);  // a new one each time, as after restarts
    auto e = Event(std::move(name));
    decorator.DecorateEvent(e);
    return e;
  };
  EXPECT_EQ(roundIdOf(decorate("Before")), std::nullopt);
  const auto start = roundIdOf(decorate("Game_Start"));
  ASSERT_TRUE(start);
  // This is the shape of a random (version 4) UUID: the third group starts with 4 and the fourth
  // with 8, 9, a or b.
  EXPECT_TRUE(
      std::regex_match(*start, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
  EXPECT_EQ(proxy_->analyticsData.GameRoundId, *start);
  EXPECT_EQ(roundIdOf(decorate("Level_Progression")), start);
  // A second start without an end in between replaces the running id.
  const auto second = roundIdOf(decorate("Game_Start"));
  EXPECT_NE(second, start);
  // The end event still carries the id; it is cleared only afterwards, and is then stored as an
  // empty string.
  EXPECT_EQ(roundIdOf(decorate("Game_End")), second);
  EXPECT_EQ(roundIdOf(decorate("After")), std::nullopt);
  EXPECT_EQ(proxy_->analyticsData.GameRoundId, "");
}

TEST_F(EventDecoratorsTest, MemoryIsReportedInWholeMebibytes) {
  // 3'221'225'472 / 1'048'576 is exactly 3072, while 1'048'575 is one byte short of a mebibyte and
  // is cut down to 0.
  proxy_->memoryInfo = MemoryInfo{3'221'225'472, 1'048'575, true};
  MemoryInfoDecorator decorator(proxy_);
  auto e = Event("Session_Start");
  decorator.DecorateEvent(e);
  EXPECT_EQ(ToJsonText(*e.Payload), R"({"memory_total":3072,"memory_available":0,"memory_is_low":true})");
  EXPECT_TRUE(std::holds_alternative<std::int64_t>(*e.Payload->Find("memory_total")));
  // The payload already holds the memory keys, and adding them again throws instead of
  // overwriting.
  EXPECT_THROW(decorator.DecorateEvent(e), std::invalid_argument);
}

}  // namespace
}  // namespace Calmorren::Analytics
