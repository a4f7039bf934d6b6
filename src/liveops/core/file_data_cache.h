#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/runtime/application.h"
#include "foundation/json_serializer.h"
#include "liveops/core/live_ops_json.h"

namespace Calmorren::LiveOps {

// One value kept whole in one live-ops file. Loading reads the file at each
// call (a missing, unreadable or null file gives none); caching writes it.
template <class T>
class IDataCache {
 public:
  virtual ~IDataCache() = default;
  virtual std::optional<T> LoadData() = 0;
  virtual void CacheData(const std::optional<T>& value) = 0;
};

template <class T>
class FileDataCache final : public IDataCache<T> {
 public:
  // `relativePath` starts with "/LiveOps/" and is taken under the
  // persistent data folder.
  FileDataCache(Logging::ILoggerFactory& loggerFactory, const std::string& relativePath)
      : loggerFactory_(loggerFactory),
        logger_(GetFilesLogger(loggerFactory)),
        fileCachePath_(engine::Application::PersistentDataPath().string() + relativePath) {}

  std::optional<T> LoadData() override {
    auto value = LiveOpsJson::DeserializeFromFile<T>(fileCachePath_, loggerFactory_, std::nullopt);
    Write(logger_->Info(), fmt::format("Load data from cache {} to {}.", TextOf(value), fileCachePath_.string()));
    return value;
  }

  void CacheData(const std::optional<T>& value) override {
    Write(logger_->Info(), fmt::format("Cache data {} to {}.", TextOf(value), fileCachePath_.string()));
    LiveOpsJson::SerializeToFile(fileCachePath_, value, loggerFactory_);
  }

  [[nodiscard]] const std::filesystem::path& Path() const { return fileCachePath_; }

 private:
  // Only the kind of value: caches may hold the player's data.
  static std::string TextOf(const std::optional<T>& value) { return value ? "value" : "null"; }

  Logging::ILoggerFactory& loggerFactory_;
  std::shared_ptr<Logging::ILogger<>> logger_;
  std::filesystem::path fileCachePath_;
};

}  // namespace Calmorren::LiveOps
