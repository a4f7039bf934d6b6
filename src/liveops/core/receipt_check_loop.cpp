/*
 * Repeats a receipt request until the server settles it or the loop is cancelled, with one run at
 * a time. Check is the gate: it waits for the busy token, claims it and releases it whatever the
 * outcome. Loop does the sending, keeps the latest error body in the result and pauses between
 * attempts.
 */
#include "liveops/core/receipt_check_loop.h"

#include <fmt/format.h>

#include "engine/async/awaitables.h"
#include "foundation/http/http_connection_extensions.h"
#include "liveops/core/live_ops_loggers.h"
#include "liveops/core/server_refusal.h"

namespace Calmorren::LiveOps {
namespace {

// Waits the pause; a cancellation only ends it early.
engine::Task<> RetryCooldown(Milliseconds pause, engine::CancellationToken cancellation) {
  // Swallowing the cancellation lets Loop return its result with the last error instead of
  // throwing; other exceptions still pass.
  try {
    co_await engine::Delay(pause, cancellation);
  } catch (const engine::OperationCanceledException&) {
  }
}

}  // namespace

// The kind is kept by reference and must outlive the loop, as the constants in the header do.
ReceiptCheckLoop::ReceiptCheckLoop(const ReceiptCheckKind& kind, PaymentsEndpoint endpoint)
    : kind_(kind),
      endpoint_(std::move(endpoint)),
      cancellation_(engine::CancellationTokenSource::CreateLinked(engine::ApplicationExitToken(), {})) {}

ReceiptCheckLoop::~ReceiptCheckLoop() { cancellation_.Cancel(); }

engine::Task<ReceiptVerificationActionResult> ReceiptCheckLoop::Check(std::string receipt) {
  // Held by the frame: a wait may end with the loop gone.
  const std::shared_ptr<RequestToken> running = running_;
  // Taken before any wait, so the test after it needs nothing from the loop object.
  const engine::CancellationToken cancellation = cancellation_.Token();
  if (!running->Free()) Write(endpoint_.logger->Info(), kind_.waitLog);
  // Tested again after each wait, because another waiting call may have claimed the token first.
  while (!running->Free()) {
    co_await running->Task();
    // Given up before its turn: unsuccessful, like a loop the exit ends.
    if (cancellation.IsCancellationRequested()) co_return ReceiptVerificationActionResult{};
  }
  // No suspension lies between the last test and this claim, so no other call resumes in between.
  running->SetBusy();
  ReceiptVerificationActionResult result;
  try {
    result = co_await Loop(std::move(receipt));
  } catch (...) {
    // Without this, an exception would leave the token busy and later calls waiting for good.
    running->SetFree();
    throw;
  }
  running->SetFree();
  co_return result;
}

engine::Task<ReceiptVerificationActionResult> ReceiptCheckLoop::Loop(std::string receipt) {
  Write(endpoint_.logger->Info(), kind_.startLog);
  const engine::CancellationToken cancellation = cancellation_.Token();
  const auto connection = endpoint_.httpConnection;
  ReceiptVerificationActionResult result;
  for (std::int64_t attempt = 1; !cancellation.IsCancellationRequested(); ++attempt) {
    // Both bodies are the same record on the wire.
    auto request = endpoint_.Body<VerifyReceiptRequest>();
    // Copied, not moved, since the next attempt needs it again.
    request.receipt = receipt;
    const auto reply = co_await Http::HttpConnectionExtensions::Post<VerifyReceiptResponse, VerifyReceiptErrorResponse>(
        *connection, kind_.path, request);
    if (Http::HttpStatusCodeExtensions::IsSuccess(reply.StatusCode)) {
      // A 2xx without readable data is still a success, only with no Verification. The error of an
      // earlier failed attempt is cleared.
      result.Successful = true;
      result.Error.reset();
      if (reply.Data)
        result.Verification = ReceiptVerification{reply.Data->sandbox, ToShopRewards(reply.Data->rewards)};
      break;
    }
    // An attempt without an error body keeps the earlier error: a body at attempt 1 and no answer
    // at attempt 2 still report the first.
    if (reply.ErrorData) {
      result.Error = ReceiptVerificationError{reply.ErrorData->message.value_or(""), reply.ErrorData->code};
      Write(endpoint_.logger->Info(),
            fmt::format(fmt::runtime(kind_.failureLog), result.Error->Message, result.Error->Code));
      // Sent again, the same receipt would only be refused again.
      if (IsDefinitiveRefusal(static_cast<int>(reply.StatusCode))) {
        result.Refused = true;
        break;
      }
    }
    // The pause grows with the attempt: 1 s after the first, 3 s after the third, 10 s from the
    // tenth on.
    co_await RetryCooldown(kReceiptRetrySchedule.DelayAfter(attempt), cancellation);
  }
  co_return result;
}

}  // namespace Calmorren::LiveOps
