#pragma once

#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/async/task.h"
#include "level/api/i_level_progression.h"
#include "meta/api/audio_service.h"

namespace level::gameplay {

// What continuing a lost level means for one kind of lose condition.
class IReviveStrategy {
 public:
  virtual ~IReviveStrategy() = default;
  // The kind of lose end condition revived from.
  [[nodiscard]] virtual std::type_index LevelEndConditionType() const = 0;
  virtual engine::Task<> ApplyRevive() = 0;
};

class IReviveStrategyResolver {
 public:
  virtual ~IReviveStrategyResolver() = default;
  // Null when no strategy revives from `kind`.
  [[nodiscard]] virtual std::shared_ptr<IReviveStrategy> GetStrategyFor(std::type_index kind) const = 0;
};

// Revives from the debug force-lose: the switch goes off.
class ForceReviveStrategy final : public IReviveStrategy {
 public:
  ForceReviveStrategy(std::shared_ptr<ILevelProgression> levelProgression,
                      std::shared_ptr<meta::AudioService> audioService);
  [[nodiscard]] std::type_index LevelEndConditionType() const override { return type_; }
  engine::Task<> ApplyRevive() override;

 private:
  std::type_index type_;
  std::shared_ptr<ILevelProgression> levelProgression_;
  std::shared_ptr<meta::AudioService> audioService_;
};

// Two strategies for one kind are a configuration error.
class DuplicateReviveStrategyError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class ReviveStrategyResolver final : public IReviveStrategyResolver {
 public:
  // Throws DuplicateReviveStrategyError when two strategies share a kind.
  explicit ReviveStrategyResolver(const std::vector<std::shared_ptr<IReviveStrategy>>& strategies);
  explicit ReviveStrategyResolver(std::vector<std::shared_ptr<IReviveStrategy>>&& strategies)
      : ReviveStrategyResolver(strategies) {}
  [[nodiscard]] std::shared_ptr<IReviveStrategy> GetStrategyFor(std::type_index kind) const override;

 private:
  std::unordered_map<std::type_index, std::shared_ptr<IReviveStrategy>> strategyByEndCondition_;
};

}  // namespace level::gameplay
