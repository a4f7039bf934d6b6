/*
 * Reads, writes and deletes one file through the shared saver, with a decoder supplied by the
 * caller judging whether its text is usable. Read falls back to the previous generation and
 * records in unreadable_ whether the file was refused; the next Write or Delete uses that mark to
 * keep the refused file aside first. One lock covers the mark and the file work.
 */
#include "foundation/file_storage.h"

#include <stdexcept>

#include "engine/prefs/atomic_file.h"
#include "engine/prefs/file_saver.h"
#include "engine/prefs/file_system.h"
#include "engine/runtime/log.h"
#include "foundation/text_encoding.h"

namespace Calmorren::Data {

// Call this from inside a catch block: the exception being handled is nested under the new
// message, and the throw and catch here just turn the pair into a pointer.
std::exception_ptr CurrentFileError(std::string_view what, const std::filesystem::path& path) {
  try {
    std::throw_with_nested(std::runtime_error(std::string(what) + " [" + path.string() + "]"));
  } catch (const std::exception&) {
    return std::current_exception();
  }
}

void LogCurrentFileError(std::string_view what, const std::filesystem::path& path) {
  engine::Log::Exception(CurrentFileError(what, path));
}

std::optional<Refusal> DecodeJsonText(const std::filesystem::path& path, const std::string& text,
                                      const std::function<void(const std::string&)>& parse) {
  if (text.find_first_not_of(" \t\r\n\v\f") == std::string::npos)
    return Refusal{ErrorCode::DataSourceEmpty,
                   std::make_exception_ptr(std::runtime_error("Contents of file [" + path.string() +
                                                              "] are invalid (empty or whitespace only)"))};
  try {
    parse(text);
    return std::nullopt;
  } catch (const std::exception&) {
    return Refusal{ErrorCode::JsonDeserializationError, CurrentFileError("Cannot parse the contents of file", path)};
  }
}

namespace {

// Gives the outermost message alone, without nested ones; the pointer must not be null.
std::string WhatOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  }
}

}  // namespace

int FileStorage::Read(const Decoder& decode) {
  const std::lock_guard guard(lock_);
  unreadable_ = false;
  // Unsaved content is consulted before the disk, which may still hold an older state. An outer
  // value with nothing inside reads as no file, and the decoder is not called.
  if (const auto pending = engine::Saver().Pending(path_)) {
    if (!*pending) return ErrorCode::None;
    const std::optional<Refusal> refused = decode(DecodeFileText(**pending));
    if (!refused) return ErrorCode::None;
    engine::Log::Exception(refused->error);
    return refused->code;
  }
  std::optional<Refusal> refusal;
  if (engine::Files().Exists(path_)) {
    try {
      refusal = decode(DecodeFileText(engine::ReadWholeFile(path_)));
    } catch (const std::exception&) {
      refusal = Refusal{ErrorCode::FileSystemError, CurrentFileError("Cannot read file", path_)};
    }
    if (!refusal) return ErrorCode::None;
  }
  const std::string why = refusal ? WhatOf(refusal->error) : "it is missing";
  // The decoder can run again on restored text within one Read, so it must overwrite what an
  // earlier call left behind.
  const auto taken = [&decode](const std::string& text) { return !decode(DecodeFileText(text)); };
  if (engine::RestorePreviousGeneration(path_, why, taken)) return ErrorCode::None;
  // A missing file with nothing to restore is no error.
  if (!refusal) return ErrorCode::None;
  engine::Log::Exception(refusal->error);
  // An empty or blank file holds nothing worth keeping, so the next Write may replace it directly.
  unreadable_ = refusal->code != ErrorCode::DataSourceEmpty;
  return refusal->code;
}

ActionResult<> FileStorage::Delete() {
  try {
    const std::lock_guard guard(lock_);
    KeepAsideIfUnreadable();
    engine::Saver().Remove(path_);
    return ActionResult<>(ErrorCode::None);
  } catch (const std::exception&) {
    LogCurrentFileError("Cannot delete file", path_);
    return ActionResult<>(ErrorCode::FileSystemError);
  }
}

ActionResult<> FileStorage::Write(std::string_view text) {
  try {
    const std::lock_guard guard(lock_);
    // Must precede the save, which would replace the refused contents. If it throws, nothing is
    // saved.
    KeepAsideIfUnreadable();
    engine::Saver().Save(path_, text, engine::Replaced::KeptAsPrevious);
    return ActionResult<>(ErrorCode::None);
  } catch (const std::exception&) {
    LogCurrentFileError("Cannot save file", path_);
    return ActionResult<>(ErrorCode::FileSystemError);
  }
}

void FileStorage::KeepAsideIfUnreadable() {
  if (!unreadable_ || !engine::Files().Exists(path_)) return;
  const std::filesystem::path aside = engine::KeepAside(path_);
  // Cleared after KeepAside has returned, so a failed attempt is repeated next time.
  unreadable_ = false;
  engine::Log::Error("File [" + path_.string() + "] could not be read; kept as [" + aside.string() + "]");
}

}  // namespace Calmorren::Data
