#pragma once

#include <memory>
#include <optional>

#include <fmt/format.h>

#include "engine/async/awaitables.h"
#include "engine/async/task.h"
#include "foundation/logger_factory.h"
#include "liveops/core/live_ops_loggers.h"
#include "liveops/core/retry_schedule.h"

namespace Calmorren::LiveOps {

// An awaitable load; none when there is no data.
template <class T>
class IDataLoader {
 public:
  virtual ~IDataLoader() = default;
  virtual engine::Task<std::optional<T>> LoadDataAsync() = 0;
};

// Loads again after kRepeatingLoadRetrySchedule of scaled time while the
// inner loader yields none; ends with data, or with none once the app
// quits. Errors of the inner loader fail the task.
template <class T>
class RepeatUntilNotNullDataLoader final : public IDataLoader<T> {
 public:
  RepeatUntilNotNullDataLoader(std::shared_ptr<IDataLoader<T>> dataLoader, Logging::ILoggerFactory& loggerFactory)
      : dataLoader_(std::move(dataLoader)), logger_(GetDataLogger(loggerFactory)) {}

  engine::Task<std::optional<T>> LoadDataAsync() override {
    const auto inner = dataLoader_;
    const auto logger = logger_;
    const engine::CancellationToken exit = engine::ApplicationExitToken();
    for (std::int64_t failures = 1;; ++failures) {
      std::optional<T> value = co_await inner->LoadDataAsync();
      if (value) co_return value;
      const Milliseconds pause = kRepeatingLoadRetrySchedule.DelayAfter(failures);
      Write(logger->Info(), fmt::format("Result data is null, retrying to load with delay {}ms.", pause.count()));
      try {
        co_await engine::Delay(pause, exit);
      } catch (const engine::OperationCanceledException&) {
        co_return std::nullopt;
      }
    }
  }

 private:
  std::shared_ptr<IDataLoader<T>> dataLoader_;
  std::shared_ptr<Logging::ILogger<>> logger_;
};

}  // namespace Calmorren::LiveOps
