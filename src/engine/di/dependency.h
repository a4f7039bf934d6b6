#pragma once

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/di/object_resolver.h"

namespace engine::di {

// A constructor dependency on every registration of I, passed as
// std::vector<std::shared_ptr<I>> in registration order:
// builder.Register<Resolver, All<IStrategy>>(Lifetime::Singleton).
template <class I>
struct All {};

namespace detail {

template <class D>
struct Dependency {
  static std::shared_ptr<D> Resolve(IObjectResolver& resolver) { return resolver.Resolve<D>(); }
};

template <class I>
struct Dependency<All<I>> {
  static std::vector<std::shared_ptr<I>> Resolve(IObjectResolver& resolver) { return resolver.ResolveAll<I>(); }
};

// T(shared_ptr<Deps>...), the dependencies resolved in parameter order.
template <class T, class... Deps>
std::shared_ptr<T> Construct(IObjectResolver& resolver) {
  // A braced list is evaluated left to right, unlike function arguments.
  std::tuple<decltype(Dependency<Deps>::Resolve(resolver))...> args{Dependency<Deps>::Resolve(resolver)...};
  return std::apply([](auto&&... arg) { return std::make_shared<T>(std::move(arg)...); }, std::move(args));
}

}  // namespace detail
}  // namespace engine::di
