#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/di/container_builder.h"
#include "engine/di/entry_points.h"
#include "engine/di/installer.h"
#include "engine/di/object_resolver.h"
#include "engine/di/registration.h"
#include "engine/runtime/cancellation.h"
#include "engine/runtime/player_loop.h"

namespace engine::di {

// A built container: resolves its own registrations and, for what it lacks,
// its parent's. Made by ContainerBuilder::Build (a root) or CreateChild.
//
// Instances: a singleton lives in the scope that holds its registration and
// is made with that scope's resolver; scoped and transient services are made
// by (and with the resolver of) the scope asked for them.
//
// Disposal disposes the children first (newest first), then every
// IDisposable this scope made (transients too: it keeps them until then), in
// reverse order of creation; ready instances are left alone. A service that keeps the scope (as IObjectResolver or
// LifetimeScope) keeps it alive until it is disposed, so the owner of a scope
// must call Dispose(). The PlayerLoop must outlive scopes that tick.
class LifetimeScope final : public IObjectResolver, public std::enable_shared_from_this<LifetimeScope> {
  struct Key {
    explicit Key() = default;
  };

 public:
  using Configuration = std::function<void(ContainerBuilder&)>;

  LifetimeScope(Key, std::string name, LifetimeScope* parent,
                std::vector<std::unique_ptr<detail::Registration>> registrations);
  ~LifetimeScope() override;
  LifetimeScope(const LifetimeScope&) = delete;
  LifetimeScope& operator=(const LifetimeScope&) = delete;

  [[nodiscard]] const std::string& name() const { return name_; }
  // The enclosing scope; null for a root and once disposed.
  [[nodiscard]] LifetimeScope* parent() const { return parent_; }
  [[nodiscard]] bool disposed() const { return disposed_; }
  // The children it owns, oldest first.
  [[nodiscard]] const std::vector<std::shared_ptr<LifetimeScope>>& children() const { return children_; }

  // Builds a child owned by this scope and disposed with it; its entry
  // points have started when this returns. If configuring or starting
  // throws, what was made is disposed and the error propagates.
  std::shared_ptr<LifetimeScope> CreateChild(std::string name, const Configuration& configure = {});
  std::shared_ptr<LifetimeScope> CreateChild(std::string name, IInstaller& installer);

  // Cancels the async-start token, stops ticking, disposes the children and
  // what this scope made. Errors thrown by Dispose methods are logged and
  // the rest still go. Later calls do nothing.
  void Dispose();

 protected:
  std::shared_ptr<void> ResolveErased(const std::type_info& type, bool required) override;
  std::vector<std::shared_ptr<void>> ResolveAllErased(const std::type_info& type) override;

 private:
  friend class ContainerBuilder;

  static std::shared_ptr<LifetimeScope> Build(std::string name, LifetimeScope* parent, ContainerBuilder& builder);

  void EnsureAlive(const std::type_info& type) const;
  void StartEntryPoints();
  // Runs one asynchronous start; a failure goes to the scope's handler,
  // which disposes the scope, when it has one.
  static Task<> StartGuarded(std::weak_ptr<LifetimeScope> scope, std::shared_ptr<IAsyncStartable> starter,
                             CancellationToken token);
  // The object of `registration` (held by this scope) for a resolution
  // asked of `requester` (this scope or a descendant).
  detail::ErasedPtr InstanceOf(const detail::Registration& registration, LifetimeScope& requester);
  detail::ErasedPtr Create(const detail::Registration& registration);
  template <class EntryPoint>
  void RunEach(const std::vector<std::shared_ptr<EntryPoint>>& entry_points, void (EntryPoint::*call)());
  template <class EntryPoint>
  void TickEach(const std::vector<std::shared_ptr<EntryPoint>>& entry_points, void (EntryPoint::*call)());

  std::string name_;
  LifetimeScope* parent_;
  PlayerLoop* loop_;
  std::vector<std::unique_ptr<detail::Registration>> registrations_;
  std::unordered_map<std::type_index, std::vector<const detail::Registration*>> by_type_;
  std::unordered_map<const detail::Registration*, detail::ErasedPtr> instances_;
  std::vector<std::shared_ptr<IDisposable>> disposables_;
  std::vector<std::shared_ptr<LifetimeScope>> children_;
  std::vector<std::shared_ptr<ITickable>> tickables_;
  std::vector<std::shared_ptr<ILateTickable>> late_tickables_;
  std::vector<PlayerLoop::HandlerId> loop_handlers_;
  CancellationTokenSource async_start_;
  std::function<void(const std::exception&)> async_start_failure_;
  bool disposed_ = false;
};

}  // namespace engine::di
