#pragma once

#include <optional>
#include <string>

#include "foundation/json_codec.h"

namespace Calmorren::LiveOps {

// A named event reported to the live-ops server; its arguments are a JSON
// object or absent.
class ILiveOpsTrigger {
 public:
  virtual ~ILiveOpsTrigger() = default;
  [[nodiscard]] virtual std::string Name() const = 0;
  [[nodiscard]] virtual std::optional<Serialization::Json> Arguments() const = 0;
};

}  // namespace Calmorren::LiveOps
