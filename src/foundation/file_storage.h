#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/action_result.h"

namespace Calmorren::Data {

// The file behind one file source: whole-file reads and crash-safe saves,
// each under this instance's lock. Failures are logged here, naming the
// file, and reported as codes.
class FileStorage {
 public:
  explicit FileStorage(std::filesystem::path path) : path_(std::move(path)) {}
  FileStorage(const FileStorage&) = delete;
  FileStorage& operator=(const FileStorage&) = delete;

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

  // No file: (nullopt, 0). A failed read: (nullopt, 300).
  ActionResult<std::string> Read();
  // The text read cannot be used (it does not parse): the next Write or
  // Delete first keeps the file aside, as after a failed read.
  void MarkUnreadable();
  // The folder part of the path is missing (a bare file name): 100.
  [[nodiscard]] bool HasFolder() const { return !path_.parent_path().empty(); }
  // Deletes the file if there is one: 0 or 300.
  ActionResult<> Delete();
  // Writes "<file>.temp", flushes it and renames it over the file, so a
  // crash leaves the old or the new file whole: 0 or 300. A file the last
  // Read could not use is first renamed "<file>.unreadable"; when that
  // fails, nothing is written (300).
  ActionResult<> Write(std::string_view text);

 private:
  void KeepAsideIfUnreadable();

  std::filesystem::path path_;
  std::mutex lock_;
  bool unreadable_ = false;
};

// Logs the exception being handled, wrapped in one that names `path`.
void LogCurrentFileError(std::string_view what, const std::filesystem::path& path);

}  // namespace Calmorren::Data
