#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/action_result.h"

namespace Calmorren::Data {

// Why a reader cannot use a text: the source's code and the error to report.
struct Refusal {
  int code;
  std::exception_ptr error;
};

// Takes the text of a file for its reader: nothing when the reader can use
// it (and has kept what it needs), else the refusal.
using Decoder = std::function<std::optional<Refusal>(const std::string& text)>;

// The decoder of JSON files: blank text is refused with 999, text `parse`
// throws on with 200; both errors name `path`.
std::optional<Refusal> DecodeJsonText(const std::filesystem::path& path, const std::string& text,
                                      const std::function<void(const std::string&)>& parse);

// The file behind one file source: whole-file reads and crash-safe saves,
// each under this instance's lock. Saves go to the saver in use
// (engine::Saver(): at once, or through the host's background writer, whose
// failures it reports itself), and reads see the saves it has not written
// yet. Every save keeps the file it replaces as the previous generation
// ("<file>.bak"), and a file that cannot be used is restored from it.
// Failures are logged here, naming the file, and reported as codes.
class FileStorage {
 public:
  explicit FileStorage(std::filesystem::path path)
      : path_(std::move(path)), has_folder_(!path_.parent_path().empty()) {}
  FileStorage(const FileStorage&) = delete;
  FileStorage& operator=(const FileStorage&) = delete;

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

  // Hands the file's text to `decode`. No file and no previous generation:
  // 0, `decode` is not called. When the file cannot be read (300), `decode`
  // refuses its text, or it is missing beside a previous generation, the
  // previous generation goes to `decode`: taken, it is restored in the
  // file's place with one error line, and the result is 0. Otherwise the
  // first failure is logged and its code returned, and the next Write or
  // Delete keeps the file aside first (a blank file excepted).
  int Read(const Decoder& decode);
  // The folder part of the path is missing (a bare file name): 100.
  [[nodiscard]] bool HasFolder() const { return has_folder_; }
  // Deletes the file and its previous generation: 0 or 300.
  ActionResult<> Delete();
  // Writes "<file>.temp", flushes it and renames it over the file, the
  // replaced file becoming the previous generation, so a crash leaves the
  // old or the new file whole: 0 or 300. A file the last Read could not use
  // is first renamed "<file>.unreadable"; when that fails, nothing is
  // written (300).
  ActionResult<> Write(std::string_view text);

 private:
  void KeepAsideIfUnreadable();

  std::filesystem::path path_;
  // Known once: asking the path on each save would build its folder's path.
  bool has_folder_;
  std::mutex lock_;
  bool unreadable_ = false;
};

// Logs the exception being handled, wrapped in one that names `path`.
void LogCurrentFileError(std::string_view what, const std::filesystem::path& path);

// The exception being handled, wrapped in one that names `path`.
std::exception_ptr CurrentFileError(std::string_view what, const std::filesystem::path& path);

}  // namespace Calmorren::Data
