#pragma once

namespace engine::di {

class ContainerBuilder;

// Registers a group of services; used to configure a child scope
// (LifetimeScope::CreateChild) or to split a large configuration.
class IInstaller {
 public:
  virtual ~IInstaller() = default;
  virtual void Install(ContainerBuilder& builder) = 0;
};

}  // namespace engine::di
