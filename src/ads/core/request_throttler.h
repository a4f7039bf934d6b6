#pragma once

#include <cstdint>
#include <functional>

#include "ads/providers/ad_slot_loader.h"

namespace ads {

// The process's used system memory in bytes, as the engine's "System Used
// Memory" counter reports it; 0 when unknown.
std::int64_t SystemUsedMemory();

// Throttles a slot's loads while the used memory exceeds Threshold MiB;
// a threshold of 0 or below never throttles.
class RequestThrottler final : public IRequestThrottler {
 public:
  using MemorySampler = std::function<std::int64_t()>;

  explicit RequestThrottler(MemorySampler usedMemoryBytes = SystemUsedMemory)
      : usedMemoryBytes_(std::move(usedMemoryBytes)) {}

  [[nodiscard]] float Threshold() const { return threshold_; }
  void SetThreshold(float threshold) { threshold_ = threshold; }
  [[nodiscard]] bool ShouldThrottle() const override;

 private:
  MemorySampler usedMemoryBytes_;
  float threshold_ = -1;
};

}  // namespace ads
