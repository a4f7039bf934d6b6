#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/completion_source.h"

namespace Calmorren::NativePopup {

// The pending answers of the alerts on screen, newest last: the native side
// answers the alert on top, which is the newest. The scene object
// "NativePopupAndroidCallback" is made with the first callback and kept for
// the run.
class NativePopupAndroidCallback {
 public:
  static constexpr const char* kObjectName = "NativePopupAndroidCallback";

  struct Pending {
    std::uint64_t id = 0;
    engine::TaskCompletionSource<bool> answer;
  };

  NativePopupAndroidCallback();

  // A new pending answer and its id.
  std::pair<std::uint64_t, engine::Task<bool>> Push();
  // Takes back the answer of an alert that never opened, so a later answer
  // goes to an alert that is on screen.
  void Withdraw(std::uint64_t id);
  void ProvidePopupResult(bool result);

 private:
  std::shared_ptr<std::vector<Pending>> _pending = std::make_shared<std::vector<Pending>>();
  std::uint64_t _lastId = 0;
};

}  // namespace Calmorren::NativePopup
