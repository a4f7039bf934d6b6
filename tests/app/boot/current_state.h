#pragma once

#include "app/api/app_state_with_screen_analytics_decorator.h"
#include "app/boot/project_lifetime_scope.h"
#include "flow/app_state_machine.h"

namespace app::testing {

// Whether the running game's state T is the current state of an active
// layer, bare or wrapped, with no transition in progress.
template <class T>
bool IsCurrent() {
  ProjectLifetimeScope* application = ProjectLifetimeScope::FindLoaded();
  if (application == nullptr) return false;
  auto& container = *application->Container();
  const auto machine = container.Resolve<flow::AppStateMachine>();
  if (machine->IsTransitionInProgress()) return false;
  const flow::AppState* wanted = container.Resolve<T>().get();
  for (const flow::AppStateLayer* layer : machine->ActiveLayers()) {
    const flow::AppState* state = layer->CurrentState();
    if (const auto* decorated = dynamic_cast<const AppStateWithScreenAnalyticsDecorator*>(state))
      state = &decorated->Inner();
    if (state == wanted) return true;
  }
  return false;
}

}  // namespace app::testing
