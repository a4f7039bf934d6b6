#pragma once

#include <memory>

#include "backend/api/i_device_info_provider.h"

namespace Calmorren::AppInfo {

class IMemoryInfoProvider {
 public:
  virtual ~IMemoryInfoProvider() = default;
  [[nodiscard]] virtual MemoryInfo GetMemoryInfo() const = 0;
};

class MemoryInfoProvider : public IMemoryInfoProvider {
 public:
  static std::shared_ptr<IMemoryInfoProvider> Create();
  [[nodiscard]] MemoryInfo GetMemoryInfo() const override { return {}; }
};

// Reads the memory plug-in's "totalMem", "availMem" and "lowMemory";
// errors of the plug-in reach the caller.
class AndroidMemoryInfoProvider final : public IMemoryInfoProvider {
 public:
  [[nodiscard]] MemoryInfo GetMemoryInfo() const override;
};

}  // namespace Calmorren::AppInfo
