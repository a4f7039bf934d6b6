#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "ads/api/i_ad_manager.h"
#include "devtools/base_debug_commands.h"
#include "devtools/debug_pages.h"

namespace devtools {

// What the cheats read and change.
struct CheatServices {
  std::shared_ptr<Calmorren::AppInfo::IAppInfoProvider> appInfo;
  std::shared_ptr<meta::IUserProgression> progression;
  std::shared_ptr<level::IChapterService> chapters;
  std::shared_ptr<meta::IUserCoinsService> coins;
  std::shared_ptr<meta::IUserLivesService> lives;
  std::shared_ptr<meta::IUserInfiniteLivesService> infiniteLives;
  ForceInfiniteLives forceInfiniteLives;
  std::shared_ptr<foundation::IUnityEventsService> events;
  std::shared_ptr<Calmorren::Inventory::IInventory> inventory;
  std::shared_ptr<device::IHapticService> haptics;
  std::shared_ptr<foundation::IPlayerPrefs> playerPrefs;
  // Whose debug screen "Show ads debug menu" opens.
  std::shared_ptr<ads::IAdManager> adManager;
  // What "Reset user and quit" deletes, and how it quits.
  std::filesystem::path dataFolder;
  std::function<void()> quit;
};

// The root page of the developer menu: the app's ids and version, links to
// the session, level, coins, lives, power-up and haptics pages and the
// frame-rate graph's own page, "Reset user
// and quit" (behind a confirmation page), the ads debug screen (which
// closes the sheet) and a test exception.
class CommonDebugCommands final : public BaseDebugCommands {
 public:
  CommonDebugCommands(DebugService& debugService, CheatServices services)
      : BaseDebugCommands(debugService), services_(std::move(services)) {}

 protected:
  void RegisterCommands() override;

 private:
  template <class Page, class... Args>
  void RegisterPage(const std::string& title, Args... args);

  CheatServices services_;
};

}  // namespace devtools
