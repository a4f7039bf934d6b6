/*
 * Runs a chain of checks from the active scene through the application container to the state
 * machine and the menu presenter. Each early return also guards the next step, which uses what the
 * previous one found, so the order matters.
 */
#include "app/boot/lobby_at_rest.h"

#include "app/api/app_state_with_screen_analytics_decorator.h"
#include "app/api/i_scene_loader.h"
#include "app/boot/project_lifetime_scope.h"
#include "app/states/menu_state.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/scene_manager.h"
#include "flow/app_state_machine.h"
#include "meta/api/i_menu_screen_presenter.h"

namespace app {

bool LobbyAtRest() {
  const auto* scenes = engine::PlayerLoop::Current().TryService<engine::SceneManager>();
  if (scenes == nullptr || scenes->GetActiveScene().name() != kMetaSceneName) return false;
  ProjectLifetimeScope* application = ProjectLifetimeScope::FindLoaded();
  if (application == nullptr || !application->Container()) return false;
  const auto machine = application->Container()->Resolve<flow::AppStateMachine>();
  if (machine->IsTransitionInProgress()) return false;
  // Counted and read without copying the layers: asked every frame.
  const flow::AppStateLayer* layer = machine->ActiveLayerCount() == 1 ? machine->CurrentLayer() : nullptr;
  if (layer == nullptr) return false;
  const flow::AppState* state = layer->CurrentState();
  // The state may be wrapped for analytics. The comparison below is by pointer with the
  // container's MenuState, so the wrapper has to come off first; a null state passes through the
  // cast as null.
  if (const auto* decorated = dynamic_cast<const AppStateWithScreenAnalyticsDecorator*>(state))
    state = &decorated->Inner();
  return state != nullptr && state == application->Container()->Resolve<MenuState>().get() &&
         !application->Container()->Resolve<meta::IMenuScreenPresenter>()->SequencesPlaying();
}

}  // namespace app
