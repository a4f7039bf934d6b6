#pragma once

#include "engine/async/completion_source.h"
#include "engine/async/task.h"

namespace Calmorren::LiveOps {

// Marks one request handler busy or free. A task taken earlier keeps the
// completion source that was current when it was taken.
class RequestToken {
 public:
  explicit RequestToken(bool completed) {
    SetBusy();
    if (completed) SetFree();
  }

  [[nodiscard]] engine::Task<bool> Task() const { return source_.GetTask(); }
  [[nodiscard]] bool Free() const { return source_.IsCompleted(); }
  // A new pending source; the old one is left as it is.
  void SetBusy() { source_ = engine::TaskCompletionSource<bool>(); }
  void SetFree() { source_.TrySetResult(true); }

 private:
  engine::TaskCompletionSource<bool> source_;
};

enum class RequestOrder : std::int32_t {
  Interruption = 0,  // a call while busy is dropped
  Waiting = 1,       // a call while busy waits its turn
};

}  // namespace Calmorren::LiveOps
