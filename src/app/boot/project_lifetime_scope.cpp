/*
 * Builds the application's dependency container and ties its life to a scene object. Awake keeps
 * the object across scene loads, lets Configure fill a builder and then builds the container from
 * it; OnDestroy disposes of it again. Code outside the container reaches it through FindLoaded,
 * which searches the world for a live object carrying this component.
 */
#include "app/boot/project_lifetime_scope.h"

#include "analytics/game/game_analytics_registration.h"
#include "app/boot/application_registration.h"
#include "app/boot/flow_installer.h"
#include "app/boot/host_installer.h"
#include "app/game_data_installer.h"
#include "device/audio/audio_registration.h"
#include "device/haptics/haptics_registration.h"
#include "devtools/devtools_registration.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "foundation/foundation_registration.h"
#include "foundation/pools/pools_registration.h"
#include "level/level_registration.h"
#include "meta/chapters/chapters_installer.h"
#include "meta/economy/economy_registration.h"
#include "meta/rewards/progression_and_rewards_registration.h"
#include "puzzle/presenter/gameplay_prefab_handles.h"

namespace app {
namespace {

// The probe asks the game server; with none the game is offline.
Calmorren::Network::NetworkStateSettings NetworkSettings(const std::optional<std::string>& serverUrl) {
  Calmorren::Network::NetworkStateSettings settings;
  // The path is joined to the address as it stands, so the address is expected without a closing
  // slash. Without a server the probe URL stays empty.
  settings.probeUrl = serverUrl ? *serverUrl + "/ping" : std::string();
  return settings;
}

}  // namespace

ProjectLifetimeScope* ProjectLifetimeScope::FindLoaded() {
  // Null when no live object carries the scope, so callers must check before asking for the
  // container.
  engine::GameObject* found = engine::PlayerLoop::Current().Service<engine::World>().FindObject(
      [](engine::GameObject& object) { return object.IsAlive() && object.GetComponent<ProjectLifetimeScope>(); });
  return found != nullptr ? found->GetComponent<ProjectLifetimeScope>() : nullptr;
}

void ProjectLifetimeScope::Awake() {
  engine::GameObject::DontDestroyOnLoad(&gameObject());
  engine::di::ContainerBuilder builder;
  // Every registration has to be in the builder before Build, as the container is made from what
  // it holds at that point.
  Configure(builder);
  container_ = builder.Build("ProjectLifetimeScope");
}

void ProjectLifetimeScope::OnDestroy() {
  // Disposed of explicitly because the pointer is shared: another owner could keep the scope alive
  // after the reset below. The check covers a scope destroyed before it was built.
  if (container_) container_->Dispose();
  container_.reset();
}

void ProjectLifetimeScope::Configure(engine::di::IContainerBuilder& builder) {
  // Kept as a member so that SdkHost() can hand it out; it is null until Configure has run.
  host_ = HostInstaller::Install(builder, fields_.serverUrl);
  FlowInstaller::Install(builder, fields_.appScreenHandles);
  GameDataInstaller::Install(builder);
  RegisterApplication(builder, {fields_.gameCamera, fields_.gameCameraRaycaster, fields_.configsHolder});
  // A level is offered for play only when the puzzle can build it.
  level::RegisterLevel(builder, puzzle::ShippedLevelValidator());
  // The game plays the downloaded level packs, the built-in levels where none holds a level.
  meta::chapters::ChaptersInstaller::Install(builder, level::BuiltInChapters);
  meta::RegisterProgressionAndRewards(builder);
  meta::RegisterEconomy(builder);
  foundation::RegisterGameObjectPools(builder);
  foundation::RegisterFoundation(builder, NetworkSettings(fields_.serverUrl));
  device::audio::RegisterAudio(builder);
  device::RegisterHaptics(builder);
  devtools::RegisterDevtools(builder);
  // A configuration without this entry falls back to a default-constructed one.
  analytics::RegisterGameAnalytics(
      builder, fields_.configsHolder.LevelReachedAnalyticsConfig.value_or(analytics::LevelReachedAnalyticsConfig{}));
}

}  // namespace app
