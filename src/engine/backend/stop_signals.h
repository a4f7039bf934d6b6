#pragma once

namespace engine {

// While alive, SIGTERM and SIGINT only raise a flag the host's frame loop
// reads, so a stop request ends the run through the normal quit path
// (services disposed, saves flushed) instead of killing the process between
// two writes. A second signal of the same kind takes its default action, so a
// run stuck inside one frame can still be stopped. One instance at a time.
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // Whether a stop signal arrived since this instance was made.
  [[nodiscard]] bool raised() const;
};

}  // namespace engine
