#pragma once

#include <memory>

#include "puzzle/assembly/gameplay_pelmirand_installer.h"
#include "puzzle/presenter/gameplay_prefab_handles.h"

namespace puzzle {

// The bottles' presentation in the level scope: the colour map and the
// presenter dictionary (singletons), the bottle presenter (one per
// request) and the presenter service (an entry point). Needs from the
// scopes above: the view assets (GameplayPrefabHandles), the colour plate
// source, the haptic and audio services, the main screen presenter and
// the level progression.
class BottlePresentationInstaller final : public IGameplayPresentationInstaller {
 public:
  // `views`: the view assets the scope above holds (the shipped ones when null).
  explicit BottlePresentationInstaller(std::shared_ptr<const GameplayPrefabHandles> views = nullptr);

  void InstallPresentation(engine::di::ContainerBuilder& builder) override;
  // Bottles whose view id names no bottle view.
  [[nodiscard]] std::vector<std::string> FindRecordProblems(const Game::Configs::LevelConfig& level) const override;

 private:
  std::shared_ptr<const GameplayPrefabHandles> views_;
};

}  // namespace puzzle
