/*
 * Adds the metadata decorator to the analytics hub and initialises the store it returns, both in
 * the constructor.
 */
#include "app/boot/game_analytic_decorators_composer.h"

#include "analytics/game/game_analytics_registration.h"

namespace app {

GameAnalyticDecoratorsComposer::GameAnalyticDecoratorsComposer(Calmorren::Analytics::IAnalytics& analytics)
    : MetaDataAnalyticsSource(analytics::AddGameMetadataDecorator(analytics)) {
  MetaDataAnalyticsSource->Initialize();
}

}  // namespace app
