#pragma once

#include <memory>
#include <vector>

#include "liveops/core/installer.h"

namespace Calmorren::LiveOps {

// Registers a CreativeInstantiatePrefabFactory as
// ICreativeInstantiatePrefabFactory unless the facade was given one.
class CreativeInstantiatePrefabFactoryInstaller final : public IInstaller {
 public:
  void Install(ServiceLocator& serviceLocator) override;
};

// Registers ICreativeModelProcessor: pictures cached in kPicturesCacheDirectory
// under the persistent data folder.
class PictureCreativeModelProcessorInstaller final : public IInstaller {
 public:
  static constexpr const char* kPicturesCacheDirectory = "/LiveOps/Pictures";
  void Install(ServiceLocator& serviceLocator) override;
};

// Registers ILayoutInteractivityFabric (over the triggers facade and the
// app-link invoker), ICreativeModule over the file downloader, the picture
// processor, the popup factory and the campaign distributor list (its container joins the
// files in use; the creatives it takes are cached until shown), and the
// UndisplayedCreativesTracker over that cache, for its host to start once
// init has been invoked.
class CreativeModuleInstaller final : public IInstaller {
 public:
  void Install(ServiceLocator& serviceLocator) override;
};

// The popup factory, the file chain, the pictures and the creatives, in
// the order they build on each other.
std::vector<std::shared_ptr<IInstaller>> CreativeDeliveryInstallers();

}  // namespace Calmorren::LiveOps
