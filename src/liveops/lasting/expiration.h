#pragma once

#include <memory>
#include <vector>

#include "engine/async/task.h"
#include "engine/runtime/cancellation.h"
#include "engine/runtime/event.h"
#include "foundation/logger_factory.h"
#include "liveops/core/live_ops_time.h"
#include "liveops/lasting/lasting_creative_container.h"

namespace Calmorren::LiveOps {

// Watches one item from construction, once per frame: when its end has
// passed it is set expired; a closed creative of the item, Stop() or the
// watch's destruction end the watch without that. Released is raised once
// the watch has ended (never from the destructor).
class Expiration {
 public:
  Expiration(std::shared_ptr<IExpirable> expirable, std::shared_ptr<ITime> time, Logging::ILoggerFactory& loggers);
  ~Expiration() { disposed_.Cancel(); }
  Expiration(const Expiration&) = delete;
  Expiration& operator=(const Expiration&) = delete;

  void Stop() { closed_ = true; }
  [[nodiscard]] bool Ended() const { return ended_; }
  [[nodiscard]] const std::shared_ptr<IExpirable>& Expirable() const { return expirable_; }

  engine::Event<Expiration&> Released;

 private:
  engine::Task<> WatchAsync(engine::CancellationToken disposed);

  std::shared_ptr<IExpirable> expirable_;
  std::shared_ptr<ITime> time_;
  std::shared_ptr<Logging::ILogger<>> logger_;
  bool closed_ = false;
  bool ended_ = false;
  std::vector<engine::Subscription> closedSubscriptions_;
  engine::CancellationTokenSource disposed_;
};

// Restarts the watches at each prepared collection: items without an end
// get none and never expire.
class LastingCreativeContainerExpiration {
 public:
  LastingCreativeContainerExpiration(LastingCreativeContainer& container, std::shared_ptr<ITime> time,
                                     Logging::ILoggerFactory& loggers);

  // The running watches.
  [[nodiscard]] std::size_t LastingCreativeExpirations() const { return watches_.size(); }

 private:
  struct Watch {
    std::unique_ptr<Expiration> expiration;
    engine::Subscription released;
  };
  void OnPrepared(const LastingCreativeContainer::List& list);
  void OnReleased(Expiration& expiration);

  std::shared_ptr<ITime> time_;
  Logging::ILoggerFactory& loggers_;
  std::shared_ptr<Logging::ILogger<>> logger_;
  std::vector<Watch> watches_;
  // Ended watches, kept until the next collection: a watch raises Released
  // from its own last step.
  std::vector<Watch> ended_;
  engine::Subscription prepared_;
};

}  // namespace Calmorren::LiveOps
