/*
 * Fills a container builder with the foundation's singletons and names the interfaces they are
 * resolved by. Nothing is constructed in this function itself; it only records types, their
 * constructor dependencies and one factory.
 */
#include "foundation/foundation_registration.h"

#include "foundation/game_clock_service.h"
#include "foundation/game_utilities.h"
#include "foundation/player_prefs_host.h"
#include "foundation/unity_events_service.h"

namespace foundation {

using engine::di::Lifetime;

void RegisterFoundation(engine::di::ContainerBuilder& builder, Calmorren::Network::NetworkStateSettings network) {
  builder.Register<RestartService>(Lifetime::Singleton);
  builder.Register<PlayerPrefsHost, IUnityEventsService>(Lifetime::Singleton).As<IPlayerPrefs, engine::IDisposable>();
  builder
      .RegisterFactory<Calmorren::Network::UnityNetworkStateProvider>(
          Lifetime::Singleton,
          [network](engine::di::IObjectResolver&) {
            // The lambda holds its own copy of `network`, because it can run after
            // RegisterFoundation has returned and the parameter is gone.
            return std::make_shared<Calmorren::Network::UnityNetworkStateProvider>(network);
          })
      .As<engine::di::IInitializable, engine::IDisposable, Calmorren::Network::INetworkStateProvider>();
  builder.Register<UnityEventsService>(Lifetime::Singleton)
      .As<engine::di::IInitializable, engine::IDisposable, IUnityEventsService>();
  builder.Register<GameClockService>(Lifetime::Singleton);
  // The Ref names the IUnityEventsService& the constructor takes; its clock parameter is not
  // listed and keeps its default, the system UTC clock.
  builder.Register<GameLengthService, engine::di::Ref<IUnityEventsService>>(Lifetime::Singleton);
}

}  // namespace foundation
