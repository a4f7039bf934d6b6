#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/json_codec.h"
#include "foundation/validation_result.h"

namespace meta {

// A configured reward grants at most this many of its item: more than any
// bundle holds, and far enough below the int range that sums of rewards and
// balances cannot overflow.
inline constexpr int kMaxRewardQuantity = 1'000'000;

// One configured reward; a chest carries its rewards in `content`.
struct GlimoRewardConfig {
  int id = 0;
  std::string rewardType;
  std::map<std::string, Calmorren::Serialization::Json> attributes;
  std::string type;
  int quantity = 0;
  int amount = 0;
  std::vector<GlimoRewardConfig> content;
  bool operator==(const GlimoRewardConfig&) const = default;
  void Validate(Calmorren::Validation::ValidationResult& result) const {
    Calmorren::Validation::ValidateInRange(result, "quantity", quantity, 0, kMaxRewardQuantity);
    Calmorren::Validation::ValidateInRange(result, "amount", amount, 0, kMaxRewardQuantity);
    Calmorren::Validation::ValidateEach(result, "content", content);
  }
  GLIMO_JSON_RECORD(GlimoRewardConfig, GLIMO_JSON_VERBATIM(id), GLIMO_JSON_NAMED(rewardType, "reward_type"),
                    GLIMO_JSON_VERBATIM(attributes), GLIMO_JSON_VERBATIM(type), GLIMO_JSON_VERBATIM(quantity),
                    GLIMO_JSON_VERBATIM(amount), GLIMO_JSON_VERBATIM(content))
};

}  // namespace meta
