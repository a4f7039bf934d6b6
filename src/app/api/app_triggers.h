/*
 * Gives each application trigger its own class, with a fixed text id passed to the common base. A
 * trigger has no data or behaviour of its own here, so the type and the id are what set one apart
 * from another.
 */
#pragma once

#include "app/api/glimo_shop_trigger.h"
#include "app/api/win_trigger.h"
#include "flow/api/app_state_trigger.h"

// The application's triggers; one instance of each per scope that
// registers it, shared by every transition and state that uses it.
namespace Calmorren::Game {

class ForwardTrigger final : public flow::AppStateTrigger {
 public:
  ForwardTrigger() : AppStateTrigger("forward") {}
};

}  // namespace Calmorren::Game

namespace app {

// Each use defines a complete class, closing semicolon included, so the lines below need none. The
// macro is undefined after the list and does not leak into files that include this header.
#define GLIMO_APP_TRIGGER(Name, Id)                 \
  class Name final : public flow::AppStateTrigger { \
   public:                                          \
    Name() : AppStateTrigger(Id) {}                 \
  };

// Ids are written out by hand, not derived from the class name: SettingsGameplayTrigger has the id
// "gameplay-settings". Keep them distinct when adding one.
GLIMO_APP_TRIGGER(TutorialTrigger, "tutorial")
GLIMO_APP_TRIGGER(VersionUpdateTrigger, "version-update")
GLIMO_APP_TRIGGER(SettingsTrigger, "settings")
GLIMO_APP_TRIGGER(BackTrigger, "back")
GLIMO_APP_TRIGGER(HowToPlayTrigger, "how-to-play")
GLIMO_APP_TRIGGER(ReturnToMenuAttemptedTrigger, "return-to-menu-attempted")
GLIMO_APP_TRIGGER(ReturnToMenuConfirmedTrigger, "return-to-menu-confirmed")
GLIMO_APP_TRIGGER(ReloadGameSceneTrigger, "reload-game-scene")
GLIMO_APP_TRIGGER(ProfileSettingsTrigger, "profile-settings")
GLIMO_APP_TRIGGER(LivesInventoryTrigger, "lives-inventory")
GLIMO_APP_TRIGGER(LoseOfferPurchaseTrigger, "lose-offer-purchase")
GLIMO_APP_TRIGGER(LoseOfferCompletedTrigger, "lose-offer-completed")
GLIMO_APP_TRIGGER(LoseRevivableTrigger, "lose-revivable")
GLIMO_APP_TRIGGER(LoseTrigger, "lose")
GLIMO_APP_TRIGGER(ReviveTrigger, "revive")
GLIMO_APP_TRIGGER(SettingsGameplayTrigger, "gameplay-settings")

#undef GLIMO_APP_TRIGGER

}  // namespace app
