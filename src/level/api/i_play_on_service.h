#pragma once

namespace level {

// The coin price of continuing a lost level.
class IPlayOnService {
 public:
  virtual ~IPlayOnService() = default;
  // The base price for the first revive (count 0), growing with each one.
  [[nodiscard]] virtual int GetRevivePrice(int reviveCount) const = 0;
};

}  // namespace level
