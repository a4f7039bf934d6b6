#pragma once

#include <optional>
#include <string>

#include "engine/async/completion_source.h"

namespace Calmorren::FileDownloader {

// One download that any number of callers await: the local path, or
// nullopt on failure. Only the first completion counts.
class FileDownloadTask {
 public:
  [[nodiscard]] engine::Task<std::optional<std::string>> Task() const { return _taskCompletionSource.GetTask(); }
  bool TrySetResult(std::optional<std::string> path) const {
    return _taskCompletionSource.TrySetResult(std::move(path));
  }

 private:
  engine::TaskCompletionSource<std::optional<std::string>> _taskCompletionSource;
};

}  // namespace Calmorren::FileDownloader
