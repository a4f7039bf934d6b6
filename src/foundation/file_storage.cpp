#include "foundation/file_storage.h"

#include <exception>
#include <stdexcept>

#include "engine/prefs/atomic_file.h"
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
  std::error_code ignored;
  if (!std::filesystem::exists(path_, ignored)) return {std::nullopt, ErrorCode::None};
  try {
    std::string bytes;
    {
      const std::lock_guard guard(lock_);
      bytes = engine::ReadWholeFile(path_);
    }
    return {DecodeFileText(bytes), ErrorCode::None};
  } catch (const std::exception&) {
    LogCurrentFileError("Cannot read file", path_);
    return {std::nullopt, ErrorCode::FileSystemError};
  }
}

ActionResult<> FileStorage::Delete() {
  try {
    const std::lock_guard guard(lock_);
    std::filesystem::remove(path_);
    return ActionResult<>(ErrorCode::None);
  } catch (const std::exception&) {
    LogCurrentFileError("Cannot delete file", path_);
    return ActionResult<>(ErrorCode::FileSystemError);
  }
}

ActionResult<> FileStorage::Write(std::string_view text) {
  try {
    const std::lock_guard guard(lock_);
    engine::WriteFileAtomically(path_, text);
    return ActionResult<>(ErrorCode::None);
  } catch (const std::exception&) {
    LogCurrentFileError("Cannot save file", path_);
    return ActionResult<>(ErrorCode::FileSystemError);
  }
}

}  // namespace Calmorren::Data
