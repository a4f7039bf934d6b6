#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"

namespace engine::testing_support {

inline constexpr double kFrame = 1.0 / 60.0;

// Collects unobserved task faults while it lives.
class UnobservedFaults {
 public:
  UnobservedFaults()
      : previous_(SetUnobservedExceptionHandler([this](std::exception_ptr e) { errors_.push_back(e); })) {}
  ~UnobservedFaults() { SetUnobservedExceptionHandler(previous_); }
  UnobservedFaults(const UnobservedFaults&) = delete;
  UnobservedFaults& operator=(const UnobservedFaults&) = delete;

  [[nodiscard]] std::vector<std::string> Messages() const {
    std::vector<std::string> messages;
    for (const auto& e : errors_) {
      try {
        std::rethrow_exception(e);
      } catch (const std::exception& error) {
        messages.emplace_back(error.what());
      }
    }
    return messages;
  }

 private:
  std::vector<std::exception_ptr> errors_;
  std::function<void(std::exception_ptr)> previous_;
};

// A manual-clock loop with unobserved faults and log lines captured.
class LoopTest : public ::testing::Test {
 protected:
  // Steps frames until `done` or `max_frames`; false on the cap (a hang).
  bool StepUntil(const std::function<bool()>& done, int max_frames = 600, double delta = kFrame) {
    return loop.StepUntil(done, max_frames, delta);
  }

  LogCapture log;
  UnobservedFaults faults;
  PlayerLoop loop;
};

// Sets a flag when destroyed: shows whether a coroutine's locals were torn down.
struct DestroyFlag {
  bool* destroyed;
  ~DestroyFlag() { *destroyed = true; }
};

}  // namespace engine::testing_support
