#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>

#include <nlohmann/json.hpp>

namespace glimo::backend {

// One kind of what the server recorded, appended to a file as one JSON
// line per entry and flushed at once, so a reader sees every answered
// request even while the server still runs. Does nothing until opened.
// Thread-safe.
class RecordFile {
 public:
  // Appends to `path` from now on (keeps what it holds).
  void Open(const std::filesystem::path& path);
  void Append(const nlohmann::ordered_json& entry);
  [[nodiscard]] bool IsOpen() const;

 private:
  mutable std::mutex lock_;
  std::optional<std::ofstream> file_;
};

}  // namespace glimo::backend
