#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "foundation/json_codec.h"
#include "liveops/api/events/event_models.h"

namespace Calmorren::LiveOps {

// One earned chest as the caller received it.
struct ChestRequestModel {
  std::string ChestJwt;  // passed through unchanged
  std::uint64_t EarnedAt = 0;
  bool operator==(const ChestRequestModel&) const = default;
  GLIMO_JSON_RECORD(ChestRequestModel, GLIMO_JSON_NAMED(ChestJwt, "chest_jwt"), GLIMO_JSON_NAMED(EarnedAt, "earned_at"))
};

// Has the server open earned chests. Calls made while a request is in
// flight travel together in the next one.
class IOpenChestModule {
 public:
  virtual ~IOpenChestModule() = default;
  // The events after opening; none when the answer carried no data and
  // `repeatUntilSuccess` is false. Repeating, the chests are sent again on
  // a capped back-off until data comes or the app quits (none then).
  virtual engine::Task<std::optional<EventsCurrentResponse>> OpenChest(
      std::vector<ChestRequestModel> chestRequestModels, bool repeatUntilSuccess) = 0;
};

}  // namespace Calmorren::LiveOps
