/*
 * These tests cover combining a list of tasks into one: WhenAll waits for the whole list and
 * reports by list position, while WhenAny yields the index of the first task to finish. Each test
 * mostly holds its inputs open through completion sources, builds the combined task, then settles
 * the sources in a chosen order and checks the combined task straight away. Finish and TasksOf
 * keep source i and task i paired, so an index in a case table means the same place in both lists.
 */
#include "engine/async/task_combinators.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "async_fixture.h"
#include "engine/async/completion_source.h"

namespace engine {
namespace {

using testing_support::UnobservedFaults;

enum class End { Pending, Result, Fault, Cancel };

// End::Pending leaves the source unsettled. The message matters only for a fault, where it tells
// which task's exception came through.
void Finish(const TaskCompletionSource<>& source, End end, const std::string& message = "fault") {
  switch (end) {
    case End::Pending: break;
    case End::Result: source.TrySetResult(); break;
    case End::Fault: source.TrySetException(std::make_exception_ptr(std::runtime_error(message))); break;
    case End::Cancel: source.TrySetCanceled(); break;
  }
}

std::vector<Task<>> TasksOf(const std::vector<TaskCompletionSource<>>& sources) {
  std::vector<Task<>> tasks;
  for (const auto& source : sources) tasks.push_back(source.GetTask());
  return tasks;
}

TEST(WhenAll, CompletesOnlyAfterTheLastTask) {
  std::vector<TaskCompletionSource<>> sources(3);
  const auto all = WhenAll(TasksOf(sources));
  // Settled out of list order, with the middle one last, so completion cannot hinge on the last
  // list entry.
  sources[2].TrySetResult();
  sources[0].TrySetResult();
  EXPECT_FALSE(all.IsCompleted());
  sources[1].TrySetResult();
  EXPECT_TRUE(all.IsCompletedSuccessfully());
}

TEST(WhenAll, EmptyListCompletesAtOnce) {
  EXPECT_TRUE(WhenAll(std::vector<Task<>>{}).IsCompletedSuccessfully());
  // With nothing to wait for, the value form still succeeds, and its result is an empty vector.
  const auto values = WhenAll(std::vector<Task<int>>{});
  ASSERT_TRUE(values.IsCompletedSuccessfully());
  EXPECT_TRUE(values.Result().empty());
}

struct AllCase {
  const char* name;
  std::vector<End> ends;  // applied in list order
  End expected;
  // Compared only when a fault is expected, so the other cases leave it empty.
  const char* message;  // of the expected fault
  friend void PrintTo(const AllCase& c, std::ostream* os) { *os << c.name; }
};

class WhenAllOutcome : public testing::TestWithParam<AllCase> {};

TEST_P(WhenAllOutcome, FaultBeatsCancelAndEarlierBeatsLater) {
  const auto& c = GetParam();
  UnobservedFaults faults;
  std::vector<TaskCompletionSource<>> sources(c.ends.size());
  // Combined while the sources are still open, so each outcome arrives through a wait instead of
  // being found already there.
  const auto all = WhenAll(TasksOf(sources));
  // Finish in reverse so list order, not completion order, has to decide.
  for (std::size_t i = c.ends.size(); i-- > 0;) Finish(sources[i], c.ends[i], "fault " + std::to_string(i));
  ASSERT_TRUE(all.IsCompleted());
  switch (c.expected) {
    case End::Result: EXPECT_TRUE(all.IsCompletedSuccessfully()); break;
    case End::Cancel: EXPECT_TRUE(all.IsCanceled()); break;
    case End::Fault:
      EXPECT_TRUE(all.IsFaulted());
      // Caught by hand because the message has to be compared, not just the type. ADD_FAILURE
      // covers the path where Result() returns normally.
      try {
        all.Result();
        ADD_FAILURE() << "no fault";
      } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), c.message);
      }
      break;
    case End::Pending: break;
  }
  // Every child's fault was observed by WhenAll itself.
  EXPECT_TRUE(faults.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WhenAllOutcome,
    testing::Values(AllCase{"AllSucceed", {End::Result, End::Result}, End::Result, ""},
                    AllCase{"OneCanceled", {End::Result, End::Cancel, End::Result}, End::Cancel, ""},
                    AllCase{"CancelThenFault", {End::Cancel, End::Fault}, End::Fault, "fault 1"},
                    AllCase{"TwoFaults", {End::Result, End::Fault, End::Fault}, End::Fault, "fault 1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WhenAll, ResultsComeInListOrder) {
  std::vector<TaskCompletionSource<int>> sources(3);
  std::vector<Task<int>> tasks;
  for (const auto& source : sources) tasks.push_back(source.GetTask());
  // An already completed task among open ones must keep its slot, so 40 comes last although it was
  // ready first.
  tasks.push_back(Task<int>::FromResult(40));
  const auto all = WhenAll(std::move(tasks));
  sources[1].TrySetResult(20);
  sources[2].TrySetResult(30);
  EXPECT_FALSE(all.IsCompleted());
  // The first list entry finishes last. Results gathered in completion order would read 40, 20,
  // 30, 10.
  sources[0].TrySetResult(10);
  ASSERT_TRUE(all.IsCompletedSuccessfully());
  EXPECT_EQ(all.Result(), (std::vector<int>{10, 20, 30, 40}));
}

TEST(WhenAll, ValueFaultReachesTheAwaiter) {
  TaskCompletionSource<int> a;
  TaskCompletionSource<int> b;
  const auto all = WhenAll(std::vector<Task<int>>{a.GetTask(), b.GetTask()});
  b.TrySetException(std::make_exception_ptr(std::runtime_error("b failed")));
  // A fault does not end the wait early: the combined task stays open until a has finished too.
  EXPECT_FALSE(all.IsCompleted());
  a.TrySetResult(1);
  EXPECT_TRUE(all.IsFaulted());
  EXPECT_THROW((void)all.Result(), std::runtime_error);
}

struct AnyCase {
  const char* name;
  std::vector<int> finish_order;  // indices of the tasks, in completion order
  End end;                        // how each of them ends
  // Zero-based position in the list given to WhenAny, not a position in finish_order.
  std::size_t winner;
  friend void PrintTo(const AnyCase& c, std::ostream* os) { *os << c.name; }
};

class WhenAnyWinner : public testing::TestWithParam<AnyCase> {};

TEST_P(WhenAnyWinner, IsTheFirstToFinishHoweverItEnds) {
  const auto& c = GetParam();
  UnobservedFaults faults;
  std::vector<TaskCompletionSource<>> sources(3);
  const auto any = WhenAny(TasksOf(sources));
  EXPECT_FALSE(any.IsCompleted());
  // In MiddleFaults, task 1 settles the race and task 2 fails afterwards. The late finish must not
  // change the winner.
  for (const int i : c.finish_order) Finish(sources[i], c.end);
  // The combined task succeeds even when the winner faulted or was canceled. It says which task
  // ended, and the caller has to look at that task for how.
  ASSERT_TRUE(any.IsCompletedSuccessfully());
  EXPECT_EQ(any.Result(), c.winner);
}

INSTANTIATE_TEST_SUITE_P(Cases, WhenAnyWinner,
                         testing::Values(AnyCase{"FirstSucceeds", {0}, End::Result, 0},
                                         AnyCase{"LastSucceedsFirst", {2, 0}, End::Result, 2},
                                         AnyCase{"MiddleFaults", {1, 2}, End::Fault, 1},
                                         AnyCase{"MiddleCancels", {1}, End::Cancel, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WhenAny, LowestCompleteIndexWinsAtOnce) {
  TaskCompletionSource<> pending;
  const auto any = WhenAny({pending.GetTask(), Task<>::CompletedTask(), Task<>::CompletedTask()});
  ASSERT_TRUE(any.IsCompleted());
  // Index 0 is still open, while 1 and 2 are both complete on entry, so the scan in list order
  // settles on 1.
  EXPECT_EQ(any.Result(), 1u);
}

TEST(WhenAny, WorksOnValueTasks) {
  TaskCompletionSource<std::string> slow;
  TaskCompletionSource<std::string> fast;
  const auto any = WhenAny(std::vector<Task<std::string>>{slow.GetTask(), fast.GetTask()});
  fast.TrySetResult("fast");
  ASSERT_TRUE(any.IsCompleted());
  // The result is the index of the finished task, not its string.
  EXPECT_EQ(any.Result(), 1u);
}

TEST(WhenAny, EmptyListFaults) {
  const auto any = WhenAny(std::vector<Task<>>{});
  // No index could be returned for an empty list. The error is stored in the returned task, so the
  // call itself does not throw.
  EXPECT_TRUE(any.IsFaulted());
  EXPECT_THROW((void)any.Result(), std::invalid_argument);
}

}  // namespace
}  // namespace engine
