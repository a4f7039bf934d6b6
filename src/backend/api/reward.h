#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json_codec.h"

namespace Calmorren::Rewards::Data {

struct AttributesData {
  std::optional<std::int32_t> ResultsNumber;
  GLIMO_JSON_RECORD(AttributesData, GLIMO_JSON_NAMED(ResultsNumber, "results_number"))
};

// How a reward is to be applied.
struct RewardOperation {
  std::optional<std::string> Type;
  std::optional<AttributesData> Attributes;
  GLIMO_JSON_RECORD(RewardOperation, GLIMO_JSON_NAMED(Type, "type"), GLIMO_JSON_NAMED(Attributes, "attributes"))
};

// A reward as the game server sends it (inside an update request). The
// client passes it on unread; members without a value are left out when
// written.
struct Reward {
  std::optional<std::int32_t> Name;  // the reward id, "id"
  std::optional<std::string> RewardType;
  std::optional<std::string> InternalId;
  std::optional<std::int64_t> Quantity;
  std::optional<std::int64_t> PrediscountAmount;
  std::optional<std::vector<Reward>> Rewards;  // nested rewards of a bundle or chest, "content"
  std::optional<RewardOperation> Operation;
  std::optional<std::map<std::string, Serialization::Json>> Attributes;

  GLIMO_JSON_RECORD(Reward, GLIMO_JSON_NAMED(Name, "id"), GLIMO_JSON_NAMED(RewardType, "reward_type"),
                    GLIMO_JSON_NAMED(InternalId, "internal_id"), GLIMO_JSON_NAMED(Quantity, "quantity"),
                    GLIMO_JSON_NAMED(PrediscountAmount, "pre_discount_amount"), GLIMO_JSON_NAMED(Rewards, "content"),
                    GLIMO_JSON_NAMED(Operation, "operation"), GLIMO_JSON_NAMED(Attributes, "attributes"))
};

}  // namespace Calmorren::Rewards::Data
