#pragma once

#include "engine/async/task.h"
#include "engine/runtime/cancellation.h"
#include "engine/tween/tween.h"

namespace engine::tween {

// A task that completes when `tween` ends: complete, or killed by anyone
// (an ended or empty handle gives a completed task). Cancelling `token`
// first kills the tween where it stands, then ends the task as cancelled,
// so its awaiter gets OperationCanceledException. A tween inside a sequence
// is left to its sequence; only the wait is cancelled.
[[nodiscard]] Task<> AwaitCompletion(const TweenBase& tween, CancellationToken token = {});

}  // namespace engine::tween
