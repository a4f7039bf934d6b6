#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/json_codec.h"

namespace meta {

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
  GLIMO_JSON_RECORD(GlimoRewardConfig, GLIMO_JSON_VERBATIM(id), GLIMO_JSON_NAMED(rewardType, "reward_type"),
                    GLIMO_JSON_VERBATIM(attributes), GLIMO_JSON_VERBATIM(type), GLIMO_JSON_VERBATIM(quantity),
                    GLIMO_JSON_VERBATIM(amount), GLIMO_JSON_VERBATIM(content))
};

}  // namespace meta
