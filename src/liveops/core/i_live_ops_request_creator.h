#pragma once

namespace Calmorren::LiveOps {

// A new request record per call, filled by the creator's builders.
template <class T>
class ILiveOpsRequestCreator {
 public:
  virtual ~ILiveOpsRequestCreator() = default;
  [[nodiscard]] virtual T Create() const = 0;
};

}  // namespace Calmorren::LiveOps
