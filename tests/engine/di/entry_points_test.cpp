/*
 * Drives lifetime scopes through creation, frames and disposal, and checks which entry point calls
 * arrive and in what order. Probe objects write a line for each call into a Journal that the root
 * scope holds as an instance, so scopes below it reach the same one. The fixture builds the root,
 * CreateLevel adds a child with two probes, and loop_ is stepped by hand to run ticks and
 * coroutines. Starting calls come while the child is being created, so tests that look only at
 * later events first empty the journal with TakeLines.
 */
#include "engine/di/entry_points.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/awaitables.h"
#include "engine/async/task.h"
#include "engine/di/lifetime_scope.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"

namespace engine::di {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Journal {
  std::vector<std::string> lines;
  void Add(const std::string& line) { lines.push_back(line); }
  [[nodiscard]] bool Has(const std::string& line) const {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

// Records every call the scope makes on it as "<label>.<call>".
class Probe final : public IInitializable,
                    public IPostInitializable,
                    public IStartable,
                    public IAsyncStartable,
                    public ITickable,
                    public ILateTickable,
                    public IDisposable {
 public:
  Probe(std::shared_ptr<Journal> journal, std::string label) : journal_(std::move(journal)), label_(std::move(label)) {}

  void Initialize() override { Note("initialize"); }
  void PostInitialize() override { Note("post_initialize"); }
  void Start() override { Note("start"); }
  // Writes async_done when the delay runs out and async_canceled when it is cut short. Catching
  // the cancellation here keeps it from leaving the coroutine, so a cancelled start finishes as a
  // normal one.
  Task<> StartAsync(CancellationToken cancellation) override {
    Note("start_async");
    try {
      co_await Delay(1000.0, cancellation);
      Note("async_done");
    } catch (const OperationCanceledException&) {
      Note("async_canceled");
    }
  }
  void Tick() override {
    Note("tick");
    // The line is written before the hook runs, so a hook that throws or disposes the scope still
    // leaves its tick in the journal.
    if (on_tick) on_tick();
  }
  void LateTick() override { Note("late_tick"); }
  void Dispose() override { Note("dispose"); }

  std::function<void()> on_tick;

 private:
  void Note(const std::string& call) { journal_->Add(label_ + "." + call); }

  std::shared_ptr<Journal> journal_;
  std::string label_;
};

// A plain service that needs disposing but is no entry point.
class Resource final : public IDisposable {
 public:
  explicit Resource(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
  void Dispose() override { journal_->Add("resource.dispose"); }

 private:
  std::shared_ptr<Journal> journal_;
};

class IGreeter {
 public:
  virtual ~IGreeter() = default;
};
class Greeter final : public IGreeter {};
struct LevelState {};

// The level's installer: two entry points and the level's own services.
class LevelInstaller final : public IInstaller {
 public:
  void Install(ContainerBuilder& builder) override {
    // The labels are string literals, so the pointer each factory captures stays valid after
    // Install returns.
    for (const char* label : {"first", "second"})
      builder
          .RegisterFactory<Probe>(Lifetime::Singleton,
                                  [label](IObjectResolver& resolver) {
                                    // The installer registers no Journal, so this lookup climbs to
                                    // the root's instance and every level writes to one list.
                                    return std::make_shared<Probe>(resolver.Resolve<Journal>(), label);
                                  })
          .AsImplementedInterfaces();
    // Transient here, while the root registers the same type as scoped: in a level each Resolve
    // makes a new Resource, and the scope still disposes every one.
    builder.Register<Resource, Journal>(Lifetime::Transient);
  }
};

// Members are destroyed in reverse order, so loop_ outlives the scopes that tick on it. It also
// has to exist before a level is created, since per-frame entry points need a current loop.
class EntryPointsTest : public ::testing::Test {
 protected:
  EntryPointsTest() {
    ContainerBuilder builder;
    builder.RegisterInstance(journal_);
    builder.Register<Greeter>(Lifetime::Singleton).As<IGreeter>();
    builder.Register<LevelState>(Lifetime::Scoped);
    builder.Register<Resource, Journal>(Lifetime::Scoped).AsSelf();
    root_ = builder.Build("Gameplay");
  }
  // Also runs after tests that disposed the root themselves, so a second Dispose must do no harm.
  ~EntryPointsTest() override { root_->Dispose(); }

  std::shared_ptr<LifetimeScope> CreateLevel(int number) {
    LevelInstaller installer;
    return root_->CreateChild("Level Scope " + std::to_string(number), installer);
  }
  // Hands over the lines so far and leaves an empty list, so the next call returns just what was
  // added in between.
  std::vector<std::string> TakeLines() { return std::exchange(journal_->lines, {}); }
  // When a cancelled start ends depends on the task library; tests that
  // check disposal order leave it out.
  static std::vector<std::string> WithoutAsyncEnds(std::vector<std::string> lines) {
    std::erase_if(lines, [](const std::string& line) { return line.ends_with("async_canceled"); });
    return lines;
  }

  static constexpr double kFrame = 1.0 / 60.0;
  PlayerLoop loop_;
  std::shared_ptr<Journal> journal_ = std::make_shared<Journal>();
  std::shared_ptr<LifetimeScope> root_;
};

TEST_F(EntryPointsTest, ALevelScopeResolvesThroughItsParentAndHasItsOwnScopedInstances) {
  auto level = CreateLevel(12);
  auto other = CreateLevel(13);
  EXPECT_EQ(level->name(), "Level Scope 12");
  EXPECT_EQ(level->parent(), root_.get());
  EXPECT_EQ(level->Resolve<IGreeter>(), root_->Resolve<IGreeter>());
  EXPECT_EQ(level->Resolve<Journal>(), journal_);

  const auto state = level->Resolve<LevelState>();
  EXPECT_EQ(level->Resolve<LevelState>(), state);
  EXPECT_NE(other->Resolve<LevelState>(), state);
  EXPECT_NE(root_->Resolve<LevelState>(), state);
}

TEST_F(EntryPointsTest, EntryPointsStartInsideCreationEachKindInRegistrationOrder) {
  auto level = CreateLevel(12);
  // The list is grouped by kind, not by probe: both probes finish one kind before the first gets
  // its next call.
  EXPECT_THAT(TakeLines(),
              ElementsAre("first.initialize", "second.initialize", "first.post_initialize", "second.post_initialize",
                          "first.start", "second.start", "first.start_async", "second.start_async"));
}

TEST_F(EntryPointsTest, TickablesTickEveryFrameUntilTheScopeIsDisposed) {
  auto level = CreateLevel(12);
  TakeLines();
  loop_.StepFrames(2, kFrame);
  EXPECT_THAT(TakeLines(), ElementsAre("first.tick", "second.tick", "first.late_tick", "second.late_tick", "first.tick",
                                       "second.tick", "first.late_tick", "second.late_tick"));
  level->Dispose();
  TakeLines();
  loop_.StepFrames(2, kFrame);
  EXPECT_THAT(TakeLines(), IsEmpty());
}

TEST_F(EntryPointsTest, DisposingCancelsTheAsyncStartAndDisposesWhatTheScopeMadeNewestFirst) {
  auto level = CreateLevel(12);
  (void)level->Resolve<Resource>();  // a transient made after the entry points
  (void)level->Resolve<Resource>();
  loop_.StepFrame(kFrame);
  TakeLines();

  level->Dispose();
  // The cancelled coroutine may need more frames to reach its catch block, so up to ten are
  // allowed.
  EXPECT_TRUE(loop_.StepUntil([&] { return journal_->Has("second.async_canceled"); }, 10, kFrame));
  // Creation order was first, second, then the two transients, and disposal runs it backwards.
  EXPECT_THAT(WithoutAsyncEnds(TakeLines()),
              ElementsAre("resource.dispose", "resource.dispose", "second.dispose", "first.dispose"));
  EXPECT_EQ(level->parent(), nullptr);
  EXPECT_FALSE(journal_->Has("first.async_done"));
}

TEST_F(EntryPointsTest, AnAsyncStartRunsOnWhileItsScopeLives) {
  auto level = CreateLevel(12);
  // Frames of 1.0 pass the delay of 1000.0 within the limit of 1010, which leaves about ten frames
  // to spare.
  EXPECT_TRUE(loop_.StepUntil([&] { return journal_->Has("second.async_done"); }, 1010, 1.0));
  EXPECT_TRUE(journal_->Has("first.async_done"));
  EXPECT_FALSE(journal_->Has("first.async_canceled"));
}

TEST_F(EntryPointsTest, DisposingTheParentDisposesItsChildrenFirst) {
  auto level = CreateLevel(12);
  (void)root_->Resolve<Resource>();  // scoped in the parent
  TakeLines();
  root_->Dispose();
  EXPECT_TRUE(level->disposed());
  // The Resource was made last but belongs to the parent, so it is disposed after the level's
  // probes.
  EXPECT_THAT(WithoutAsyncEnds(TakeLines()), ElementsAre("second.dispose", "first.dispose", "resource.dispose"));
}

TEST_F(EntryPointsTest, ReadyInstancesAreNotDisposedByTheScope) {
  auto resource = std::make_shared<Resource>(journal_);
  auto scope = root_->CreateChild("instances", [&](ContainerBuilder& b) { b.RegisterInstance(resource); });
  EXPECT_EQ(scope->Resolve<Resource>(), resource);
  scope->Dispose();
  EXPECT_FALSE(journal_->Has("resource.dispose"));
}

TEST_F(EntryPointsTest, AFailingTickIsLoggedAndTheOthersStillTick) {
  auto level = CreateLevel(12);
  const auto probes = level->ResolveAll<ITickable>();
  ASSERT_EQ(probes.size(), 2u);
  // ResolveAll follows registration order, so index 0 is the probe labelled first. The cast holds
  // because LevelInstaller registers only Probe objects as ITickable.
  std::static_pointer_cast<Probe>(probes[0])->on_tick = [] { throw std::runtime_error("tick failed"); };
  TakeLines();
  LogCapture log;
  loop_.StepFrames(2, kFrame);
  EXPECT_EQ(std::count(journal_->lines.begin(), journal_->lines.end(), "second.tick"), 2);
  EXPECT_TRUE(log.Contains("tick failed"));
}

TEST_F(EntryPointsTest, ATickMayDisposeItsOwnScope) {
  auto level = CreateLevel(12);
  // Holding the probe here keeps it, and the on_tick function being executed, alive while the
  // scope goes.
  const auto first = std::static_pointer_cast<Probe>(level->ResolveAll<ITickable>().front());
  std::weak_ptr<LifetimeScope> watch = level;
  // Drops the only strong reference the test holds from inside the tick, so the loop must cope
  // with the scope vanishing in the middle of a frame.
  first->on_tick = [&level] {
    level->Dispose();
    level.reset();
  };
  TakeLines();
  loop_.StepFrames(2, kFrame);
  EXPECT_TRUE(watch.expired());
  // second.tick and both late ticks are absent: disposal in the first probe's tick stops the rest
  // of that frame too.
  EXPECT_THAT(WithoutAsyncEnds(TakeLines()), ElementsAre("first.tick", "second.dispose", "first.dispose"));
}

// Fails while starting.
class BrokenStarter final : public IStartable {
 public:
  void Start() override { throw std::runtime_error("cannot start"); }
};

TEST_F(EntryPointsTest, AScopeThatFailsToStartIsDisposedAndLeftOut) {
  LevelInstaller installer;
  EXPECT_THROW(root_->CreateChild("Level Scope 1",
                                  [&](ContainerBuilder& b) {
                                    installer.Install(b);
                                    // Registered last, so both probes have had Start before this
                                    // one throws; asynchronous starts come later and are never
                                    // reached.
                                    b.RegisterEntryPoint<BrokenStarter>();
                                  }),
               std::runtime_error);
  EXPECT_TRUE(journal_->Has("first.start"));
  EXPECT_TRUE(journal_->Has("first.dispose"));
  EXPECT_FALSE(journal_->Has("first.start_async"));
  TakeLines();
  // One more frame and the root's disposal write nothing, so neither the loop nor the root still
  // calls into the failed scope.
  loop_.StepFrame(kFrame);
  root_->Dispose();
  EXPECT_THAT(TakeLines(), IsEmpty());
}

// An interface that is itself an initialisable entry point.
class IChapters : public IInitializable {};

class Chapters final : public IChapters, public IDisposable {
 public:
  explicit Chapters(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
  void Initialize() override { journal_->Add("chapters.initialize"); }
  void Dispose() override { journal_->Add("chapters.dispose"); }

 private:
  std::shared_ptr<Journal> journal_;
};

struct ExposureCase {
  const char* name;
  std::function<void(ContainerBuilder&)> configure;
  std::vector<std::string> calls;  // over the build, one frame and the disposal
};

// googletest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const ExposureCase& c, std::ostream* out) { *out << c.name; }

RegistrationBuilder<Probe> RegisterProbe(ContainerBuilder& builder) {
  return builder.RegisterFactory<Probe>(Lifetime::Singleton, [](IObjectResolver& resolver) {
    return std::make_shared<Probe>(resolver.Resolve<Journal>(), "p");
  });
}

class ExposureTest : public EntryPointsTest, public ::testing::WithParamInterface<ExposureCase> {};

TEST_P(ExposureTest, OnlyTheExposedEntryPointKindsAreCalled) {
  auto scope = root_->CreateChild("scope", GetParam().configure);
  loop_.StepFrame(kFrame);
  scope->Dispose();
  EXPECT_EQ(WithoutAsyncEnds(TakeLines()), GetParam().calls);
}

// p.dispose is expected even where IDisposable is not exposed, as in OneKind. TwoKinds names
// ILateTickable first, yet start still comes before late_tick. The AsSelf case exposes no entry
// point, so nothing resolves the probe and there is nothing to dispose.
INSTANTIATE_TEST_SUITE_P(
    EntryPoints, ExposureTest,
    ::testing::Values(ExposureCase{"OneKind",
                                   [](ContainerBuilder& b) { RegisterProbe(b).As<IInitializable>(); },
                                   {"p.initialize", "p.dispose"}},
                      ExposureCase{"TwoKinds",
                                   [](ContainerBuilder& b) { RegisterProbe(b).As<ILateTickable, IStartable>(); },
                                   {"p.start", "p.late_tick", "p.dispose"}},
                      ExposureCase{"NoEntryPointIsNotMade", [](ContainerBuilder& b) { RegisterProbe(b).AsSelf(); }, {}},
                      ExposureCase{"AllItsInterfaces",
                                   [](ContainerBuilder& b) { RegisterProbe(b).AsImplementedInterfaces(); },
                                   {"p.initialize", "p.post_initialize", "p.start", "p.start_async", "p.tick",
                                    "p.late_tick", "p.dispose"}},
                      ExposureCase{
                          "AnInterfaceExtendingAMarker",
                          [](ContainerBuilder& b) {
                            // Only IChapters is listed; the scope must still find IInitializable
                            // through it.
                            b.Register<Chapters, Journal>(Lifetime::Singleton).AsImplementedInterfaces<IChapters>();
                          },
                          {"chapters.initialize", "chapters.dispose"}},
                      ExposureCase{"RegisterEntryPoint",
                                   [](ContainerBuilder& b) { b.RegisterEntryPoint<Chapters, Journal>(); },
                                   {"chapters.initialize", "chapters.dispose"}}),
    [](const auto& info) { return std::string(info.param.name); });

class FailingDispose final : public IDisposable {
 public:
  void Dispose() override { throw std::runtime_error("dispose failed"); }
};

// FailingDispose is resolved last and so disposed first; Resource is disposed only if the scope
// carries on after the exception.
TEST_F(EntryPointsTest, AFailingDisposeIsLoggedAndTheRestAreStillDisposed) {
  auto scope = root_->CreateChild("scope", [](ContainerBuilder& b) {
    b.Register<Resource, Journal>(Lifetime::Singleton);
    b.Register<FailingDispose>(Lifetime::Singleton);
  });
  (void)scope->Resolve<Resource>();
  (void)scope->Resolve<FailingDispose>();
  LogCapture log;
  scope->Dispose();
  EXPECT_TRUE(log.Contains("dispose failed"));
  EXPECT_THAT(TakeLines(), ElementsAre("resource.dispose"));
}

// Its asynchronous start fails after the first frame.
class FailingAsyncStarter final : public IAsyncStartable {
 public:
  Task<> StartAsync(CancellationToken cancellation) override {
    // Suspending first lets CreateChild return before the failure, so the error has no caller to
    // reach.
    co_await NextFrame(cancellation);
    throw std::runtime_error("async start failed");
  }
};

TEST_F(EntryPointsTest, AFailingAsyncStartGoesToTheUnobservedExceptionHandler) {
  std::vector<std::string> reported;
  // The handler refers to a local vector, so the previous one is put back before the test ends.
  auto previous = SetUnobservedExceptionHandler([&reported](std::exception_ptr error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      reported.emplace_back(e.what());
    }
  });
  auto scope = root_->CreateChild("scope", [](ContainerBuilder& b) { b.RegisterEntryPoint<FailingAsyncStarter>(); });
  EXPECT_TRUE(loop_.StepUntil([&] { return !reported.empty(); }, 5, kFrame));
  EXPECT_THAT(reported, ElementsAre("async start failed"));
  EXPECT_FALSE(scope->disposed());
  SetUnobservedExceptionHandler(std::move(previous));
}

TEST_F(EntryPointsTest, AScopeAskedToGoesWithItsFailingAsyncStartAndNamesTheError) {
  std::vector<std::string> handled;
  bool unobserved = false;
  auto previous = SetUnobservedExceptionHandler([&unobserved](std::exception_ptr) { unobserved = true; });
  auto scope = root_->CreateChild("scope", [&handled](ContainerBuilder& b) {
    b.RegisterEntryPoint<FailingAsyncStarter>();
    // With this callback set, the error goes here and the scope is disposed; the unobserved
    // handler must not see it as well.
    b.DisposeScopeOnAsyncStartFailure([&handled](const std::exception& error) { handled.emplace_back(error.what()); });
  });
  EXPECT_FALSE(scope->disposed());
  EXPECT_TRUE(loop_.StepUntil([&] { return scope->disposed(); }, 5, kFrame));
  EXPECT_THAT(handled, ElementsAre("async start failed"));
  EXPECT_FALSE(unobserved);
  EXPECT_FALSE(root_->disposed()) << "only the failing scope goes";
  SetUnobservedExceptionHandler(std::move(previous));
}

TEST_F(EntryPointsTest, DisposingAScopeWhileItStartsIsNoFailure) {
  std::vector<std::string> handled;
  auto scope = root_->CreateChild("scope", [&handled](ContainerBuilder& b) {
    b.RegisterEntryPoint<FailingAsyncStarter>();
    b.DisposeScopeOnAsyncStartFailure([&handled](const std::exception& error) { handled.emplace_back(error.what()); });
  });
  // No frame has run yet, so the start is still waiting at NextFrame; disposal must end it without
  // a call to the callback. The three frames give a wrong report time to appear.
  scope->Dispose();
  for (int frame = 0; frame < 3; ++frame) loop_.StepFrame(kFrame);
  EXPECT_THAT(handled, IsEmpty());
}

TEST(EntryPointsWithoutLoop, PerFrameEntryPointsNeedAPlayerLoop) {
  // The test uses no fixture, so it makes no loop; the check ensures none is left over from
  // another test.
  ASSERT_EQ(PlayerLoop::TryCurrent(), nullptr);
  const auto journal = std::make_shared<Journal>();
  ContainerBuilder builder;
  builder.RegisterInstance(journal);
  RegisterProbe(builder).As<IInitializable, ITickable>();
  EXPECT_THROW((void)builder.Build("Root"), std::logic_error);
  EXPECT_THAT(journal->lines, IsEmpty());  // refused before anything was made
}

}  // namespace
}  // namespace engine::di
