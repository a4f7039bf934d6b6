#include "foundation/file_storage.h"

#include <exception>
#include <stdexcept>

#include "engine/prefs/atomic_file.h"
#include "engine/prefs/file_system.h"
#include "engine/runtime/log.h"
#include "foundation/text_encoding.h"

namespace Calmorren::Data {

void LogCurrentFileError(std::string_view what, const std::filesystem::path& path) {
  try {
    std::throw_with_nested(std::runtime_error(std::string(what) + " [" + path.string() + "]"));
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
  }
}

ActionResult<std::string> FileStorage::Read() {
  const std::lock_guard guard(lock_);
  unreadable_ = false;
  if (!engine::Files().Exists(path_)) return {std::nullopt, ErrorCode::None};
  try {
    return {DecodeFileText(engine::ReadWholeFile(path_)), ErrorCode::None};
  } catch (const std::exception&) {
    unreadable_ = true;
    LogCurrentFileError("Cannot read file", path_);
    return {std::nullopt, ErrorCode::FileSystemError};
  }
}

ActionResult<> FileStorage::Delete() {
  try {
    const std::lock_guard guard(lock_);
    KeepAsideIfUnreadable();
    engine::RemoveFile(path_);
    return ActionResult<>(ErrorCode::None);
  } catch (const std::exception&) {
    LogCurrentFileError("Cannot delete file", path_);
    return ActionResult<>(ErrorCode::FileSystemError);
  }
}

ActionResult<> FileStorage::Write(std::string_view text) {
  try {
    const std::lock_guard guard(lock_);
    KeepAsideIfUnreadable();
    engine::WriteFileAtomically(path_, text);
    return ActionResult<>(ErrorCode::None);
  } catch (const std::exception&) {
    LogCurrentFileError("Cannot save file", path_);
    return ActionResult<>(ErrorCode::FileSystemError);
  }
}

}  // namespace Calmorren::Data

namespace Calmorren::Data {

void FileStorage::MarkUnreadable() {
  const std::lock_guard guard(lock_);
  unreadable_ = true;
}

void FileStorage::KeepAsideIfUnreadable() {
  if (!unreadable_ || !engine::Files().Exists(path_)) return;
  const std::filesystem::path aside = engine::KeepAside(path_);
  unreadable_ = false;
  engine::Log::Error("File [" + path_.string() + "] could not be read; kept as [" + aside.string() + "]");
}

}  // namespace Calmorren::Data
