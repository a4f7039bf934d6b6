/*
 * Builds scopes, resolves services up the chain of parents and tears it all down. Build constructs
 * a scope, links it to its parent and starts its entry points, disposing it if that throws. A
 * resolution finds a registration by type, InstanceOf picks the scope that keeps the object, and
 * Create runs the factory and records what must be disposed. User code may dispose the scope
 * midway, so the entry-point loops check disposed_ again before each call. The stack of
 * registrations in progress is one static shared by all scopes without a lock, so resolve on one
 * thread at a time.
 */
#include "engine/di/lifetime_scope.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>

#include "engine/di/resolution_error.h"
#include "engine/di/type_name.h"
#include "engine/runtime/log.h"

namespace engine::di {
namespace {

// The registrations being made right now, outermost first; a registration
// met again while it is being made is a dependency cycle.
std::vector<const detail::Registration*>& Resolving() {
  static std::vector<const detail::Registration*> stack;
  return stack;
}

std::string ResolvingPath() {
  std::string path;
  for (const auto* registration : Resolving()) {
    if (!path.empty()) path += " -> ";
    path += registration->type_name();
  }
  return path;
}

class ResolvingGuard {
 public:
  explicit ResolvingGuard(const detail::Registration& registration) {
    auto& stack = Resolving();
    // Compared by address, so two registrations of one type do not count as a cycle. If A needs B
    // and B needs A, the stack is [A, B] when A comes up again and the message ends in "A -> B ->
    // A". The throw comes before the push, and the destructor of an unfinished guard does not run,
    // so the stack stays balanced.
    if (std::find(stack.begin(), stack.end(), &registration) != stack.end())
      throw ResolutionError("engine::di: circular dependency: " + ResolvingPath() + " -> " + registration.type_name());
    stack.push_back(&registration);
  }
  ~ResolvingGuard() { Resolving().pop_back(); }
  ResolvingGuard(const ResolvingGuard&) = delete;
  ResolvingGuard& operator=(const ResolvingGuard&) = delete;
};

bool ExposesAny(const detail::Registration& registration, std::initializer_list<std::type_index> types) {
  return std::any_of(types.begin(), types.end(),
                     [&registration](std::type_index type) { return registration.Find(type) != nullptr; });
}

bool IsEntryPoint(const detail::Registration& registration) {
  return ExposesAny(registration, {typeid(IInitializable), typeid(IPostInitializable), typeid(IStartable),
                                   typeid(IAsyncStartable), typeid(ITickable), typeid(ILateTickable)});
}

bool Ticks(const detail::Registration& registration) {
  return ExposesAny(registration, {typeid(ITickable), typeid(ILateTickable)});
}

struct MadeEntryPoint {
  const detail::Registration* registration;
  detail::ErasedPtr object;
};

// The entry points exposed as `EntryPoint`, in registration order.
template <class EntryPoint>
std::vector<std::shared_ptr<EntryPoint>> Exposed(const std::vector<MadeEntryPoint>& made) {
  std::vector<std::shared_ptr<EntryPoint>> exposed;
  // The registration's own cast is needed because the object points at the registered type, and
  // with several bases the EntryPoint part may sit at another address.
  for (const auto& entry : made)
    if (const auto* exposure = entry.registration->Find(typeid(EntryPoint)))
      exposed.push_back(std::static_pointer_cast<EntryPoint>(exposure->cast(entry.object)));
  return exposed;
}

}  // namespace

// A child takes its parent's loop, even a null one; only a root looks for the current loop.
LifetimeScope::LifetimeScope(Key, std::string name, LifetimeScope* parent,
                             std::vector<std::unique_ptr<detail::Registration>> registrations)
    : name_(std::move(name)),
      parent_(parent),
      loop_(parent != nullptr ? parent->loop_ : PlayerLoop::TryCurrent()),
      registrations_(std::move(registrations)) {
  for (auto& registration : registrations_) {
    // Must come before the indexing below. A Shop registered without As is found as Shop; one
    // exposed only as IShop is not.
    if (registration->exposures.empty()) registration->exposures.push_back(registration->self);
    for (const auto& exposure : registration->exposures) by_type_[exposure.type].push_back(registration.get());
  }
}

LifetimeScope::~LifetimeScope() { Dispose(); }

std::shared_ptr<LifetimeScope> LifetimeScope::Build(std::string name, LifetimeScope* parent,
                                                    ContainerBuilder& builder) {
  auto failure = std::move(builder.async_start_failure_);
  auto scope = std::make_shared<LifetimeScope>(Key{}, std::move(name), parent, builder.Seal());
  scope->async_start_failure_ = std::move(failure);
  // Linked before the entry points start, so a parent disposed by one of them takes this child
  // along. If the start fails, Dispose removes the link.
  if (parent != nullptr) parent->children_.push_back(scope);
  try {
    scope->StartEntryPoints();
  } catch (...) {
    scope->Dispose();
    throw;
  }
  return scope;
}

std::shared_ptr<LifetimeScope> LifetimeScope::CreateChild(std::string name, const Configuration& configure) {
  if (disposed_) throw std::logic_error("engine::di: scope '" + name_ + "' is disposed; cannot create '" + name + "'");
  ContainerBuilder builder;
  if (configure) configure(builder);
  return Build(std::move(name), this, builder);
}

std::shared_ptr<LifetimeScope> LifetimeScope::CreateChild(std::string name, IInstaller& installer) {
  // Capturing by reference is enough, since the configuration runs before CreateChild returns.
  return CreateChild(std::move(name), [&installer](ContainerBuilder& builder) { installer.Install(builder); });
}

// The weak pointer lets the scope die while a start is suspended; the starter is held by value, so
// it lives until its start ends.
Task<> LifetimeScope::StartGuarded(std::weak_ptr<LifetimeScope> scope, std::shared_ptr<IAsyncStartable> starter,
                                   CancellationToken token) {
  std::exception_ptr failure;
  try {
    co_await starter->StartAsync(token);
  } catch (const OperationCanceledException&) {
    co_return;
  } catch (...) {
    failure = std::current_exception();
  }
  const auto self = scope.lock();
  // If two starts fail in turn, the first reaches the handler and disposes the scope, and the
  // second stops here.
  if (!failure || !self || self->disposed_) co_return;
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    self->async_start_failure_(error);
  } catch (...) {
    self->async_start_failure_(std::runtime_error("an unknown error"));
  }
  self->Dispose();
}

void LifetimeScope::StartEntryPoints() {
  if (loop_ == nullptr && std::any_of(registrations_.begin(), registrations_.end(),
                                      [](const auto& registration) { return Ticks(*registration); }))
    throw std::logic_error("engine::di: scope '" + name_ + "' has per-frame entry points but no player loop runs");
  // All entry points are made before the first Initialize. Each is made once and reused for each
  // phase, so even a transient one ticks on the same object that was started.
  std::vector<MadeEntryPoint> made;
  for (const auto& registration : registrations_)
    if (IsEntryPoint(*registration)) made.push_back({registration.get(), InstanceOf(*registration, *this)});

  RunEach(Exposed<IInitializable>(made), &IInitializable::Initialize);
  RunEach(Exposed<IPostInitializable>(made), &IPostInitializable::PostInitialize);
  RunEach(Exposed<IStartable>(made), &IStartable::Start);
  for (const auto& starter : Exposed<IAsyncStartable>(made)) {
    if (disposed_) return;
    if (async_start_failure_) {
      StartGuarded(weak_from_this(), starter, async_start_.Token()).Forget();
    } else {
      starter->StartAsync(async_start_.Token()).Forget();
    }
  }
  // Handlers added after disposal would stay in the loop, since a second Dispose returns early.
  if (disposed_) return;

  tickables_ = Exposed<ITickable>(made);
  late_tickables_ = Exposed<ILateTickable>(made);
  // The loop stores these handlers, so a shared_ptr in them would keep the scope alive. Locking it
  // for each call keeps the scope valid while a tick disposes it.
  const std::weak_ptr<LifetimeScope> weak = weak_from_this();
  if (!tickables_.empty())
    loop_handlers_.push_back(loop_->Add(LoopPhase::Update, [weak] {
      if (const auto self = weak.lock()) self->TickEach(self->tickables_, &ITickable::Tick);
    }));
  if (!late_tickables_.empty())
    loop_handlers_.push_back(loop_->Add(LoopPhase::LateUpdate, [weak] {
      if (const auto self = weak.lock()) self->TickEach(self->late_tickables_, &ILateTickable::LateTick);
    }));
}

template <class EntryPoint>
void LifetimeScope::TickEach(const std::vector<std::shared_ptr<EntryPoint>>& entry_points, void (EntryPoint::*call)()) {
  // Indexed: a tick may dispose the scope, which empties the list. A failing
  // tick is logged and the others still tick.
  for (std::size_t i = 0; i < entry_points.size() && !disposed_; ++i) {
    // A copy, because Dispose clears the list while this object's method may still be running.
    const auto entry_point = entry_points[i];
    try {
      ((*entry_point).*call)();
    } catch (...) {
      Log::Exception(std::current_exception());
    }
  }
}

template <class EntryPoint>
void LifetimeScope::RunEach(const std::vector<std::shared_ptr<EntryPoint>>& entry_points, void (EntryPoint::*call)()) {
  // The list is the caller's temporary, which Dispose does not touch, so plain iteration works.
  // Errors are not caught here: they reach Build, which disposes the scope.
  for (const auto& entry_point : entry_points) {
    if (disposed_) return;
    ((*entry_point).*call)();
  }
}

void LifetimeScope::EnsureAlive(const std::type_info& type) const {
  if (disposed_)
    throw std::logic_error("engine::di: scope '" + name_ + "' is disposed; cannot resolve " + TypeName(type));
}

std::shared_ptr<void> LifetimeScope::ResolveErased(const std::type_info& type, bool required) {
  EnsureAlive(type);
  // Converted before erasure, because Resolve casts the void pointer straight back to the type
  // asked for.
  if (type == typeid(IObjectResolver)) return std::shared_ptr<IObjectResolver>(shared_from_this());
  if (type == typeid(LifetimeScope)) return shared_from_this();
  for (LifetimeScope* scope = this; scope != nullptr; scope = scope->parent_) {
    const auto found = scope->by_type_.find(type);
    if (found == scope->by_type_.end()) continue;
    // The list is never empty, as an entry is created only together with its first registration.
    const detail::Registration& registration = *found->second.back();
    return registration.Find(type)->cast(scope->InstanceOf(registration, *this));
  }
  if (!required) return nullptr;
  const std::string path = ResolvingPath();
  throw ResolutionError("engine::di: " + TypeName(type) + " is not registered in scope '" + name_ + "' or its parents" +
                        (path.empty() ? "" : " (needed by " + path + ")"));
}

std::vector<std::shared_ptr<void>> LifetimeScope::ResolveAllErased(const std::type_info& type) {
  EnsureAlive(type);
  std::vector<std::shared_ptr<void>> all;
  for (LifetimeScope* scope = this; scope != nullptr; scope = scope->parent_) {
    const auto found = scope->by_type_.find(type);
    if (found == scope->by_type_.end()) continue;
    for (const auto* registration : found->second)
      all.push_back(registration->Find(type)->cast(scope->InstanceOf(*registration, *this)));
    // Scopes are not merged: with one IOffer in the child and three in the parent, the child gives
    // one.
    break;
  }
  return all;
}

detail::ErasedPtr LifetimeScope::InstanceOf(const detail::Registration& registration, LifetimeScope& requester) {
  if (registration.instance) return registration.instance;
  // Take a registration held by the root and asked of a child. As a singleton it is made and kept
  // by the root, so its dependencies ignore the child's registrations; as scoped it is made and
  // kept by the child.
  LifetimeScope& holder = registration.lifetime == Lifetime::Singleton ? *this : requester;
  if (registration.lifetime == Lifetime::Transient) return holder.Create(registration);
  if (const auto held = holder.instances_.find(&registration); held != holder.instances_.end()) return held->second;
  auto object = holder.Create(registration);
  // Stored only after success, so a factory that throws is run again on the next resolution.
  holder.instances_.emplace(&registration, object);
  return object;
}

detail::ErasedPtr LifetimeScope::Create(const detail::Registration& registration) {
  const ResolvingGuard guard(registration);
  auto object = registration.create(*this);
  if (!object) throw ResolutionError("engine::di: the factory of " + registration.type_name() + " returned null");
  // Added after the factory returns, so dependencies made during the call stand earlier in the
  // list. Disposal in reverse then reaches an object before the ones it was made from.
  if (auto disposable = registration.disposable(object)) disposables_.push_back(std::move(disposable));
  return object;
}

void LifetimeScope::Dispose() {
  if (disposed_) return;
  // Set first, so nested Dispose calls return at once and services can no longer resolve from this
  // scope during teardown.
  disposed_ = true;
  // The steps below may drop the last outside reference to this scope, such as the parent's. When
  // called from the destructor this is null.
  const auto keep_alive = weak_from_this().lock();
  const auto guarded = [](auto&& step) {
    try {
      step();
    } catch (...) {
      Log::Exception(std::current_exception());
    }
  };
  guarded([this] { async_start_.Cancel(); });
  if (loop_ != nullptr)
    for (const auto id : loop_handlers_) loop_->Remove(id);
  loop_handlers_.clear();
  tickables_.clear();
  late_tickables_.clear();

  // Moved out because each child's Dispose erases it from its parent's children_, which would
  // upset this loop.
  auto children = std::move(children_);
  for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->Dispose();
  children.clear();

  auto disposables = std::move(disposables_);
  for (auto made = disposables.rbegin(); made != disposables.rend(); ++made) guarded([&made] { (*made)->Dispose(); });
  disposables.clear();
  // Cleared after the disposables, so a Dispose method can still use services kept here. The
  // registrations go last, as both maps hold raw pointers to them.
  instances_.clear();
  by_type_.clear();
  registrations_.clear();

  if (parent_ != nullptr) {
    // Finds nothing when the parent is itself disposing, since it has already moved its list out.
    std::erase_if(parent_->children_, [this](const auto& child) { return child.get() == this; });
    parent_ = nullptr;
  }
}

}  // namespace engine::di
