/*
 * These tests pin how a completion source settles its task: once, with the first outcome winning,
 * whichever copy of the source is used. A settling call resumes the waiting coroutines before it
 * returns, so the checks right after it need no loop or sleep. Apply drives a source to a chosen
 * outcome and ExpectOutcome reads the matching state back from the task, which lets one
 * parameterized test cover mixed pairs of outcomes.
 */
#include "engine/async/completion_source.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "async_fixture.h"

namespace engine {
namespace {

enum class Outcome { Result, Fault, Cancel };

// Returns what the TrySet call returned: true if this call settled the task, false if it was
// already settled.
bool Apply(const TaskCompletionSource<int>& source, Outcome outcome, int value) {
  switch (outcome) {
    case Outcome::Result: return source.TrySetResult(value);
    case Outcome::Fault: return source.TrySetException(std::make_exception_ptr(std::runtime_error("fault")));
    case Outcome::Cancel: return source.TrySetCanceled();
  }
  return false;
}

void ExpectOutcome(const Task<int>& task, Outcome outcome, int value) {
  ASSERT_TRUE(task.IsCompleted());
  switch (outcome) {
    case Outcome::Result: EXPECT_EQ(task.Result(), value); break;
    case Outcome::Fault:
      EXPECT_TRUE(task.IsFaulted());
      // Result() rethrows the stored exception, so the type is checked as well as the state.
      EXPECT_THROW((void)task.Result(), std::runtime_error);
      break;
    case Outcome::Cancel:
      EXPECT_TRUE(task.IsCanceled());
      EXPECT_THROW((void)task.Result(), OperationCanceledException);
      break;
  }
}

struct SetTwiceCase {
  Outcome first;
  Outcome second;
  friend void PrintTo(const SetTwiceCase& c, std::ostream* os) {
    *os << static_cast<int>(c.first) << " then " << static_cast<int>(c.second);
  }
};

class CompletionSourceSetTwice : public testing::TestWithParam<SetTwiceCase> {};

TEST_P(CompletionSourceSetTwice, SecondSetIsIgnored) {
  const auto [first, second] = GetParam();
  TaskCompletionSource<int> source;
  const auto copy = source;  // copies share one task
  // The waiter swallows whatever the await throws, so the count reaches 1 for a fault or a cancel
  // just as for a result. A second resume would make it 2.
  int resumed = 0;
  auto waiter = [&]() -> Task<> {
    try {
      co_await source.GetTask();
    } catch (...) {
    }
    ++resumed;
  };
  const auto waiting = waiter();
  EXPECT_TRUE(Apply(source, first, 1));
  // The second attempt goes through the copy and carries 2, so a value of 1 at the end shows that
  // the shared task kept the first outcome.
  EXPECT_FALSE(Apply(copy, second, 2));
  EXPECT_EQ(resumed, 1);
  ExpectOutcome(copy.GetTask(), first, 1);
}

INSTANTIATE_TEST_SUITE_P(
    AllPairs, CompletionSourceSetTwice,
    testing::Values(SetTwiceCase{Outcome::Result, Outcome::Result}, SetTwiceCase{Outcome::Result, Outcome::Fault},
                    SetTwiceCase{Outcome::Result, Outcome::Cancel}, SetTwiceCase{Outcome::Fault, Outcome::Result},
                    SetTwiceCase{Outcome::Fault, Outcome::Cancel}, SetTwiceCase{Outcome::Cancel, Outcome::Result},
                    SetTwiceCase{Outcome::Cancel, Outcome::Fault}));

TEST(CompletionSource, AwaitersResumeInsideTheSettingCall) {
  TaskCompletionSource<> source;
  std::vector<std::string> steps;
  auto waiter = [&]() -> Task<> {
    co_await source.GetTask();
    steps.push_back("resumed");
  };
  const auto task = waiter();
  steps.push_back("set");
  source.TrySetResult();
  steps.push_back("returned");
  EXPECT_EQ(steps, (std::vector<std::string>{"set", "resumed", "returned"}));
  EXPECT_TRUE(task.IsCompleted());
}

TEST(CompletionSource, AwaiterMayDropTheLastSourceWhileResuming) {
  auto source = std::make_unique<TaskCompletionSource<int>>();
  int got = 0;
  auto waiter = [&]() -> Task<> {
    got = co_await source->GetTask();
    // This runs inside the TrySetResult call on the very object being destroyed, so that call must
    // not touch its own members once it has begun resuming awaiters.
    source.reset();
  };
  const auto task = waiter();
  source->TrySetResult(7);
  EXPECT_EQ(got, 7);
  EXPECT_FALSE(source);
  EXPECT_TRUE(task.IsCompleted());
}

TEST(CompletionSource, OperationCanceledAsExceptionCancels) {
  TaskCompletionSource<int> source;
  // The exception type decides the state: this one ends the task as canceled, where the
  // runtime_error in Apply ends it as faulted.
  source.TrySetException(std::make_exception_ptr(OperationCanceledException()));
  EXPECT_TRUE(source.GetTask().IsCanceled());
}

}  // namespace
}  // namespace engine
