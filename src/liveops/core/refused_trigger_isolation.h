#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>

#include <fmt/format.h>

#include "foundation/logger_factory.h"
#include "liveops/core/live_ops_user.h"

namespace Calmorren::LiveOps {

// A request refused with 4xx is taken to hold a trigger the server will
// never accept: the next attempt carries the front trigger alone, and when
// that alone is refused with 4xx it is set aside with an error line, so one
// poison trigger neither blocks the others nor repeats for ever. A refused
// request without triggers sets nothing aside.
class RefusedTriggerIsolation {
 public:
  // How many of the `queued` triggers the next attempt carries.
  [[nodiscard]] std::size_t CountToSend(std::size_t queued) const {
    return frontAlone_ ? std::min<std::size_t>(queued, 1) : queued;
  }
  void OnAccepted() { frontAlone_ = false; }
  void OnRefused(std::size_t sent, LiveOpsUser& user, const Logging::ILogger<>& logger) {
    if (sent > 1) {
      frontAlone_ = true;
      return;
    }
    if (sent == 0) return;
    frontAlone_ = false;
    if (const auto trigger = user.SetAsideFrontTrigger())
      Write(logger.Error(), fmt::format("Trigger \"{}\" refused by the server; set aside", trigger->Key));
  }
  [[nodiscard]] static bool IsRefusal(int status) { return status >= 400 && status <= 499; }

 private:
  bool frontAlone_ = false;
};

}  // namespace Calmorren::LiveOps
