#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/boot/host.h"
#include "device/support/zendesk_fields_provider.h"
#include "foundation/lifecycle/host_composer.h"

namespace Calmorren::RemoteConfig {
class RemoteConfigRegistry;
}

namespace Calmorren::Game {

// Every record the game and its packages read from remote configuration:
// the registry the host's configuration provider is built over.
std::shared_ptr<const RemoteConfig::RemoteConfigRegistry> GameRegistry();

// The support desk's ticket fields, read from the app and device information.
Zendesk::ZendeskFieldSources SupportDeskFieldSources(std::shared_ptr<AppInfo::IAppInfoProvider> info,
                                                     std::shared_ptr<AppInfo::IDeviceInfoProvider> device);

// Creates the SDK host's 22 composers in their fixed order, each given the
// services the ones before it made, and the host over them.
class Builder final : public Host::Builder::IHostBuilder {
 public:
  // The list handed to the haptic composer.
  Builder& WithHapticFeedbackComposer(std::vector<std::string> validManufacturers);
  // The game server, configuration and analytics address; none plays offline.
  Builder& WithServer(std::optional<std::string> serverUrl);

  std::shared_ptr<app::Host> Build();

 private:
  template <class T>
  std::shared_ptr<T> Add(std::string name, std::shared_ptr<T> composer) {
    composers_.push_back({std::move(name), composer});
    return composer;
  }

  std::vector<app::HostComposerEntry> composers_;
  std::vector<std::string> hapticValidManufacturers_;
  std::optional<std::string> serverUrl_;
};

}  // namespace Calmorren::Game
