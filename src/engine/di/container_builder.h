#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/di/dependency.h"
#include "engine/di/entry_points.h"
#include "engine/di/lifetime.h"
#include "engine/di/registration.h"
#include "engine/di/registration_builder.h"
#include "engine/di/type_name.h"

namespace engine::di {

class LifetimeScope;

namespace detail {

// A plain function rather than a lambda: every registration's factory then
// shares one std::function handler and one type name.
template <class T, class... Deps>
ErasedPtr ConstructErased(IObjectResolver& resolver) {
  return Construct<T, Deps...>(resolver);
}

}  // namespace detail

// Collects the registrations of one scope, in order, until the scope is
// built; from then on every registration is refused (std::logic_error).
//
//   builder.Register<Shop, IWallet, All<IOffer>>(Lifetime::Singleton).As<IShop>();
//   builder.RegisterFactory<IClock>(Lifetime::Singleton, [](IObjectResolver& r) { ... });
//   builder.RegisterInstance(config);
//   builder.RegisterEntryPoint<Controller, IShop>();
//
// When several registrations expose one type, Resolve gives the latest and
// ResolveAll gives all of them in registration order.
class ContainerBuilder {
 public:
  ContainerBuilder() = default;
  ContainerBuilder(const ContainerBuilder&) = delete;
  ContainerBuilder& operator=(const ContainerBuilder&) = delete;

  // T made as T(shared_ptr<Deps>...); a dependency All<I> passes every
  // registration of I.
  template <class T, class... Deps>
  RegistrationBuilder<T> Register(Lifetime lifetime) {
    static_assert(!std::is_abstract_v<T>, "register a concrete type, exposed as its interfaces");
    return Add<T>(lifetime, &detail::ConstructErased<T, Deps...>);
  }

  // T made by `factory`, given the resolver of the scope that makes it. The
  // factory may return a type derived from T; returning null is an error.
  template <class T>
  RegistrationBuilder<T> RegisterFactory(Lifetime lifetime,
                                         std::function<std::shared_ptr<T>(IObjectResolver&)> factory) {
    if (!factory) throw std::invalid_argument("engine::di: empty factory for " + TypeName<T>());
    return Add<T>(lifetime, [factory = std::move(factory)](IObjectResolver& resolver) -> detail::ErasedPtr {
      return factory(resolver);
    });
  }

  // A ready object, shared by every resolution. The scope did not make it,
  // so it does not dispose it.
  template <class T>
  RegistrationBuilder<T> RegisterInstance(std::shared_ptr<T> instance) {
    if (!instance) throw std::invalid_argument("engine::di: null instance for " + TypeName<T>());
    auto builder = Add<T>(Lifetime::Singleton, nullptr);
    registrations_.back()->instance = std::move(instance);
    return builder;
  }

  // A singleton made when the scope is built and exposed as every
  // entry-point interface it implements.
  template <class T, class... Deps>
  RegistrationBuilder<T> RegisterEntryPoint() {
    static_assert(kIsEntryPoint<T>, "an entry point implements at least one entry-point interface");
    auto builder = Register<T, Deps...>(Lifetime::Singleton);
    builder.AsImplementedInterfaces();
    return builder;
  }

  // Builds a root scope from the registrations and runs its entry points.
  // Per-frame entry points need a running PlayerLoop.
  std::shared_ptr<LifetimeScope> Build(std::string name);

  [[nodiscard]] bool built() const { return built_; }

  // When an entry point's asynchronous start fails (cancellation is not a
  // failure), `handler` is given the error and the scope built is disposed.
  // Without one the failure goes to the unobserved-exception handler.
  void DisposeScopeOnAsyncStartFailure(std::function<void(const std::exception&)> handler) {
    async_start_failure_ = std::move(handler);
  }

 private:
  friend class LifetimeScope;
  friend void detail::EnsureOpen(const ContainerBuilder&, const detail::Registration&);

  template <class T>
  RegistrationBuilder<T> Add(Lifetime lifetime, std::function<detail::ErasedPtr(IObjectResolver&)> create) {
    return RegistrationBuilder<T>(*this, AddErased(lifetime, std::move(create), &detail::DisposableOf<T>,
                                                   detail::Exposure{typeid(T), &detail::Upcast<T, T>}));
  }
  // The part of Add that does not depend on T: one copy for every registered type.
  detail::Registration& AddErased(Lifetime lifetime, std::function<detail::ErasedPtr(IObjectResolver&)> create,
                                  detail::DisposableCaster disposable, detail::Exposure self);

  // Hands the registrations to the scope being built and closes the builder.
  std::vector<std::unique_ptr<detail::Registration>> Seal();

  std::vector<std::unique_ptr<detail::Registration>> registrations_;
  std::function<void(const std::exception&)> async_start_failure_;
  bool built_ = false;
};

// The name the game's installers use for the builder.
using IContainerBuilder = ContainerBuilder;

}  // namespace engine::di
