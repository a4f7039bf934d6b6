/*
 * Registers the developer tools with the container in one of two forms, picked at compile time by
 * GLIMO_DEVTOOLS. With it on, making DebugService first brings up the debug sheet and the console,
 * and making CommonDebugCommands resolves that same DebugService along with the game services
 * handed to the commands. With it off, a debug service that does nothing takes their place.
 * RegisterDevtools itself resolves nothing; the factories do so when the container runs them.
 */
#include "devtools/devtools_registration.h"

#include "engine/di/object_resolver.h"

#if GLIMO_DEVTOOLS
#include "devtools/common_debug_commands.h"
#include "devtools/debug_in_game_console_visibility.h"
#include "devtools/debug_service.h"
#include "devtools/debug_tools_context.h"
#include "engine/runtime/application.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "platform/debugconsole/debug_log_manager.h"
#else
#include "devtools/api/i_debug_service.h"
#endif

namespace devtools {
namespace {

using engine::di::IObjectResolver;
using engine::di::Lifetime;

#if GLIMO_DEVTOOLS

template <class T>
std::shared_ptr<T> Get(IObjectResolver& r) {
  return r.Resolve<T>();
}

// The sheet and the console the game ships with, made once per run.
void EnsureDebugOverlays() {
  // Each overlay is checked on its own, so one already present is kept while the other is made.
  const DebugOverlays found = DebugOverlays::Find();
  if (!found.sheet) platform::debugsheet::CreateDebugSheet();
  if (!found.console) {
    engine::GameObject* console = engine::GameObject::Create("IngameDebugConsole");
    engine::GameObject::DontDestroyOnLoad(console);
    console->AddComponent<platform::debugconsole::DebugLogManager>();
    console->AddComponent<DebugInGameConsoleVisibility>();
  }
}

// The values fill CheatServices by position, so their order has to follow its fields. The resolver
// is used only during this call; neither callback captures it.
CheatServices ResolveCheatServices(IObjectResolver& r) {
  // Resolved once and used twice: as a service and inside the callback, whose captured shared
  // pointer keeps it alive for as long as the callback exists.
  auto infiniteLives = Get<meta::IUserInfiniteLivesService>(r);
  return {Get<Calmorren::AppInfo::IAppInfoProvider>(r),
          Get<meta::IUserProgression>(r),
          Get<level::IChapterService>(r),
          Get<meta::IUserCoinsService>(r),
          Get<meta::IUserLivesService>(r),
          infiniteLives,
          [infiniteLives](int seconds) { infiniteLives->DebugForceInfiniteLivesStartTime(seconds); },
          Get<foundation::IUnityEventsService>(r),
          Get<Calmorren::Inventory::IInventory>(r),
          Get<device::IHapticService>(r),
          Get<foundation::IPlayerPrefs>(r),
          Get<ads::IAdManager>(r),
          engine::Application::PersistentDataPath(),
          [] { engine::PlayerLoop::Current().RequestQuit(); }};
}

#else

// A build for players: no menu, so the settings screens hide their debug
// button and the in-level debug buttons never show.
class NoDebugService final : public IDebugService {
 public:
  [[nodiscard]] bool IsInitialized() const override { return false; }
  void OpenDebugMenu() override {}
  [[nodiscard]] bool ShouldShowGameplayDebugButtons() const override { return false; }
};

#endif

}  // namespace

void RegisterDevtools(engine::di::IContainerBuilder& builder) {
#if GLIMO_DEVTOOLS
  builder
      .RegisterFactory<DebugService>(Lifetime::Singleton,
                                     [](IObjectResolver& r) {
                                       // Runs before the constructor, so both overlays exist by
                                       // the time DebugService is made.
                                       EnsureDebugOverlays();
                                       return std::make_shared<DebugService>(
                                           Get<Calmorren::RemoteConfig::IRemoteConfigProvider>(r),
                                           Get<Calmorren::AppInfo::IAppInfoProvider>(r),
                                           Get<foundation::IPlayerPrefs>(r));
                                     })
      .AsSelf()
      .As<IDebugService, engine::IDisposable>();
  builder
      .RegisterFactory<CommonDebugCommands>(Lifetime::Singleton,
                                            [](IObjectResolver& r) {
                                              // The commands get a plain reference and the shared
                                              // pointer here is temporary, so the singleton
                                              // lifetime of DebugService is what keeps the
                                              // reference valid.
                                              return std::make_shared<CommonDebugCommands>(*Get<DebugService>(r),
                                                                                           ResolveCheatServices(r));
                                            })
      .As<engine::di::IInitializable, engine::IDisposable>();
  builder.Register<DebugToolsContext, DebugService>(Lifetime::Singleton)
      .AsSelf()
      .As<engine::di::IInitializable, engine::IDisposable>();
#else
  builder.Register<NoDebugService>(Lifetime::Singleton).As<IDebugService>();
#endif
}

}  // namespace devtools
