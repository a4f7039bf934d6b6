#include "engine/di/container_builder.h"

#include "engine/di/lifetime_scope.h"

namespace engine::di {

void detail::EnsureOpen(const ContainerBuilder& builder, const Registration& registration) {
  if (builder.built_)
    throw std::logic_error("engine::di: cannot register " + registration.type_name +
                           ": this builder has already built its scope");
}

std::shared_ptr<LifetimeScope> ContainerBuilder::Build(std::string name) {
  return LifetimeScope::Build(std::move(name), nullptr, *this);
}

std::vector<std::unique_ptr<detail::Registration>> ContainerBuilder::Seal() {
  if (built_) throw std::logic_error("engine::di: this builder has already built its scope");
  built_ = true;
  return std::move(registrations_);
}

}  // namespace engine::di
