/*
 * Gathers type-erased registrations and gives them up once: Build passes this builder to
 * LifetimeScope::Build, which takes the list through Seal, and after that both registering and
 * building again throw.
 */
#include "engine/di/container_builder.h"

#include "engine/di/lifetime_scope.h"

namespace engine::di {

void detail::EnsureOpen(const ContainerBuilder& builder, const Registration& registration) {
  if (builder.built_)
    throw std::logic_error("engine::di: cannot register " + registration.type_name() +
                           ": this builder has already built its scope");
}

std::shared_ptr<LifetimeScope> ContainerBuilder::Build(std::string name) {
  return LifetimeScope::Build(std::move(name), nullptr, *this);
}

detail::Registration& ContainerBuilder::AddErased(Lifetime lifetime,
                                                  std::function<detail::ErasedPtr(IObjectResolver&)> create,
                                                  detail::DisposableCaster disposable, detail::Exposure self) {
  auto registration = std::make_unique<detail::Registration>(
      detail::Registration{lifetime, std::move(create), nullptr, disposable, self, {}});
  // Checked before the push, so a refused registration leaves the list unchanged.
  detail::EnsureOpen(*this, *registration);
  registrations_.push_back(std::move(registration));
  // The reference outlives growth of the vector, because each registration is its own heap object.
  return *registrations_.back();
}

std::vector<std::unique_ptr<detail::Registration>> ContainerBuilder::Seal() {
  if (built_) throw std::logic_error("engine::di: this builder has already built its scope");
  built_ = true;
  // Moving the vector keeps those addresses, which the scope uses as map keys.
  return std::move(registrations_);
}

}  // namespace engine::di
