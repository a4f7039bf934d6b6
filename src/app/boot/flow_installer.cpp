/*
 * Collects the registrations of the application's flow in a container builder. Install is the
 * entry point: it puts in three of the screen handles, the scene loader, the state machine and its
 * context, then the states, and ends with InstallUiPresenters, which takes the other three handles
 * for the lobby.
 */
#include "app/boot/flow_installer.h"

#include "app/boot/states_installer.h"
#include "app/states/unity_scene_loader.h"
#include "flow/app_state_machine.h"
#include "flow/flow_context.h"
#include "meta/lives/lives_inventory_registration.h"
#include "meta/lobby/lobby_registration.h"
#include "meta/settings/settings_registration.h"

namespace app {

using engine::di::Lifetime;

void FlowInstaller::Install(engine::di::IContainerBuilder& builder, const AppStartScreenHandles& appScreenHandles) {
  builder.RegisterInstance(appScreenHandles.IntroScreenHandle);
  builder.RegisterInstance(appScreenHandles.TransitionScreenHandle);
  builder.RegisterInstance(appScreenHandles.VersionUpdateScreenHandle);
  builder.Register<UnitySceneLoader>(Lifetime::Singleton).As<ISceneLoader>();
  builder.Register<flow::AppStateMachine>(Lifetime::Singleton);
  // Where the app-state composer leaves the machine's provider for views.
  builder.RegisterInstance(std::make_shared<flow::FlowContext>());
  StatesInstaller::Install(builder);
  InstallUiPresenters(builder, appScreenHandles);
}

void FlowInstaller::InstallUiPresenters(engine::di::IContainerBuilder& builder, const AppStartScreenHandles& screens) {
  // The lobby's three handles are dereferenced here, so they must not be null by the time this
  // runs. The chests go along as they stand, empty or not.
  meta::RegisterLobby(builder,
                      meta::LobbyScreens{*screens.MenuScreenHandle, *screens.BottomBarMenuScreenHandle,
                                         *screens.NotificationTipScreenHandle},
                      screens.builtInChests);
  meta::RegisterLivesInventory(builder);
  meta::RegisterSettingsScreens(builder);
}

}  // namespace app
