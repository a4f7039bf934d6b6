/*
 * Steps request handlers by hand to pin down when a call starts, waits or is dropped, and when the
 * handler's token becomes free again. The scripted handler records each start and then suspends on
 * a completion source, so the test decides when a request ends and reads the token and the start
 * count in between. No loop is pumped here: the expectations right after FinishNext rely on the
 * waiting code resuming inside that call.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/async/completion_source.h"
#include "engine/runtime/log.h"
#include "liveops/core/platform_blocker_request_handler.h"
#include "liveops/core/request_handler.h"

namespace Calmorren::LiveOps {
namespace {

// Each HandleAsync waits for the test to finish it (or fails when told).
class ScriptedHandler final : public BaseRequestHandler {
 public:
  explicit ScriptedHandler(RequestOrder order) : BaseRequestHandler(true, order) {}
  // Takes the source out of the list before completing it, because completion may resume a waiting
  // call that starts the next request and appends to `pending`. At least one request must be
  // pending.
  void FinishNext() {
    auto next = pending.front();
    pending.erase(pending.begin());
    next.TrySetResult();
  }
  std::vector<int> started;
  std::vector<engine::TaskCompletionSource<>> pending;
  bool fail = false;

 protected:
  engine::Task<> HandleAsync() override {
    started.push_back(static_cast<int>(started.size()) + 1);
    if (fail) throw std::runtime_error("scripted failure");
    // The reference serves only to get the task before suspending; a later start may grow the
    // vector and move its elements.
    auto& source = pending.emplace_back();
    co_await source.GetTask();
  }
};

TEST(RequestPipelineTest, AnInterruptionHandlerDropsCallsWhileBusy) {
  ScriptedHandler handler(RequestOrder::Interruption);
  handler.Invoke();
  const auto task = handler.Token()->Task();
  handler.Invoke();
  EXPECT_EQ(handler.started.size(), 1u);
  EXPECT_FALSE(task.IsCompleted());
  handler.FinishNext();
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_TRUE(handler.Token()->Free());
}

TEST(RequestPipelineTest, WaitingCallsRunOneAfterAnotherInCallOrder) {
  ScriptedHandler handler(RequestOrder::Waiting);
  const auto first = handler.InvokeAsync();
  const auto second = handler.InvokeAsync();
  const auto third = handler.InvokeAsync();
  // Finishing one request starts the next within FinishNext, so the count reads 1, 2, 3 without
  // any pumping.
  for (std::size_t i = 1; i <= 3; ++i) {
    EXPECT_EQ(handler.started.size(), i);
    handler.FinishNext();
  }
  EXPECT_TRUE(first.IsCompleted() && second.IsCompleted() && third.IsCompleted());
}

TEST(RequestPipelineTest, ABlockedHandlerWaitsForTheOtherTokenOnlyWhileItIsBusy) {
  ScriptedHandler blocker(RequestOrder::Interruption);
  ScriptedHandler blocked(RequestOrder::Interruption);
  blocked.AddBlockingRequestToken(blocker.Token());
  blocked.Invoke();  // the blocker's token was created free
  EXPECT_EQ(blocked.started.size(), 1u);
  blocked.FinishNext();

  blocker.Invoke();
  blocked.Invoke();
  // The second call has taken its own token, yet HandleAsync has not run again: the count is still
  // 1 from the earlier request.
  EXPECT_TRUE(blocked.started.size() == 1u && !blocked.Token()->Free());
  blocker.FinishNext();
  EXPECT_EQ(blocked.started.size(), 2u);
  blocked.FinishNext();
}

TEST(RequestPipelineTest, AFailedRequestFreesTheTokenSoLaterCallsRun) {
  engine::LogCapture log;
  ScriptedHandler handler(RequestOrder::Interruption);
  handler.fail = true;
  const auto failed = handler.InvokeAsync();
  EXPECT_TRUE(failed.IsCompleted());
  EXPECT_FALSE(failed.IsCompletedSuccessfully());
  EXPECT_TRUE(handler.Token()->Free());
  handler.fail = false;
  handler.Invoke();
  // The failed request counts as a start too, since it is recorded before the throw.
  EXPECT_EQ(handler.started.size(), 2u);
  handler.FinishNext();
}

TEST(RequestPipelineTest, AnUnsupportedPlatformLogsAtEveryCallAndSendsNothing) {
  engine::LogCapture log;
  Logging::LoggerFactory loggers;
  const auto inner = std::make_shared<ScriptedHandler>(RequestOrder::Interruption);
  PlatformBlockerRequestHandler blocker(inner, std::make_shared<PlatformProvider>(Platform::Other), loggers);
  blocker.Invoke();
  EXPECT_TRUE(blocker.InvokeAsync().IsCompleted());
  EXPECT_TRUE(inner->started.empty());
  EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
  EXPECT_TRUE(log.Contains("Current build platform (Other) is not supported."));
  EXPECT_TRUE(blocker.Token()->Task().IsCompleted());
}

}  // namespace
}  // namespace Calmorren::LiveOps
