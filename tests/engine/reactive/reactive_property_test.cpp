/*
 * Pins down when and in what order a property tells its observers about a new value. set_value
 * stores first and then calls the observers before it returns, in the order they subscribed, so
 * they can read the new value from the property, assign again, or throw back to the caller.
 * Observers here record what they receive in local vectors or counters, which the tests compare
 * with the expected sequence.
 */
#include "engine/reactive/reactive_property.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(ReactiveProperty, StartsWithItsInitialOrDefaultValue) {
  const ReactiveProperty<bool> flag;
  const ReactiveProperty<std::string> text("default-version");
  EXPECT_FALSE(flag.value());
  EXPECT_EQ(text.value(), "default-version");
}

TEST(ReactiveProperty, SubscribingDoesNotReplayTheCurrentValue) {
  ReactiveProperty<int> property(5);
  std::vector<int> seen;
  // The result of Listen is not kept and the observer stays registered, unlike Subscribe, whose
  // returned Subscription can end it.
  property.Listen([&](const int& v) { seen.push_back(v); });
  EXPECT_TRUE(seen.empty());
  property.set_value(6);
  EXPECT_EQ(seen, std::vector<int>{6});
}

// Assignments made in turn to a property that starts at 0, and the values its observer should
// receive.
struct AssignCase {
  const char* name;
  std::vector<int> assignments;
  std::vector<int> notified;
  // GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
  // instead of its raw bytes.
  friend void PrintTo(const AssignCase& c, std::ostream* os) { *os << c.name; }
};

class ReactiveAssignments : public testing::TestWithParam<AssignCase> {};

TEST_P(ReactiveAssignments, OnlyChangesNotify) {
  const auto& c = GetParam();
  ReactiveProperty<int> property(0);
  std::vector<int> seen;
  std::vector<int> stored_when_notified;
  property.Listen([&](const int& v) {
    seen.push_back(v);
    // Reads the property from inside the notification: it must already hold the value being
    // announced.
    stored_when_notified.push_back(property.value());
  });
  for (const int v : c.assignments) property.set_value(v);
  EXPECT_EQ(seen, c.notified);
  EXPECT_EQ(stored_when_notified, c.notified);
  EXPECT_EQ(property.value(), c.assignments.empty() ? 0 : c.assignments.back());
}

// Comparison is with the current value, not the initial one: {1, 0, 1} changes it three times and
// notifies three times, while {3, 3, 3} changes it once.
INSTANTIATE_TEST_SUITE_P(Cases, ReactiveAssignments,
                         testing::Values(AssignCase{"EqualToInitial", {0}, {}}, AssignCase{"Change", {3}, {3}},
                                         AssignCase{"RepeatedValue", {3, 3, 3}, {3}},
                                         AssignCase{"BackAndForth", {1, 0, 1}, {1, 0, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReactiveProperty, ObserversRunInSubscriptionOrderAndCanLeave) {
  ReactiveProperty<std::string> property;
  std::vector<std::string> calls;
  Subscription first = property.Subscribe([&](const std::string& v) { calls.push_back("a:" + v); });
  property.Listen([&](const std::string& v) { calls.push_back("b:" + v); });
  property.set_value("x");
  EXPECT_TRUE(first.Active());
  // Both observers have seen x by now; after this y reaches b alone.
  first.Reset();
  EXPECT_FALSE(first.Active());
  property.set_value("y");
  EXPECT_EQ(calls, (std::vector<std::string>{"a:x", "b:x", "b:y"}));
}

TEST(ReactiveProperty, ObserverAssigningAgainLeavesOthersTheValueTheyWereRaisedFor) {
  ReactiveProperty<int> property(0);
  std::vector<int> second_seen;
  property.Listen([&](const int& v) {
    // The limit ends the recursion: the call for 1 assigns 2, and the call for 2 assigns nothing.
    // The second observer still gets 1 last although the property holds 2, so code that needs the
    // latest value must read value(), not its argument.
    if (v < 2) property.set_value(v + 1);
  });
  property.Listen([&](const int& v) { second_seen.push_back(v); });
  property.set_value(1);
  EXPECT_EQ(property.value(), 2);
  // The nested raise for 2 runs inside the raise for 1.
  EXPECT_EQ(second_seen, (std::vector<int>{2, 1}));
}

TEST(ReactiveProperty, ObserverExceptionReachesTheSetterAfterTheValueIsStored) {
  ReactiveProperty<int> property;
  property.Listen([](const int&) { throw std::runtime_error("observer"); });
  EXPECT_THROW(property.set_value(4), std::runtime_error);
  EXPECT_EQ(property.value(), 4);
}

TEST(ReactiveProperty, ScopedSubscriptionUnsubscribesOnDestruction) {
  ReactiveProperty<int> property;
  int calls = 0;
  {
    // The guard ends between the two assignments, so the 1 is counted and the 2 is not.
    Subscription guard(property.changed(), std::function<void(const int&)>([&](const int&) { ++calls; }));
    property.set_value(1);
  }
  property.set_value(2);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
