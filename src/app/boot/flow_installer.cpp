#include "app/boot/flow_installer.h"

#include "app/boot/interim_lobby_screen.h"
#include "app/boot/interim_meta_services.h"
#include "app/boot/states_installer.h"
#include "app/states/unity_scene_loader.h"
#include "flow/app_state_machine.h"
#include "flow/flow_context.h"

namespace app {

using engine::di::Lifetime;

void FlowInstaller::Install(engine::di::IContainerBuilder& builder,
                            std::shared_ptr<AppScreenHandles> appScreenHandles) {
  builder.RegisterInstance(std::move(appScreenHandles));
  builder.Register<UnitySceneLoader>(Lifetime::Singleton).As<ISceneLoader>();
  builder.Register<flow::AppStateMachine>(Lifetime::Singleton);
  // Where the app-state composer leaves the machine's provider for views.
  builder.RegisterInstance(std::make_shared<flow::FlowContext>());
  StatesInstaller::Install(builder);
  InstallUiPresenters(builder);
}

// Waiting for the lobby's presenters; the interim ones stand in.
void FlowInstaller::InstallUiPresenters(engine::di::IContainerBuilder& builder) {
  builder
      .Register<interim::LobbyScreenPresenter, meta::IUserProgression, meta::IUserCoinsService, GameCamera>(
          Lifetime::Scoped)
      .As<interim::LobbyScreenPresenter, meta::IMenuScreenPresenter>();
  builder.Register<interim::ClosingLivesInventoryScreen>(Lifetime::Scoped).As<meta::ILivesInventoryScreenPresenter>();
  builder.Register<interim::NoBottomBar>(Lifetime::Scoped).As<meta::IBottomBarMenuPresenter>();
  builder.Register<interim::ClosingProfileScreen>(Lifetime::Scoped).As<IProfileSettingsScreenPresenter>();
  builder.Register<interim::ClosingSettingsScreen>(Lifetime::Scoped).As<ISettingsMetaScreenPresenter>();
}

}  // namespace app
