#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/boot/host.h"
#include "engine/di/container_builder.h"

namespace app {

// Builds the SDK host, registers the host and its services in the
// application's container and initialises every composer.
struct HostInstaller {
  // `serverUrl`: the game server, configuration and analytics address; none
  // plays offline.
  static std::shared_ptr<Host> Install(engine::di::IContainerBuilder& containerBuilder,
                                       std::optional<std::string> serverUrl = std::nullopt);
  static void RegisterHostServices(engine::di::IContainerBuilder& containerBuilder, const std::shared_ptr<Host>& host);
};

}  // namespace app
