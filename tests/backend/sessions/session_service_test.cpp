#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "analytics/analytics_builder.h"
#include "analytics/fake_analytics_proxy.h"
#include "backend/identity/identity_fixture.h"
#include "backend/sessions/session_composer.h"
#include "backend/sessions/session_decorators.h"
#include "backend/support/fake_clock_and_lifecycle.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/scoped_data_folder.h"

namespace Calmorren::Sessions {
namespace {

using Analytics::AnalyticsEvent;
using Analytics::AnalyticsEventProxy;
using ::testing::ElementsAre;

using Calmorren::Testing::FakeClock;
using Calmorren::Testing::FakeLifecycle;

class Recorder final : public Analytics::IAnalyticsSink {
 public:
  void Initialize() override {}
  void SendEvent(AnalyticsEvent& e) override { events.emplace_back(e); }
  std::vector<AnalyticsEventProxy> events;
};

double Seconds(TimeSpan span) { return std::chrono::duration<double>(span).count(); }

template <class T>
T PayloadOf(const AnalyticsEventProxy& e, const std::string& key) {
  return std::get<T>(*e.Payload->Find(key));
}

// A process of the game: its own hub and session composer over the shared
// data folder and clock.
class SessionServiceTest : public ::testing::Test {
 protected:
  void StartProcess() {
    auto hub = Analytics::AnalyticsBuilder(std::make_shared<Analytics::testing::FakeAnalyticsProxy>())
                   .WithGlobalSinks({recorder_})
                   .Build();
    composer_.emplace(lifecycle_, hub, clock_);
    hub->Init();
    composer_->Initialize();
  }
  SessionService& Service() { return *composer_->SessionService(); }
  [[nodiscard]] std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : recorder_->events) names.push_back(e.Name);
    return names;
  }
  nlohmann::json Stored() const {
    return nlohmann::json::parse(engine::ReadWholeFile(folder_.path() / SessionComposer::kDataPath));
  }
  void Background(double seconds) {
    lifecycle_->pause.Raise(true);
    clock_->Advance(seconds);
    lifecycle_->pause.Raise(false);
  }

  engine::testing::ScopedDataFolder folder_;
  std::shared_ptr<FakeClock> clock_ = std::make_shared<FakeClock>();
  std::shared_ptr<FakeLifecycle> lifecycle_ = std::make_shared<FakeLifecycle>();
  std::shared_ptr<Recorder> recorder_ = std::make_shared<Recorder>();
  std::optional<SessionComposer> composer_;
};

TEST_F(SessionServiceTest, FirstRunStartsSessionOneFresh) {
  StartProcess();
  ASSERT_THAT(Names(), ElementsAre("Session_Start"));
  const auto& start = recorder_->events[0];
  EXPECT_EQ(PayloadOf<std::int32_t>(start, "count"), 1);
  EXPECT_EQ(PayloadOf<std::string>(start, "state"), "fresh");
  EXPECT_EQ(std::get<std::string>(*start.Data.Find("screen_name")), "App_Start");
  EXPECT_EQ(std::get<std::int32_t>(*start.Data.Find("session_number")), 1);
  EXPECT_EQ(Stored()["session_id"], 1);
}

TEST_F(SessionServiceTest, ARestartSoonAfterTheLastSaveResumesTheSession) {
  StartProcess();
  clock_->Advance(10);
  lifecycle_->update.Raise(0.6f);
  EXPECT_EQ(Stored()["session_last_time"], "2026-03-01T12:00:00Z") << "saved only once a second";
  lifecycle_->update.Raise(0.5f);
  EXPECT_EQ(Stored()["session_last_time"], "2026-03-01T12:00:10Z");
  composer_.reset();
  clock_->Advance(120);
  recorder_->events.clear();
  StartProcess();
  ASSERT_THAT(Names(), ElementsAre("Session_Resume"));
  EXPECT_FLOAT_EQ(PayloadOf<float>(recorder_->events[0], "break_length"), 120);
  EXPECT_EQ(PayloadOf<std::string>(recorder_->events[0], "state"), "fresh");
  EXPECT_EQ(Service().SessionId(), 1);
  EXPECT_NEAR(Seconds(Service().SessionTotalBreakDuration()), 120, 1e-3);
  EXPECT_EQ(Service().SessionLastBreakDuration(), std::chrono::seconds(120));
}

TEST_F(SessionServiceTest, ReturnsFromTheBackgroundResumeUpToTheTimeOutAndStartAfterIt) {
  StartProcess();
  clock_->Advance(50);
  lifecycle_->update.Raise(1.0f);
  Background(100);
  Background(300);  // exactly the time-out resumes
  EXPECT_THAT(Names(), ElementsAre("Session_Start", "Session_Resume", "Session_Resume"));
  EXPECT_NEAR(Seconds(Service().SessionTotalBreakDuration()), 400, 1e-3);
  clock_->Advance(20);
  lifecycle_->update.Raise(1.0f);
  lifecycle_->pause.Raise(false);  // a resume without a pause does nothing
  EXPECT_EQ(recorder_->events.size(), 3u);

  Background(301);
  ASSERT_THAT(Names(),
              ElementsAre("Session_Start", "Session_Resume", "Session_Resume", "Session_End", "Session_Start"));
  const auto& end = recorder_->events[3];
  // 470 s from start to the last save, of which 400 s were breaks.
  EXPECT_EQ(PayloadOf<std::int32_t>(end, "count"), 1);
  EXPECT_FLOAT_EQ(PayloadOf<float>(end, "time"), 470000);
  EXPECT_FLOAT_EQ(PayloadOf<float>(end, "session_length"), 70);
  EXPECT_EQ(PayloadOf<std::string>(end, "customTimestamp"), "2026-03-01T12:07:50.0000000Z");
  EXPECT_EQ(std::get<std::string>(*end.Data.Find("argument_value")), "1");
  const auto& start = recorder_->events[4];
  EXPECT_EQ(PayloadOf<std::int32_t>(start, "count"), 2);
  EXPECT_EQ(PayloadOf<std::string>(start, "state"), "background");
  EXPECT_EQ(Stored()["session_id"], 2);
  EXPECT_FLOAT_EQ(Stored()["lifetime_session_break_duration_in_seconds"].get<float>(), 400);

  clock_->Advance(30);
  lifecycle_->update.Raise(1.0f);
  EXPECT_NEAR(Seconds(Service().LifetimeSessionDuration()), 500, 1e-3);
  EXPECT_NEAR(Seconds(Service().LifetimeSessionBreakDuration()), 400, 1e-3);
}

TEST_F(SessionServiceTest, SessionEventsRaiseBeforeTheirAnalyticsEvent) {
  StartProcess();
  std::vector<std::string> seen;
  const auto ended =
      Service().SessionEnded().Subscribe([&] { seen.push_back("ended " + std::to_string(recorder_->events.size())); });
  const auto started = Service().SessionStarted().Subscribe(
      [&] { seen.push_back("started " + std::to_string(recorder_->events.size())); });
  Background(400);
  EXPECT_THAT(seen, ElementsAre("ended 1", "started 2"));
}

TEST_F(SessionServiceTest, AClockThatWentBackCountsAsNoBreak) {
  const struct {
    std::string label;
    std::function<void()> comeBack;
  } cases[] = {
      {"back from the background", [this] { Background(-600); }},
      {"restarted",
       [this] {
         composer_.reset();
         clock_->Advance(-600);
         StartProcess();
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::filesystem::remove(folder_.path() / SessionComposer::kDataPath);
    recorder_->events.clear();
    StartProcess();
    clock_->Advance(100);
    lifecycle_->update.Raise(1.0f);
    c.comeBack();
    ASSERT_EQ(Names().back(), "Session_Resume");
    EXPECT_FLOAT_EQ(PayloadOf<float>(recorder_->events.back(), "break_length"), 0);
    EXPECT_EQ(Service().SessionLastBreakDuration(), TimeSpan{});
    EXPECT_FLOAT_EQ(Stored()["session_total_break_duration_in_seconds"].get<float>(), 0);

    clock_->Advance(50);
    lifecycle_->update.Raise(1.0f);
    Background(400);
    const auto& end = recorder_->events[recorder_->events.size() - 2];
    ASSERT_EQ(end.Name, "Session_End");
    EXPECT_LE(PayloadOf<float>(end, "session_length"), PayloadOf<float>(end, "time") / 1000);
    composer_.reset();
  }
}

TEST_F(SessionServiceTest, ACorruptRecordStartsOverAtSessionOne) {
  Testing::WriteFile(folder_.path() / SessionComposer::kDataPath, "{not json");
  StartProcess();
  EXPECT_THAT(Names(), ElementsAre("Session_Start"));
  EXPECT_EQ(Service().SessionId(), 1);
}

TEST(LastShownScreenDecoratorTest, StampsTheLastShownScreenOnSessionStateEvents) {
  LastShownScreenDecorator decorator;
  const auto sessionEvent = [](std::optional<std::string> screen) {
    AnalyticsEvent e;
    e.Name = "Session_Resume";
    e.Categories = std::vector<std::string>{"Session_Resume", "SessionState", "Global"};
    if (screen) e.Data.Add("screen_name", *screen);
    return e;
  };
  auto early = sessionEvent("Lobby");
  decorator.DecorateEvent(early);
  EXPECT_EQ(std::get<std::string>(*early.Data.Find("screen_name")), "App_Start");

  AnalyticsEvent shown;
  shown.Name = "Screen_Shown";
  shown.Data.Add("screen_name", std::string("MenuScreen"));
  decorator.DecorateEvent(shown);
  auto later = sessionEvent(std::nullopt);
  decorator.DecorateEvent(later);
  EXPECT_EQ(std::get<std::string>(*later.Data.Find("screen_name")), "MenuScreen");

  AnalyticsEvent unnamed;
  unnamed.Name = "Screen_Shown";
  decorator.DecorateEvent(unnamed);
  auto none = sessionEvent(std::nullopt);
  decorator.DecorateEvent(none);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(*none.Data.Find("screen_name")));

  AnalyticsEvent other;
  other.Name = "Game_End";
  decorator.DecorateEvent(other);
  EXPECT_FALSE(other.Data.Contains("screen_name"));
}

}  // namespace
}  // namespace Calmorren::Sessions
