/*
 * Checks how a cancellation source, the tokens taken from it and the callbacks registered through
 * them work together. Cancelling the source runs the callbacks before Cancel returns and makes its
 * tokens report the request. Registrations are kept in local variables because letting one go
 * removes its callback. Later tests dispose, destroy or replace the source while tokens and
 * registrations live on, and link a source to two parents.
 */
#include "engine/runtime/cancellation.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(CancellationToken, DefaultTokenIsNeverCancelled) {
  const CancellationToken token;
  EXPECT_FALSE(token.CanBeCanceled());
  EXPECT_FALSE(token.IsCancellationRequested());
  EXPECT_NO_THROW(token.ThrowIfCancellationRequested());
  bool called = false;
  // A token with no source accepts a registration but must not run it at once, as an already
  // cancelled token does.
  auto registration = token.Register([&] { called = true; });
  EXPECT_FALSE(called);
}

TEST(CancellationToken, CancelRunsCallbacksOnceInRegistrationOrder) {
  CancellationTokenSource source;
  const auto token = source.Token();
  EXPECT_TRUE(token.CanBeCanceled());
  std::vector<int> calls;
  auto first = token.Register([&] { calls.push_back(1); });
  auto second = token.Register([&] { calls.push_back(2); });

  source.Cancel();
  // The repeat finds the source already cancelled and does nothing, so the calls are {1, 2} and
  // not {1, 2, 1, 2}.
  source.Cancel();

  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  EXPECT_TRUE(token.IsCancellationRequested());
  EXPECT_TRUE(source.IsCancellationRequested());
  EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledException);
}

TEST(CancellationToken, RegisteringOnACancelledTokenRunsAtOnce) {
  CancellationTokenSource source;
  source.Cancel();
  int calls = 0;
  // The cancellation has already happened, so Register itself runs the callback. It is not kept
  // for later, which is why the next Cancel leaves the count at 1.
  auto registration = source.Token().Register([&] { ++calls; });
  EXPECT_EQ(calls, 1);
  source.Cancel();
  EXPECT_EQ(calls, 1);
}

TEST(CancellationToken, DisposedRegistrationIsNotCalled) {
  CancellationTokenSource source;
  int calls = 0;
  {
    // This registration ends with the block, and its destructor must unregister just as the
    // Dispose call below does.
    auto registration = source.Token().Register([&] { ++calls; });
  }
  auto disposed = source.Token().Register([&] { ++calls; });
  disposed.Dispose();
  source.Cancel();
  EXPECT_EQ(calls, 0);
}

TEST(CancellationToken, RegistrationDisposedByAnEarlierCallbackIsNotCalled) {
  CancellationTokenSource source;
  std::vector<int> calls;
  // Declared before the callback that captures it and filled in afterwards. The first callback
  // therefore disposes it while Cancel is still going through the list, and the entry has to be
  // checked again when its turn comes.
  CancellationRegistration second;
  auto first = source.Token().Register([&] {
    calls.push_back(1);
    second.Dispose();
  });
  second = source.Token().Register([&] { calls.push_back(2); });
  auto third = source.Token().Register([&] { calls.push_back(3); });
  source.Cancel();
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST(CancellationToken, ThrowingCallbackDoesNotStopTheOthers) {
  CancellationTokenSource source;
  std::vector<int> calls;
  auto a = source.Token().Register([&] {
    calls.push_back(1);
    throw std::runtime_error("first");
  });
  auto b = source.Token().Register([&] {
    calls.push_back(2);
    throw std::logic_error("second");
  });
  auto c = source.Token().Register([&] { calls.push_back(3); });
  // All callbacks run first, then the first exception reaches the caller. Neither exception type
  // derives from the other, so expecting std::runtime_error proves that a's exception wins over
  // b's.
  EXPECT_THROW(source.Cancel(), std::runtime_error);
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(source.IsCancellationRequested());
}

TEST(CancellationTokenSource, DisposeCancelsNothingAndStopsLaterCancels) {
  CancellationTokenSource source;
  const auto token = source.Token();
  int calls = 0;
  auto registration = token.Register([&] { ++calls; });
  // Dispose detaches the source without cancelling: the token stays uncancelled, and the later
  // Cancel is ignored instead of throwing.
  source.Dispose();
  EXPECT_FALSE(token.IsCancellationRequested());
  source.Cancel();
  EXPECT_FALSE(token.IsCancellationRequested());
  EXPECT_EQ(calls, 0);
}

TEST(CancellationTokenSource, DestroyedSourceLeavesItsTokenUncancelled) {
  CancellationToken token;
  int calls = 0;
  // Declared outside the block so that it outlives the source. Its destructor later has to cope
  // with a source that is gone.
  CancellationRegistration registration;
  {
    CancellationTokenSource source;
    token = source.Token();
    registration = token.Register([&] { ++calls; });
  }
  EXPECT_FALSE(token.IsCancellationRequested());
  EXPECT_EQ(calls, 0);
}

TEST(CancellationTokenSource, MoveAssignmentDropsTheOldSource) {
  CancellationTokenSource source;
  const auto old_token = source.Token();
  // Assignment gives the source a fresh state. The old token stays with the old state, which
  // nobody can cancel any more, so only tokens taken afterwards see the Cancel.
  source = CancellationTokenSource();
  source.Cancel();
  EXPECT_TRUE(source.Token().IsCancellationRequested());
  EXPECT_FALSE(old_token.IsCancellationRequested());
}

TEST(CancellationTokenSource, CallbackMayDestroyItsSource) {
  auto source = std::make_unique<CancellationTokenSource>();
  const auto token = source->Token();
  std::vector<int> calls;
  auto first = token.Register([&] {
    calls.push_back(1);
    // This destroys the source in the middle of its own Cancel. What Cancel walks must outlive the
    // source object, since the second callback still runs and the token still reports the request.
    source.reset();
  });
  auto second = token.Register([&] { calls.push_back(2); });
  source->Cancel();
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  EXPECT_TRUE(token.IsCancellationRequested());
}

struct LinkCase {
  const char* name;
  bool cancel_a;
  bool cancel_b;
  bool cancel_linked;
  bool expect_linked;
  bool expect_a;
  // GoogleTest finds this function by argument-dependent lookup and prints the case name in
  // failures instead of the raw bytes of the struct.
  friend void PrintTo(const LinkCase& c, std::ostream* os) { *os << c.name; }
};

class LinkedSource : public testing::TestWithParam<LinkCase> {};

TEST_P(LinkedSource, FollowsEitherParentButNeverCancelsThem) {
  const auto& c = GetParam();
  CancellationTokenSource a;
  CancellationTokenSource b;
  auto linked = CancellationTokenSource::CreateLinked(a.Token(), b.Token());
  int calls = 0;
  auto registration = linked.Token().Register([&] { ++calls; });
  if (c.cancel_a) a.Cancel();
  if (c.cancel_b) b.Cancel();
  if (c.cancel_linked) linked.Cancel();
  EXPECT_EQ(linked.IsCancellationRequested(), c.expect_linked);
  // In the "both" case the second parent is cancelled when the linked source already is, and the
  // count must stay at 1.
  EXPECT_EQ(calls, c.expect_linked ? 1 : 0);
  // Cancellation travels from parent to link and not back: "itself" expects the linked source
  // cancelled and a untouched.
  EXPECT_EQ(a.IsCancellationRequested(), c.expect_a);
}

// The lambda makes the case name part of the test name, so names must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, LinkedSource,
                         testing::Values(LinkCase{"none", false, false, false, false, false},
                                         LinkCase{"first", true, false, false, true, true},
                                         LinkCase{"second", false, true, false, true, false},
                                         LinkCase{"both", true, true, false, true, true},
                                         LinkCase{"itself", false, false, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LinkedSourceEdges, AlreadyCancelledParentCancelsAtCreation) {
  CancellationTokenSource a;
  a.Cancel();
  // A default token fills the place of a second parent that is not wanted.
  const auto linked = CancellationTokenSource::CreateLinked(a.Token(), CancellationToken());
  EXPECT_TRUE(linked.IsCancellationRequested());
}

TEST(LinkedSourceEdges, DisposedLinkNoLongerFollowsItsParents) {
  CancellationTokenSource a;
  auto linked = CancellationTokenSource::CreateLinked(a.Token(), CancellationToken());
  const auto token = linked.Token();
  // Disposing the link cuts it off from a, so cancelling a no longer reaches the token.
  linked.Dispose();
  a.Cancel();
  EXPECT_FALSE(token.IsCancellationRequested());
}

}  // namespace
}  // namespace engine
