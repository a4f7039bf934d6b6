/*
 * Creates the lifecycle events component before the tick service, because the service subscribes
 * to its update event while being constructed.
 */
#include "foundation/lifecycle/app_lifecycle_composer.h"

namespace Calmorren::AppLifecycle {

AppLifecycleComposer::AppLifecycleComposer()
    : lifecycleEvents_(LifecycleEventsFactory::CreateAsComponentOnNewGameObject<AppLifecycle::LifecycleEvents>()),
      tickableService_(std::make_unique<Tickable::TickableService>(lifecycleEvents_)) {}

}  // namespace Calmorren::AppLifecycle
