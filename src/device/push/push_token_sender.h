#pragma once

#include <memory>
#include <optional>
#include <string>

#include "device/api/permission_status.h"
#include "device/push/push_token_submitter.h"
#include "engine/runtime/cancellation.h"
#include "foundation/logger_factory.h"

namespace Calmorren::PushNotifications {

// Reports token and permission to the push service whenever the pair
// changes. A pair counts as sent only once the service accepted it; a
// refused or lost submission is retried with a growing wait (5 s doubling,
// at most 60 s), always with the newest pair; a run of failures is logged
// once, at its first.
class PushTokenSender {
 public:
  static constexpr double kFirstRetrySeconds = 5.0;
  static constexpr double kMaxRetrySeconds = 60.0;

  PushTokenSender(std::shared_ptr<Proxy::Host::PushTokenSubmitter> submitter, std::string os,
                  Logging::ILoggerFactory& loggerFactory);
  ~PushTokenSender() { destroyed_.Cancel(); }
  PushTokenSender(const PushTokenSender&) = delete;
  PushTokenSender& operator=(const PushTokenSender&) = delete;

  void Init() {}
  void SendPushToken(std::optional<std::string> pushToken, PermissionStatus permissionStatus);

 private:
  struct Pair {
    std::optional<std::string> token;
    PermissionStatus status = PermissionStatus::NotDetermined;
    bool operator==(const Pair&) const = default;
  };

  engine::Task<> SubmitUntilAccepted();

  std::shared_ptr<Proxy::Host::PushTokenSubmitter> _submitter;
  std::string _os;
  std::shared_ptr<Logging::ILogger<>> _logger;
  Pair _cached;  // the last pair the service accepted
  Pair _wanted;
  bool _submitting = false;
  // Cancelled in the destructor: a submission still waiting then stops.
  engine::CancellationTokenSource destroyed_;
};

// A token as it may appear in logs: only its last four characters.
std::string MaskPushToken(const std::optional<std::string>& token);

}  // namespace Calmorren::PushNotifications
