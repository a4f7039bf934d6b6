#pragma once

namespace level {

// Whether levels are played in random mode.
class IRandomModeService {
 public:
  virtual ~IRandomModeService() = default;
  [[nodiscard]] virtual bool IsOn() const = 0;
  virtual void TurnOnRandomMode() = 0;
  virtual void TurnOffRandomMode() = 0;
};

}  // namespace level
