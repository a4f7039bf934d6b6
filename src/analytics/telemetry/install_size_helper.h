#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/async/task.h"

namespace Calmorren::Telemetry {

// Folder sizes for the install-size metrics. The walk runs on the frame
// loop a slice per frame, so even a large cache costs no frame it can feel.
class InstallSizeHelper {
 public:
  static constexpr int kEntriesPerFrame = 256;

  // The installed package's folder (the data path without "/base.apk").
  static engine::Task<std::int64_t> GetInstallSizeKb();
  // The app's data folder (the persistent data path without "/files").
  static engine::Task<std::int64_t> GetDownloadedContentSizeKb();
  // Bytes of every file below `path`; 0 (logged) when it is missing.
  static engine::Task<std::int64_t> GetDirectorySizeAsync(std::filesystem::path path);

  // Every occurrence of `part` removed.
  static std::string RemoveAll(std::string text, const std::string& part);
};

}  // namespace Calmorren::Telemetry
