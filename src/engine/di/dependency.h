#pragma once

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/di/object_resolver.h"

namespace engine::di {

// A constructor dependency on every registration of I, passed as
// std::vector<std::shared_ptr<I>> in registration order:
// builder.Register<Resolver, All<IStrategy>>(Lifetime::Singleton).
template <class I>
struct All {};

// A constructor dependency on the service exposed as T, passed as T&. The
// object made keeps the service's shared_ptr for as long as it lives, so what
// it borrows cannot die under it, whatever the service's lifetime:
// builder.Register<Presenter, Ref<IClock>, All<IStrategy>>(Lifetime::Scoped).
template <class T>
struct Ref {};

namespace detail {

template <class D>
struct Dependency {
  static std::shared_ptr<D> Resolve(IObjectResolver& resolver) { return resolver.Resolve<D>(); }
  static std::shared_ptr<D> Pass(std::shared_ptr<D>& held) { return std::move(held); }
};

template <class I>
struct Dependency<All<I>> {
  static std::vector<std::shared_ptr<I>> Resolve(IObjectResolver& resolver) { return resolver.ResolveAll<I>(); }
  static std::vector<std::shared_ptr<I>> Pass(std::vector<std::shared_ptr<I>>& held) { return std::move(held); }
};

template <class T>
struct Dependency<Ref<T>> {
  static std::shared_ptr<T> Resolve(IObjectResolver& resolver) { return resolver.Resolve<T>(); }
  static T& Pass(const std::shared_ptr<T>& held) { return *held; }
};

template <class D>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

template <class... Deps>
using Resolved = std::tuple<decltype(Dependency<Deps>::Resolve(std::declval<IObjectResolver&>()))...>;

template <class... Deps>
Resolved<Deps...> ResolveInOrder(IObjectResolver& resolver) {
  // A braced list is evaluated left to right, unlike function arguments.
  return Resolved<Deps...>{Dependency<Deps>::Resolve(resolver)...};
}

// An object with the services it borrows. Members go in reverse order, so
// the object goes before what it holds references to.
template <class T, class... Deps>
struct Borrowing {
  template <class Make>
  Borrowing(Resolved<Deps...> resolved, Make& make)
      : held(std::move(resolved)),
        object(std::apply([&make](auto&... dep) -> T { return make(Dependency<Deps>::Pass(dep)...); }, held)) {}

  Resolved<Deps...> held;
  T object;
};

}  // namespace detail

// T made by `make` from Deps resolved in order and passed as Register passes
// them (shared_ptr<D>, T& for Ref<T>, a vector for All<I>), for factories
// that build more than a constructor call. The services passed by reference
// live as long as the object made. The object is reached through an aliasing
// shared_ptr, so T may not rely on enable_shared_from_this.
template <class T, class... Deps, class Make>
std::shared_ptr<T> MakeBorrowing(IObjectResolver& resolver, Make make) {
  static_assert(!std::is_convertible_v<T*, std::enable_shared_from_this<T>*>,
                "an object made with what it borrows is not owned by its own control block");
  auto made = std::make_shared<detail::Borrowing<T, Deps...>>(detail::ResolveInOrder<Deps...>(resolver), make);
  return std::shared_ptr<T>(made, &made->object);
}

namespace detail {

// T(dependencies...), the dependencies resolved in parameter order.
template <class T, class... Deps>
std::shared_ptr<T> Construct(IObjectResolver& resolver) {
  if constexpr ((kIsRef<Deps> || ...)) {
    return MakeBorrowing<T, Deps...>(resolver, [](auto&&... dep) { return T(std::forward<decltype(dep)>(dep)...); });
  } else {
    return std::apply([](auto&&... dep) { return std::make_shared<T>(std::move(dep)...); },
                      ResolveInOrder<Deps...>(resolver));
  }
}

}  // namespace detail
}  // namespace engine::di
