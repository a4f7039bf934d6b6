#pragma once

namespace Calmorren::Analytics {

// A start-up step meant to run once per process: the composition root makes
// one and hands it to every sink instance that shares the step.
class ProcessOnce {
 public:
  // True the first time only.
  bool TryClaim() {
    if (claimed_) return false;
    claimed_ = true;
    return true;
  }

 private:
  bool claimed_ = false;
};

}  // namespace Calmorren::Analytics
