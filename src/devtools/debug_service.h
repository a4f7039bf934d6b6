#pragma once

#include <memory>

#include "backend/api/i_app_info_provider.h"
#include "backend/api/i_remote_config_provider.h"
#include "devtools/api/i_debug_service.h"
#include "engine/async/task.h"
#include "engine/di/disposable.h"
#include "engine/runtime/cancellation.h"
#include "engine/runtime/event.h"
#include "engine/runtime/object_ref.h"
#include "foundation/player_prefs_host.h"
#include "platform/debugsheet/debug_sheet.h"
#include "platform/framerategraph/graph_manager.h"

namespace engine {
class GameObject;
}

namespace devtools {

// The developer overlays of the run, each absent from a build without it.
struct DebugOverlays {
  engine::ObjectRef<platform::debugsheet::DebugSheet> sheet;
  engine::ObjectRef<engine::GameObject> console;  // carries DebugInGameConsoleVisibility
  engine::ObjectRef<platform::framerategraph::GraphManager> graph;

  // The ones in the scene now.
  static DebugOverlays Find();
};

// Owns the developer menu and decides at start whether the developer
// overlays stay: in Staging, or once an applied remote configuration turns
// the "debug" record on, the menu is built a frame later, the console shown
// and the frame-rate counter switched on; a configuration without it
// destroys the console and switches the counter off, and so does no
// configuration within kConfigWaitSeconds. Until the menu is built nothing
// here acts, so every developer tool asks IsInitialized first.
// Start-up runs on the frame loop and stops when the service is destroyed.
class DebugService final : public IDebugService, public engine::IDisposable {
 public:
  static constexpr const char* ShowGameplayDebugButtonsKey = "ShowGameplayDebugButtons";
  static constexpr double kConfigWaitSeconds = 3.0;

  DebugService(std::shared_ptr<Calmorren::RemoteConfig::IRemoteConfigProvider> remoteConfigProvider,
               std::shared_ptr<Calmorren::AppInfo::IAppInfoProvider> appInfoProvider,
               std::shared_ptr<foundation::IPlayerPrefs> playerPrefs, DebugOverlays overlays = DebugOverlays::Find());
  ~DebugService() override;
  DebugService(const DebugService&) = delete;
  DebugService& operator=(const DebugService&) = delete;

  engine::Event<> Initialized;
  engine::Event<> DebugMenuOpened;

  // The menu's first page, titled "Debug"; null before the menu is built
  // and once the sheet is gone.
  [[nodiscard]] platform::debugsheet::DefaultDebugPage* RootPage() const {
    return overlays_.sheet ? rootPage_ : nullptr;
  }
  [[nodiscard]] platform::debugsheet::DebugSheet* Sheet() const { return overlays_.sheet.get(); }
  // The run's frame-rate graph, null in a build without it.
  [[nodiscard]] platform::framerategraph::GraphManager* Graph() const { return overlays_.graph.get(); }

  [[nodiscard]] bool IsInitialized() const override { return isInitialized_; }
  // Opens a closed drawer, closes an open one; raises DebugMenuOpened.
  void OpenDebugMenu() override;
  [[nodiscard]] bool ShouldShowGameplayDebugButtons() const override;
  // Stores the choice at once, then raises GameplayDebugButtonToggled.
  void SetGameplayDebugButtonsVisibility(bool visible);
  // Leaves only the root page open, at once.
  void BackToRootPage();
  // Empties the root page.
  void Dispose() override;

 private:
  engine::Task<> InitializeAsync(engine::CancellationToken token);
  engine::Task<> OnConfigFetchedAsync(engine::CancellationToken token);
  engine::Task<> InitializeDebugAsync(engine::CancellationToken token);
  [[nodiscard]] bool IsDebugMode() const { return appInfoProvider_->IsDebugMode(); }
  void CreateDebugMenu();
  void DestroyDebugConsole();
  void SetConsoleShown(bool shown);
  void DisableFpsCounter();
  void EnableFpsCounter();

  std::shared_ptr<Calmorren::RemoteConfig::IRemoteConfigProvider> remoteConfigProvider_;
  std::shared_ptr<Calmorren::AppInfo::IAppInfoProvider> appInfoProvider_;
  std::shared_ptr<foundation::IPlayerPrefs> playerPrefs_;
  DebugOverlays overlays_;
  platform::debugsheet::DefaultDebugPage* rootPage_ = nullptr;
  bool isInitialized_ = false;
  // A fetch was handled; later ones are not.
  bool fetched_ = false;
  engine::Subscription configFetched_;
  engine::CancellationTokenSource lifetime_;
};

}  // namespace devtools
