#pragma once

#include <memory>
#include <string>

#include "engine/async/task.h"
#include "engine/runtime/cancellation.h"
#include "liveops/core/payment_requests.h"
#include "liveops/core/request_token.h"
#include "liveops/core/retry_schedule.h"

namespace Calmorren::LiveOps {

// Receipt checks and restores: 1 s, 2 s, ... 10 s, then every 10 s.
inline constexpr RetrySchedule kReceiptRetrySchedule{RetrySchedule::Growth::Linear, Milliseconds(1000),
                                                     Milliseconds(10'000)};

// The texts and the path of one kind of receipt loop.
struct ReceiptCheckKind {
  const char* path;
  const char* waitLog;     // a call found a loop running
  const char* startLog;    // a loop starts
  const char* failureLog;  // "...: {0}, error code: {1}" of an error body
};
inline constexpr ReceiptCheckKind kVerifyReceiptKind{
    Paths::kVerifyReceipt, "Verify receipt request already in progress, waiting for it.",
    "Verify receipt request started.", "Verify receipt request failed: {}, error code: {}"};
inline constexpr ReceiptCheckKind kRestoreKind{
    Paths::kRestore, "Restore non-consumables request already in progress, waiting for it.",
    "Restore non-consumables request started.", "Restore non-consumables failed: {}, error code: {}"};

// POSTs {"receipt"} to the kind's path until a 2xx answer or a definitive
// refusal (IsDefinitiveRefusal with an error body: the result is Refused),
// pausing kReceiptRetrySchedule (scaled frame time) after each other
// failure: no answer, 5xx, 408, 429. The application's exit (or the loop's destruction)
// ends a pause at once and stops the loop before its next attempt: the
// result is then unsuccessful with the last error body, and the caller
// must leave the purchase pending. Calls while a loop runs wait for it, in
// call order, so no check is refused. A request in flight is not
// cancelled; an exception while sending ends that call (and frees the
// loop for the next).
class ReceiptCheckLoop {
 public:
  ReceiptCheckLoop(const ReceiptCheckKind& kind, PaymentsEndpoint endpoint);
  ~ReceiptCheckLoop();
  ReceiptCheckLoop(const ReceiptCheckLoop&) = delete;
  ReceiptCheckLoop& operator=(const ReceiptCheckLoop&) = delete;

  engine::Task<ReceiptVerificationActionResult> Check(std::string receipt);

 private:
  engine::Task<ReceiptVerificationActionResult> Loop(std::string receipt);

  const ReceiptCheckKind& kind_;
  PaymentsEndpoint endpoint_;
  std::shared_ptr<RequestToken> running_ = std::make_shared<RequestToken>(true);
  engine::CancellationTokenSource cancellation_;
};

}  // namespace Calmorren::LiveOps
