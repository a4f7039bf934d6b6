/*
 * Hands out revive strategies by the type of the lose condition, and holds the one for the forced
 * loss. The resolver indexes its strategies once, at construction, and afterwards only looks them
 * up.
 */
#include "level/flow/revive_strategies.h"

#include "level/level_end_conditions.h"

namespace level::gameplay {

ForceReviveStrategy::ForceReviveStrategy(std::shared_ptr<ILevelProgression> levelProgression,
                                         std::shared_ptr<meta::AudioService> audioService)
    : type_(typeid(ForceLevelEndCondition)),
      levelProgression_(std::move(levelProgression)),
      audioService_(std::move(audioService)) {}

engine::Task<> ForceReviveStrategy::ApplyRevive() {
  levelProgression_->SetForceLose(false);
  audioService_->PlayPlayOnForce();
  return engine::Task<>::CompletedTask();
}

ReviveStrategyResolver::ReviveStrategyResolver(const std::vector<std::shared_ptr<IReviveStrategy>>& strategies) {
  for (const auto& strategy : strategies)
    if (!strategyByEndCondition_.emplace(strategy->LevelEndConditionType(), strategy).second)
      throw DuplicateReviveStrategyError("Two revive strategies for the lose condition " +
                                         std::string(strategy->LevelEndConditionType().name()));
}

std::shared_ptr<IReviveStrategy> ReviveStrategyResolver::GetStrategyFor(std::type_index kind) const {
  const auto found = strategyByEndCondition_.find(kind);
  return found == strategyByEndCondition_.end() ? nullptr : found->second;
}

}  // namespace level::gameplay
