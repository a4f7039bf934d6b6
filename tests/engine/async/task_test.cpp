/*
 * These tests fix the contract of the coroutine task type: a body starts running at the call,
 * stops at the first await that is not complete, and continues inside the call that settles what
 * it waits for. Completion sources act as gates that hold a coroutine at a known point. The later
 * tests follow frame lifetime, using flags and weak pointers held by the frames, and the reporting
 * of faults nobody observed, which goes through a replaceable handler.
 */
#include "engine/async/task.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "async_fixture.h"
#include "engine/async/completion_source.h"

namespace engine {
namespace {

using testing_support::DestroyFlag;
using testing_support::UnobservedFaults;

Task<int> Immediate(int value) { co_return value; }
Task<> ImmediateVoid() { co_return; }

// Even steps await a value and odd ones await a void task, so both kinds take part. A count of 4
// adds 0 and 2, giving 2.
Task<long long> SumOfImmediateAwaits(int count) {
  long long sum = 0;
  for (int i = 0; i < count; ++i) {
    if (i % 2 == 0)
      sum += co_await Immediate(i % 7);
    else
      co_await ImmediateVoid();
  }
  co_return sum;
}

TEST(Task, MillionImmediatelyCompleteAwaitsDoNotGrowTheStack) {
  // If each completed await nested another resume on the stack, this many would overflow it.
  constexpr int kCount = 1'000'000;
  const auto task = SumOfImmediateAwaits(kCount);
  ASSERT_TRUE(task.IsCompleted());
  long long expected = 0;
  // Steps by two because only the even turns of the coroutine add to the sum.
  for (int i = 0; i < kCount; i += 2) expected += i % 7;
  EXPECT_EQ(task.Result(), expected);
}

// Returns its depth: each level adds 1 to the level below, down to 0. Here every level is still
// active while the deeper one runs, unlike in the loop above.
Task<int> AwaitsChain(int depth) {
  if (depth == 0) co_return 0;
  co_return 1 + co_await AwaitsChain(depth - 1);
}

TEST(Task, StartedTaskWithCompleteAwaitsFinishesInsideTheCall) {
  std::vector<std::string> steps;
  auto body = [&]() -> Task<int> {
    steps.push_back("start");
    const int a = co_await Immediate(2);
    steps.push_back("after first");
    const int b = co_await Task<int>::FromResult(3);
    steps.push_back("after second");
    co_return a* b + co_await AwaitsChain(50);
  };
  const auto task = body();
  EXPECT_EQ(steps, (std::vector<std::string>{"start", "after first", "after second"}));
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  // 2 * 3 from the two awaits plus 50 from the chain.
  EXPECT_EQ(task.Result(), 56);
}

TEST(Task, RunsEagerlyUpToTheFirstRealSuspension) {
  TaskCompletionSource<int> source;
  std::vector<std::string> steps;
  auto body = [&]() -> Task<int> {
    steps.push_back("before");
    const int v = co_await source.GetTask();
    steps.push_back("after");
    co_return v + 1;
  };
  const auto task = body();
  EXPECT_EQ(steps, std::vector<std::string>{"before"});
  EXPECT_FALSE(task.IsCompleted());
  // Asking for the result too early throws instead of blocking, as nothing on this thread could
  // settle the task meanwhile.
  EXPECT_THROW((void)task.Result(), std::logic_error);

  source.TrySetResult(41);
  EXPECT_EQ(steps, (std::vector<std::string>{"before", "after"}));
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result(), 42);
}

TEST(Task, OneTaskAwaitedByManyResumesThemInAwaitOrder) {
  TaskCompletionSource<std::string> source;
  // Both waiters await this one handle, so completing it must not use up the stored string: the
  // second and the later third waiter read it too.
  const auto shared = source.GetTask();
  std::vector<std::string> seen;
  auto waiter = [&](std::string name) -> Task<> {
    const auto value = co_await shared;
    seen.push_back(name + ":" + value);
  };
  const auto a = waiter("a");
  const auto b = waiter("b");
  source.TrySetResult("x");
  EXPECT_EQ(seen, (std::vector<std::string>{"a:x", "b:x"}));
  EXPECT_TRUE(a.IsCompleted() && b.IsCompleted());

  // Already complete: awaiting again yields the same result at once.
  const auto c = waiter("c");
  EXPECT_TRUE(c.IsCompleted());
  EXPECT_EQ(seen.back(), "c:x");
}

TEST(Task, ExceptionsFlowThroughAwaits) {
  TaskCompletionSource<int> source;
  auto inner = [&]() -> Task<int> {
    const int v = co_await source.GetTask();
    if (v < 0) throw std::runtime_error("negative");
    co_return v;
  };
  std::string caught;
  auto outer = [&]() -> Task<int> {
    try {
      co_return co_await inner();
    } catch (const std::runtime_error& e) {
      caught = e.what();
    }
    co_return -1;
  };
  // Has no handler of its own, so the exception from inner has to end up in its task.
  auto rethrower = [&]() -> Task<> { co_await inner(); };

  const auto handled = outer();
  const auto failed = rethrower();
  // Each wrapper called inner separately, so two coroutines wait on this source. The value -5
  // makes both throw, one into outer's handler and one into the failed task.
  source.TrySetResult(-5);

  EXPECT_EQ(caught, "negative");
  EXPECT_EQ(handled.Result(), -1);
  EXPECT_TRUE(failed.IsFaulted());
  EXPECT_FALSE(failed.IsCanceled());
  EXPECT_THROW(failed.Result(), std::runtime_error);
}

TEST(Task, CancellationErrorCancelsRatherThanFaults) {
  UnobservedFaults faults;
  auto body = []() -> Task<int> {
    throw OperationCanceledException();
    // Not reached, but co_return is what makes this lambda a coroutine. Without it the throw would
    // leave body() directly instead of being stored in the task.
    co_return 0;
  };
  const auto task = body();
  EXPECT_TRUE(task.IsCanceled());
  EXPECT_FALSE(task.IsFaulted());
  EXPECT_THROW((void)task.Result(), OperationCanceledException);
  // Forgetting a canceled task reports nothing to the handler, because cancellation does not count
  // as an unobserved fault.
  task.Forget();
  EXPECT_TRUE(faults.Messages().empty());
}

TEST(Task, EmptyHandleRefusesUse) {
  const Task<int> empty;
  EXPECT_FALSE(empty.IsCompleted());
  EXPECT_THROW((void)empty.Result(), std::logic_error);
  auto awaiter = [&]() -> Task<> { co_await empty; };
  // The await throws inside the awaiter, whose task stores the error, and Result() brings it out.
  EXPECT_THROW(awaiter().Result(), std::logic_error);
}

// Keeps `held` in its frame until `gate` completes.
Task<> HoldUntil(std::shared_ptr<int> /*held*/, Task<> gate) { co_await gate; }

TEST(Task, FinishedFrameIsFreedBeforeAwaitersResume) {
  TaskCompletionSource<> source;
  auto held = std::make_shared<int>(0);
  const std::weak_ptr<int> watch = held;
  bool freed_when_resumed = false;
  auto outer = [&]() -> Task<> {
    // Moving the pointer leaves the parameter in HoldUntil's frame as the sole owner, so the weak
    // pointer expires exactly when that frame lets go of it.
    co_await HoldUntil(std::move(held), source.GetTask());
    freed_when_resumed = watch.expired();
  };
  const auto task = outer();
  // Shows that the frame does hold the object while suspended, without which the later check would
  // prove nothing.
  ASSERT_FALSE(watch.expired());
  source.TrySetResult();
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_TRUE(freed_when_resumed);
}

TEST(Task, CoroutinesWaitingOnAnAbandonedSourceAreDestroyed) {
  // The flags are declared outside the block because the frames write to them while the block is
  // being torn down.
  bool inner_destroyed = false;
  bool outer_destroyed = false;
  bool resumed = false;
  Task<> outer_task;
  {
    // Both lambdas capture by reference, so the waiting frames do not keep the source alive. Its
    // end destroys inner's frame, and outer, which waits on inner, goes with it.
    TaskCompletionSource<> source;
    auto inner = [&]() -> Task<> {
      DestroyFlag flag{&inner_destroyed};
      co_await source.GetTask();
      resumed = true;
    };
    auto outer = [&]() -> Task<> {
      DestroyFlag flag{&outer_destroyed};
      co_await inner();
      resumed = true;
    };
    outer_task = outer();
    EXPECT_FALSE(inner_destroyed);
  }
  // The source is gone, so nothing can complete the chain: both frames are
  // freed (LeakSanitizer checks the memory) and neither resumed.
  EXPECT_TRUE(inner_destroyed);
  EXPECT_TRUE(outer_destroyed);
  EXPECT_FALSE(resumed);
  EXPECT_FALSE(outer_task.IsCompleted());
}

// Takes both parameters by value, so a suspended frame has its own message and its own copy of the
// gate. With a gate that is already set, the throw happens within the call and the returned task
// is faulted at once.
Task<> FailAfter(TaskCompletionSource<> gate, std::string message) {
  co_await gate.GetTask();
  throw std::runtime_error(message);
}

TEST(TaskUnobserved, ForgottenFaultReachesTheHandler) {
  UnobservedFaults faults;
  TaskCompletionSource<> gate;
  const auto task = FailAfter(gate, "later");
  task.Forget();
  EXPECT_TRUE(faults.Messages().empty());
  gate.TrySetResult();
  // Reported when it faults, not only once the last handle is dropped.
  EXPECT_EQ(faults.Messages(), std::vector<std::string>{"later"});
}

TEST(TaskUnobserved, ForgettingAnAlreadyFaultedTaskReportsOnce) {
  UnobservedFaults faults;
  TaskCompletionSource<> gate;
  gate.TrySetResult();
  const auto task = FailAfter(gate, "at once");
  task.Forget();
  // The second call must not report the same fault again, hence a single message below.
  task.Forget();
  EXPECT_EQ(faults.Messages(), std::vector<std::string>{"at once"});
}

TEST(TaskUnobserved, DroppedFaultIsReportedUnlessObserved) {
  UnobservedFaults faults;
  TaskCompletionSource<> gate;
  gate.TrySetResult();
  { (void)FailAfter(gate, "dropped"); }
  {
    const auto observed = FailAfter(gate, "observed");
    // Rethrowing through Result() counts as observing the fault, so dropping the handle afterwards
    // reports nothing.
    EXPECT_THROW(observed.Result(), std::runtime_error);
  }
  {
    const auto awaited = FailAfter(gate, "awaited");
    auto awaiter = [&]() -> Task<> {
      try {
        // Awaiting a faulted task counts as observing it too, even though the handler here ignores
        // the exception.
        co_await awaited;
      } catch (const std::runtime_error&) {
      }
    };
    EXPECT_TRUE(awaiter().IsCompletedSuccessfully());
  }
  EXPECT_EQ(faults.Messages(), std::vector<std::string>{"dropped"});
}

TEST(TaskUnobserved, DefaultHandlerLogsTheException) {
  LogCapture log;
  TaskCompletionSource<> gate;
  gate.TrySetResult();
  // No handler is installed in this test, so the report goes to the log, which the capture set up
  // above reads.
  FailAfter(gate, "boom").Forget();
  ASSERT_EQ(log.Count(LogType::Exception), 1u);
  EXPECT_TRUE(log.Contains("boom"));
}

TEST(TaskUnobserved, ThrowingHandlerIsLoggedNotPropagated) {
  LogCapture log;
  // The setter returns the handler it replaces. That one must be put back before the test ends, or
  // the throwing handler would stay in place for later tests.
  const auto previous = SetUnobservedExceptionHandler([](std::exception_ptr) { throw std::logic_error("handler"); });
  TaskCompletionSource<> gate;
  FailAfter(gate, "boom").Forget();
  // The coroutine faults inside this call, so the handler runs here as well. Its exception must
  // not reach the code that merely set the gate.
  EXPECT_NO_THROW(gate.TrySetResult());
  SetUnobservedExceptionHandler(previous);
  EXPECT_TRUE(log.Contains("handler"));
}

}  // namespace
}  // namespace engine
