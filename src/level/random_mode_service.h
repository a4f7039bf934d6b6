/*
 * Keeps the random mode switch in memory and logs each call that sets it; it starts off with each
 * new service.
 */
#pragma once

#include <memory>

#include "foundation/logger_factory.h"
#include "level/api/i_random_mode_service.h"

namespace level {

class RandomModeService final : public IRandomModeService {
 public:
  explicit RandomModeService(Calmorren::Logging::ILoggerFactory& loggerFactory)
      : log_(loggerFactory.GetLogger<RandomModeService>({})) {}

  [[nodiscard]] bool IsOn() const override { return isOn_; }
  void TurnOnRandomMode() override { Set(true, "Turn On Random Mode"); }
  void TurnOffRandomMode() override { Set(false, "Turn Off Random Mode"); }

 private:
  void Set(bool on, const char* message) {
    isOn_ = on;
    // A null Info() means there is nothing to write to; the flag is already set by then.
    if (auto* info = log_->Info()) info->Log(message);
  }

  std::shared_ptr<Calmorren::Logging::ILogger<>> log_;
  bool isOn_ = false;
};

}  // namespace level
