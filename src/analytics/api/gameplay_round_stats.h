/*
 * Models one level attempt as two nested records, one describing the round and one holding its
 * progress. Each record declares its own JSON fields, and the outer one nests both. Equality
 * compares every member down through the nested records.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json_codec.h"

namespace analytics {

// Goal type name to target (or progress), by name: the events carry such
// maps sorted by name.
using GoalMap = std::map<std::string, std::optional<std::int32_t>>;

// Progress is a plain number starting at 0, so unlike a GoalMap value it cannot be absent.
struct GoalProgressData {
  std::string TypeName;
  std::int32_t Progress = 0;

  bool operator==(const GoalProgressData&) const = default;
  GLIMO_JSON_RECORD(GoalProgressData, GLIMO_JSON_VERBATIM(TypeName), GLIMO_JSON_VERBATIM(Progress))
};

// One attempt at a level, kept in "App/GameplayStats.json" while it runs.
struct GameplayRoundStats {
  struct MetaData {
    std::int32_t RoundOrdinal = 0;
    std::string RoundId;
    std::int32_t LevelOrdinal = 0;
    std::string LevelId;
    std::int32_t LevelBankId = 0;
    std::int32_t LivesAtGameStart = 0;
    // A goal with an absent number differs from a goal of 0 and from a goal that is not in the
    // map.
    GoalMap InitialGoals;
    // Held as text, not as the enum of the same name.
    std::string GameType;
    std::string GameSubType;

    bool operator==(const MetaData&) const = default;
    GLIMO_JSON_RECORD(MetaData, GLIMO_JSON_VERBATIM(RoundOrdinal), GLIMO_JSON_VERBATIM(RoundId),
                      GLIMO_JSON_VERBATIM(LevelOrdinal), GLIMO_JSON_VERBATIM(LevelId), GLIMO_JSON_VERBATIM(LevelBankId),
                      GLIMO_JSON_VERBATIM(LivesAtGameStart), GLIMO_JSON_VERBATIM(InitialGoals),
                      GLIMO_JSON_VERBATIM(GameType), GLIMO_JSON_VERBATIM(GameSubType))
  };

  struct RoundProgressData {
    float GameLength = 0;
    std::int32_t NumberOfMoves = 0;
    std::int32_t PowerUpsUsedCount = 0;
    // A list keeps its order and allows repeated type names, so the same goals in another order
    // compare as unequal.
    std::vector<GoalProgressData> Goals;

    // GameLength is compared exactly, with no tolerance for rounding.
    bool operator==(const RoundProgressData&) const = default;
    GLIMO_JSON_RECORD(RoundProgressData, GLIMO_JSON_VERBATIM(GameLength), GLIMO_JSON_VERBATIM(NumberOfMoves),
                      GLIMO_JSON_VERBATIM(PowerUpsUsedCount), GLIMO_JSON_VERBATIM(Goals))
  };

  MetaData CurrentMetaData;
  RoundProgressData CurrentRoundProgressData;

  bool operator==(const GameplayRoundStats&) const = default;
  GLIMO_JSON_RECORD(GameplayRoundStats, GLIMO_JSON_VERBATIM(CurrentMetaData),
                    GLIMO_JSON_VERBATIM(CurrentRoundProgressData))
};

}  // namespace analytics
