#include "engine/runtime/event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(Event, HandlersRunInSubscriptionOrder) {
  Event<int> event;
  std::vector<std::string> calls;
  event.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
  event.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
  event.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
}

TEST(Event, HandlerAddedDuringRaiseWaitsForTheNextRaise) {
  Event<> event;
  int late_calls = 0;
  event.Subscribe([&] { event.Subscribe([&] { ++late_calls; }); });
  event.Raise();
  EXPECT_EQ(late_calls, 0);
  event.Raise();
  EXPECT_EQ(late_calls, 1);
}

TEST(Event, HandlerRemovedDuringRaiseIsNotCalledAfterwards) {
  Event<> event;
  std::vector<int> calls;
  Subscription second = 0;
  event.Subscribe([&] {
    calls.push_back(1);
    event.Unsubscribe(second);
  });
  second = event.Subscribe([&] { calls.push_back(2); });
  event.Raise();
  event.Raise();
  EXPECT_EQ(calls, (std::vector<int>{1, 1}));
}

TEST(Event, HandlerMayUnsubscribeItself) {
  Event<> event;
  int calls = 0;
  Subscription self = 0;
  self = event.Subscribe([&] {
    ++calls;
    event.Unsubscribe(self);
  });
  event.Raise();
  event.Raise();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(event.Empty());
}

TEST(Event, ExceptionReachesTheRaiserAndTheEventStaysUsable) {
  Event<> event;
  int after = 0;
  event.Subscribe([] { throw std::runtime_error("boom"); });
  event.Subscribe([&] { ++after; });
  EXPECT_THROW(event.Raise(), std::runtime_error);
  EXPECT_EQ(after, 0);
  EXPECT_EQ(event.HandlerCount(), 2u);
}

TEST(Event, UnsubscribeUnknownIdReportsFalse) {
  Event<> event;
  const auto id = event.Subscribe([] {});
  EXPECT_TRUE(event.Unsubscribe(id));
  EXPECT_FALSE(event.Unsubscribe(id));
  EXPECT_FALSE(event.Unsubscribe(12345));
}

TEST(ScopedSubscription, UnsubscribesWhenDestroyedOrReset) {
  Event<int> event;
  int sum = 0;
  {
    ScopedSubscription guard(event, std::function<void(int)>([&](int v) { sum += v; }));
    event.Raise(2);
    ScopedSubscription moved = std::move(guard);
    event.Raise(3);
  }
  event.Raise(100);
  EXPECT_EQ(sum, 5);
  EXPECT_TRUE(event.Empty());
}

}  // namespace
}  // namespace engine
