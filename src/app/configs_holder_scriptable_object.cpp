/*
 * Loads the game's configuration assets by name and gathers them in one struct, some as
 * overridable holders, some as plain sources and one as a bare record.
 */
#include "app/configs_holder_scriptable_object.h"

#include <string>

namespace app {
namespace {

template <class T>
Holder<T> Load(const char* holderName) {
  // For example, "CoinsConfigScriptableObject" is read from "Configs/CoinsConfigScriptableObject".
  return ScriptableObjectOverridableDataSource<T>::LoadAsset(std::string("Configs/") + holderName);
}

// Plain holders carry the same file shape; their switch is not read.
template <class T>
PlainHolder<T> LoadPlain(const char* holderName) {
  // Only the record is carried over into the new source; the holder it was loaded through is
  // dropped.
  return std::make_shared<Calmorren::Data::ScriptableObjectDataSource<T>>(Load<T>(holderName)->Record());
}

}  // namespace

ConfigsHolderScriptableObject ConfigsHolderScriptableObject::LoadBuiltIn() {
  // Values are matched to the struct's fields by position, so a field added there needs its entry
  // at the same place here.
  return {
      Load<analytics::LevelReachedAnalyticsConfig>("LevelReachedAnalyticsConfig")->Record(),
      Load<app::SettingsConfig>("SettingsConfigScriptableObject"),
      Load<app::TutorialConfig>("TutorialConfigScriptableObject"),
      Load<GameEndFlow>("GameEndFlowConfigScriptableObject"),
      Load<Mechanics>("MechanicsConfigScriptableObject"),
      LoadPlain<PortraitSprites>("PortraitSpritesScriptableObject"),
      LoadPlain<MenuSequencesConfig>("MenuSequencesConfigScriptableObject"),
      Load<LivesConfig>("LivesConfigScriptableObject"),
      Load<app::CoinsForWinsConfig>("CoinsForWinsConfigScriptableObject"),
      Load<LevelChestsConfig>("LevelChestsConfigScriptableObject"),
      Load<PowerUpsConfig>("PowerUpsConfigScriptableObject"),
      Load<CoinsConfig>("CoinsConfigScriptableObject"),
  };
}

}  // namespace app
