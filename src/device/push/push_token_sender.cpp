/*
 * Delivers the latest pair of token and permission status and repeats until it is accepted.
 * SendPushToken notes the pair in _wanted and starts the loop if none is running; the loop sends
 * until _cached, the last accepted pair, equals _wanted. There is no locking here, so calls and
 * resumptions must share one thread.
 */
#include "device/push/push_token_sender.h"

#include <algorithm>

#include "engine/async/awaitables.h"

namespace Calmorren::PushNotifications {

// Shows at most the last four characters, and none when they would be the whole token: "abcdefgh"
// gives "****efgh", "abcd" gives "****".
std::string MaskPushToken(const std::optional<std::string>& token) {
  if (!token) return "none";
  if (token->size() <= 4) return "****";
  return "****" + token->substr(token->size() - 4);
}

PushTokenSender::PushTokenSender(std::shared_ptr<Proxy::Host::PushTokenSubmitter> submitter, std::string os,
                                 Logging::ILoggerFactory& loggerFactory)
    : _submitter(std::move(submitter)),
      _os(std::move(os)),
      _logger(loggerFactory.GetLogger(Logging::Tags{"KVRSDK", "PushNotifications"})) {}

void PushTokenSender::SendPushToken(std::optional<std::string> pushToken, PermissionStatus permissionStatus) {
  _wanted = Pair{std::move(pushToken), permissionStatus};
  // A running loop picks up the new pair by itself: with A in flight and B, then C asked for, B is
  // skipped and C goes next.
  if (_submitting || _wanted == _cached) return;
  // Set before the start, since a loop that ends without suspending clears it at once.
  _submitting = true;
  SubmitUntilAccepted().Forget();
}

engine::Task<> PushTokenSender::SubmitUntilAccepted() {
  // Held in the coroutine's own frame, so it can still be asked once the sender is gone.
  const engine::CancellationToken destroyed = destroyed_.Token();
  double wait = kFirstRetrySeconds;
  while (_wanted != _cached) {
    const Pair attempt = _wanted;
    if (auto* info = _logger->Info())
      info->Log("Send push token, token: " + MaskPushToken(attempt.token) +
                ", permission status: " + std::string(NameOf(attempt.status)));
    const auto identity = _submitter->Identity();
    bool accepted = false;
    try {
      // The request and the wait end with the sender: a request still in
      // flight when the run ends would otherwise hold this coroutine.
      accepted = co_await _submitter->SendPushTokenRequest(
          {identity.AppId, identity.InstallId, attempt.token, std::string(NameOf(attempt.status)), _os,
           identity.BuildVariant},
          destroyed);
    } catch (const engine::OperationCanceledException&) {
      co_return;
    } catch (const std::exception& failure) {
      if (auto* error = _logger->Error()) error->Log(std::string("Push token submission threw: ") + failure.what());
    }
    if (destroyed.IsCancellationRequested()) co_return;
    if (accepted) {
      // The pair that was sent, not _wanted, which may have changed during the request; the loop
      // condition then sends the newer one.
      _cached = attempt;
      wait = kFirstRetrySeconds;
      continue;
    }
    // Once per run of failures: without a server every retry fails alike.
    if (wait == kFirstRetrySeconds)
      if (auto* warning = _logger->Warning())
        warning->Log("Push token submission failed; retrying in " + std::to_string(static_cast<int>(wait)) +
                     " s, then with a growing wait up to " + std::to_string(static_cast<int>(kMaxRetrySeconds)) + " s");
    co_await engine::Delay(wait, destroyed);
    // A first wait of w grows to 2w, 4w and so on up to the limit. A pair that arrives meanwhile
    // does not reset it; only an accepted one does.
    wait = std::min(wait * 2, kMaxRetrySeconds);
  }
  // Nothing suspends between the last comparison and this line, so no new pair can slip in between
  // and be left unsent.
  _submitting = false;
}

}  // namespace Calmorren::PushNotifications
