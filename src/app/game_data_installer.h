#pragma once

namespace engine::di {
class ContainerBuilder;
}

namespace app {

// The data sources of the app's own records, each over its file in the
// persistent data folder with its default.
class GameDataInstaller {
 public:
  static void Install(engine::di::ContainerBuilder& builder);
};

}  // namespace app
