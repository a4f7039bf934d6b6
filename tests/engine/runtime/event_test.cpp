/*
 * Checks the order, reentrancy and lifetime rules of events and their subscriptions. Raise calls
 * the handlers one after another, and a handler may add or remove handlers, throw, or destroy the
 * event while that goes on. Listen leaves its handler on the event, whereas Subscribe returns a
 * handle that removes it when reset or destroyed.
 */
#include "engine/runtime/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(Event, HandlersRunInSubscriptionOrder) {
  Event<int> event;
  std::vector<std::string> calls;
  event.Listen([&](int v) { calls.push_back("a" + std::to_string(v)); });
  event.Listen([&](int v) { calls.push_back("b" + std::to_string(v)); });
  event.Raise(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
}

TEST(Event, HandlerAddedDuringRaiseWaitsForTheNextRaise) {
  Event<> event;
  int late_calls = 0;
  // Every raise adds one more listener. The second raise calls the one added by the first and adds
  // another that waits, so the count is 1 and not 2.
  event.Listen([&] { event.Listen([&] { ++late_calls; }); });
  event.Raise();
  EXPECT_EQ(late_calls, 0);
  event.Raise();
  EXPECT_EQ(late_calls, 1);
}

TEST(Event, HandlerRemovedDuringRaiseIsNotCalledAfterwards) {
  Event<> event;
  std::vector<int> calls;
  Subscription second;
  event.Listen([&] {
    calls.push_back(1);
    second.Reset();
  });
  second = event.Subscribe([&] { calls.push_back(2); });
  event.Raise();
  event.Raise();
  EXPECT_EQ(calls, (std::vector<int>{1, 1}));
}

TEST(Event, HandlerMayUnsubscribeItself) {
  Event<> event;
  int calls = 0;
  Subscription self;
  // The handler captures self by reference because self is assigned only once Subscribe returns.
  // Reset then removes the very handler that is running.
  self = event.Subscribe([&] {
    ++calls;
    self.Reset();
  });
  event.Raise();
  event.Raise();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(event.Empty());
}

TEST(Event, ExceptionReachesTheRaiserAndTheEventStaysUsable) {
  Event<> event;
  int after = 0;
  event.Listen([] { throw std::runtime_error("boom"); });
  event.Listen([&] { ++after; });
  EXPECT_THROW(event.Raise(), std::runtime_error);
  // The first exception ends the raise, so the second handler is skipped, yet both stay
  // subscribed.
  EXPECT_EQ(after, 0);
  EXPECT_EQ(event.HandlerCount(), 2u);
}

TEST(Event, ResetTwiceIsHarmless) {
  Event<> event;
  Subscription subscription = event.Subscribe([] {});
  EXPECT_TRUE(subscription.Active());
  subscription.Reset();
  subscription.Reset();
  EXPECT_FALSE(subscription.Active());
  EXPECT_TRUE(event.Empty());
}

TEST(Subscription, OutlivingItsEventLeavesItInert) {
  Subscription subscription;
  {
    Event<int> event;
    subscription = event.Subscribe([](int) {});
    EXPECT_TRUE(subscription.Active());
  }
  EXPECT_FALSE(subscription.Active());
  subscription.Reset();
}

TEST(Subscription, SubscribersDestroyedDuringARaiseAreNotCalled) {
  // The first handler destroys the objects that hold the later subscriptions.
  struct Subscriber {
    Subscription subscription;
    int calls = 0;
  };
  Event<> event;
  std::vector<std::unique_ptr<Subscriber>> subscribers;
  for (int i = 0; i < 3; ++i) subscribers.push_back(std::make_unique<Subscriber>());
  Subscription killer = event.Subscribe([&] { subscribers.resize(1); });
  for (auto& subscriber : subscribers) {
    // The raw pointer is good as long as the handler can be called, because the subscription is a
    // member of the object it points to and ends with it.
    Subscriber* self = subscriber.get();
    subscriber->subscription = event.Subscribe([self] { ++self->calls; });
  }
  event.Raise();
  ASSERT_EQ(subscribers.size(), 1u);
  // The survivor is called; the destroyed ones would be a use after free.
  EXPECT_EQ(subscribers[0]->calls, 1);
  // Of four subscriptions, the killer's and the survivor's remain.
  EXPECT_EQ(event.HandlerCount(), 2u);
}

TEST(Subscription, EventDestroyedByItsOwnHandler) {
  auto event = std::make_unique<Event<>>();
  int later = 0;
  // Destroying the event ends the raise: the second handler is dropped and both handles turn
  // inactive.
  Subscription first = event->Subscribe([&] { event.reset(); });
  Subscription second = event->Subscribe([&] { ++later; });
  event->Raise();
  EXPECT_EQ(event, nullptr);
  EXPECT_EQ(later, 0);
  EXPECT_FALSE(first.Active());
  EXPECT_FALSE(second.Active());
}

TEST(Subscription, UnsubscribesWhenDestroyedOrReset) {
  Event<int> event;
  int sum = 0;
  {
    Subscription guard(event, std::function<void(int)>([&](int v) { sum += v; }));
    event.Raise(2);
    // The move hands over the one subscription, so 3 is added once: 2 + 3 = 5. The end of the
    // block removes the handler before 100 is raised.
    Subscription moved = std::move(guard);
    event.Raise(3);
  }
  event.Raise(100);
  EXPECT_EQ(sum, 5);
  EXPECT_TRUE(event.Empty());
}

}  // namespace
}  // namespace engine
