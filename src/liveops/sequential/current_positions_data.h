#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "foundation/date_time.h"
#include "foundation/json_codec.h"

namespace Calmorren::LiveOps {

// The positions file: one position per creative instance, and when each
// entry may be dropped once the server stops sending its instance (written
// with every save; an entry without one gets a fresh retention at load).
struct SequentialOffersCurrentPositionsDataV2 {
  std::optional<std::map<std::string, std::uint32_t>> currentPositions;
  std::optional<std::map<std::string, DateTime>> validTo;
  GLIMO_JSON_RECORD(SequentialOffersCurrentPositionsDataV2, GLIMO_JSON_NAMED(currentPositions, "currentPositions"),
                    GLIMO_JSON_NAMED(validTo, "validTo"))
};

struct SequentialOffersCurrentPositionDataV1 {
  std::uint32_t currentPosition = 0;
  std::optional<DateTime> validTo;
  GLIMO_JSON_RECORD(SequentialOffersCurrentPositionDataV1, GLIMO_JSON_NAMED(currentPosition, "currentPosition"),
                    GLIMO_JSON_NAMED(validTo, "validTo"))
};

// The older file, keyed by creative id.
struct SequentialOffersCurrentPositionsDataV1 {
  std::optional<std::map<std::int32_t, SequentialOffersCurrentPositionDataV1>> currentPositionDatas;
  GLIMO_JSON_RECORD(SequentialOffersCurrentPositionsDataV1,
                    GLIMO_JSON_NAMED(currentPositionDatas, "currentPositionDatas"))
};

}  // namespace Calmorren::LiveOps
