#pragma once

#include <type_traits>
#include <typeindex>

#include "engine/di/entry_points.h"
#include "engine/di/registration.h"

namespace engine::di {

class ContainerBuilder;

namespace detail {
// Throws std::logic_error once the builder has built its scope.
void EnsureOpen(const ContainerBuilder& builder, const Registration& registration);
}  // namespace detail

// Says under which types a registration of T can be resolved. With no
// exposure at all, T is exposed as itself.
template <class T>
class RegistrationBuilder {
 public:
  RegistrationBuilder(ContainerBuilder& builder, detail::Registration& registration)
      : builder_(&builder), registration_(&registration) {}

  template <class... Interfaces>
  RegistrationBuilder& As() {
    (Expose<Interfaces>(), ...);
    return *this;
  }

  RegistrationBuilder& AsSelf() { return As<T>(); }

  // The given interfaces plus every entry-point interface T implements
  // (C++ cannot list a class's bases, so the others are named here).
  template <class... Interfaces>
  RegistrationBuilder& AsImplementedInterfaces() {
    As<Interfaces...>();
    ExposeIfImplemented<IInitializable>();
    ExposeIfImplemented<IPostInitializable>();
    ExposeIfImplemented<IStartable>();
    ExposeIfImplemented<IAsyncStartable>();
    ExposeIfImplemented<ITickable>();
    ExposeIfImplemented<ILateTickable>();
    return *this;
  }

 private:
  template <class I>
  void Expose() {
    static_assert(std::is_base_of_v<I, T>, "a registration can only be exposed as a base of its type");
    detail::EnsureOpen(*builder_, *registration_);
    registration_->Expose(typeid(I), &detail::Upcast<T, I>);
  }

  template <class I>
  void ExposeIfImplemented() {
    if constexpr (std::is_base_of_v<I, T>) Expose<I>();
  }

  ContainerBuilder* builder_;
  detail::Registration* registration_;
};

}  // namespace engine::di
