/*
 * Starts and ticks the toolkit components of its object from the engine's Awake, Start and Update.
 * Awake looks the components up before it may call Initialize, which relies on them, and then
 * settles whether this updater ticks at all. Initialize hands over to a container on the same
 * object if there is one, and otherwise goes through the components itself.
 */
#include "ui/sembrolith/visual_object_updater.h"

#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "ui/sembrolith/container.h"
#include "ui/sembrolith/sembrolith_log.h"

namespace CalMorren::Sembrolith::UI::Components {

void VisualObjectUpdater::Awake() {
  visualObject = GetComponent<Sembrolith::VisualObject>();
  visualComponent = GetComponent<VisualComponent>();
  if (autoInitialize) {
    if (initializeOn == StartupPhase::OnCreation) Initialize();
  } else if (autoTick) {
    Logger::LogWarning("Disabled 'Auto Tick' on VisualObject <b>" + gameObject().name() +
                       "</b> as 'Auto Initialize' is disabled, but is required to tick the object.");
    autoTick = false;
  }
  if (autoTick) {
    const Container* nearest = GetComponentInParent<Container>();
    // Ticking stays on with no container, or when the nearest one is on this very object; one
    // further up does the ticking instead, and doing both would advance time twice.
    autoTick = nearest == nullptr || nearest == GetComponent<Container>();
  }
}

void VisualObjectUpdater::Start() {
  if (autoInitialize && initializeOn == StartupPhase::OnFirstFrame) Initialize();
}

void VisualObjectUpdater::Update() {
  if (!autoTick) return;
  const auto delta = static_cast<float>(engine::PlayerLoop::Current().time().delta_time());
  // The component's Tick already passes the time to its VisualObject, so the object is ticked
  // directly only when there is no component.
  if (visualComponent != nullptr)
    visualComponent->Tick(delta);
  else if (visualObject != nullptr)
    visualObject->Tick(delta);
}

void VisualObjectUpdater::Initialize() {
  if (auto* container = GetComponent<Container>()) {
    container->Initialize();
    return;
  }
  const auto initialisables = gameObject().GetComponents<IInitialisable>();
  if (initialisables.empty()) {
    if (visualObject != nullptr)
      visualObject->Initialize();
    else
      Logger::LogWarning("VisualObjectUpdater attempted to call Initialize() on " + gameObject().name() +
                             ", which has no Sembrolith components attached. VisualObjectUpdater can be safely "
                             "removed from this object.",
                         gameObject());
    return;
  }
  for (IInitialisable* component : initialisables) {
    // Finding a component initialised elsewhere also clears autoInitialize, so a Start still to
    // come does not initialise again.
    if (component->IsInitialized())
      autoInitialize = false;
    else
      component->Initialize();
  }
}

}  // namespace CalMorren::Sembrolith::UI::Components
