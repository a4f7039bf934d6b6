#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>

#include <fmt/format.h>

#include "foundation/logger_factory.h"
#include "liveops/core/live_ops_user.h"
#include "liveops/core/server_refusal.h"

namespace Calmorren::LiveOps {

// A request the server refused for good (IsDefinitiveRefusal) is taken to
// hold a trigger it will never accept: the next attempt carries the front
// trigger alone, and once that alone was refused more than once in a row
// it is set aside (LiveOpsUser::SetAsideFrontTrigger) with an error line,
// so one poison trigger neither blocks the others nor repeats for ever. A
// transient failure (no answer, 5xx, 408, 429) sets nothing aside, nor
// does a refused request without triggers.
class RefusedTriggerIsolation {
 public:
  static constexpr int kRefusalsAloneBeforeSetAside = 2;

  // How many of the `queued` triggers the next attempt carries.
  [[nodiscard]] std::size_t CountToSend(std::size_t queued) const {
    return frontAlone_ ? std::min<std::size_t>(queued, 1) : queued;
  }
  void OnAccepted() {
    frontAlone_ = false;
    refusedAlone_ = 0;
  }
  void OnRefused(std::size_t sent, LiveOpsUser& user, const Logging::ILogger<>& logger) {
    if (sent > 1) {
      frontAlone_ = true;
      return;
    }
    if (sent == 0 || ++refusedAlone_ < kRefusalsAloneBeforeSetAside) return;
    frontAlone_ = false;
    refusedAlone_ = 0;
    if (const auto trigger = user.SetAsideFrontTrigger())
      Write(logger.Error(), fmt::format("Trigger \"{}\" refused by the server; set aside", trigger->Key));
  }
  [[nodiscard]] static bool IsRefusal(int status) { return IsDefinitiveRefusal(status); }

 private:
  bool frontAlone_ = false;
  int refusedAlone_ = 0;
};

}  // namespace Calmorren::LiveOps
