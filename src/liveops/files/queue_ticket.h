#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>

#include "engine/async/awaitables.h"
#include "engine/runtime/cancellation.h"

namespace Calmorren::LiveOps {

// One place in a first-in-first-out queue of turns, taken at construction
// and given up on every way out of the scope that holds it, so a failed
// turn never blocks the ones behind it. `alive` is cancelled when the
// queue's owner goes; a ticket then touches the queue no more.
class QueueTicket {
 public:
  QueueTicket(std::deque<std::uint64_t>& queue, std::uint64_t ticket, engine::CancellationToken alive)
      : queue_(queue), ticket_(ticket), alive_(std::move(alive)) {
    queue_.push_back(ticket_);
  }
  ~QueueTicket() {
    if (alive_.IsCancellationRequested()) return;
    queue_.erase(std::remove(queue_.begin(), queue_.end(), ticket_), queue_.end());
  }
  QueueTicket(const QueueTicket&) = delete;
  QueueTicket& operator=(const QueueTicket&) = delete;

  // Waits one frame at a time until this ticket heads the queue.
  engine::Task<> WaitForTurn() const {
    while (queue_.front() != ticket_) co_await engine::NextFrame(alive_);
  }

 private:
  std::deque<std::uint64_t>& queue_;
  std::uint64_t ticket_;
  engine::CancellationToken alive_;
};

}  // namespace Calmorren::LiveOps
