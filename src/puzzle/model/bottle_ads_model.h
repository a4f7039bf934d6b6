#pragma once

#include <cstdint>

#include "engine/runtime/event.h"

namespace puzzle {

// A bottle locked until a rewarded video is watched.
class BottleAdsModel {
 public:
  explicit BottleAdsModel(std::int32_t bottleIndex) : bottleIndex_(bottleIndex) {}
  BottleAdsModel(const BottleAdsModel&) = delete;
  BottleAdsModel& operator=(const BottleAdsModel&) = delete;

  [[nodiscard]] std::int32_t BottleIndex() const { return bottleIndex_; }
  [[nodiscard]] bool IsUnlocked() const { return isUnlocked_; }

  // Asks for the unlock (raises OnTryUnlock) while locked; true when it was.
  bool TryUnlock() {
    if (isUnlocked_) return false;
    OnTryUnlock.Raise(*this);
    return true;
  }
  // Once only.
  void Unlock() {
    if (isUnlocked_) return;
    isUnlocked_ = true;
    OnUnlocked.Raise(*this);
  }

  engine::Event<BottleAdsModel&> OnTryUnlock;
  engine::Event<BottleAdsModel&> OnUnlocked;

 private:
  std::int32_t bottleIndex_;
  bool isUnlocked_ = false;
};

}  // namespace puzzle
