#pragma once

#include <memory>

#include "backend/api/i_device_info_provider.h"

namespace Calmorren::AppInfo {

class StartupTimeProvider : public IStartupTimeProvider {
 public:
  static std::shared_ptr<IStartupTimeProvider> Create();
  [[nodiscard]] std::int64_t GetTimeSinceManualStartupMs() const override { return 0; }
  [[nodiscard]] std::int64_t GetTimeSinceProcessLaunchMs() const override { return 0; }
};

// Asks the start-up time plug-in's single instance anew on every call;
// errors of the plug-in reach the caller.
class AndroidStartupTimeProvider final : public IStartupTimeProvider {
 public:
  [[nodiscard]] std::int64_t GetTimeSinceManualStartupMs() const override;
  [[nodiscard]] std::int64_t GetTimeSinceProcessLaunchMs() const override;
};

}  // namespace Calmorren::AppInfo
