#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/prefs/file_system.h"

namespace engine {

// The sibling a save writes first: the target's file name plus ".temp".
std::filesystem::path TemporarySiblingOf(const std::filesystem::path& target);

// Replaces `target` with `bytes` so that a crash at any moment leaves either
// the old or the new file, never a torn one: creates the missing folders,
// writes the ".temp" sibling (emptying a stale one), flushes it to
// disk, renames it over the target and flushes the folder. Throws
// std::filesystem::filesystem_error naming the file on failure; the target
// then keeps its old contents. A failed folder flush after the rename is
// only logged: the new contents are in place.
void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// The same for contents that arrive in pieces (a download): the pieces go
// to the ".temp" sibling as they come, Commit flushes it and renames it over
// the target. Dropped uncommitted (a failed transfer), it removes the
// ".temp" and the target keeps its old contents. Failures throw as above.
class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(std::filesystem::path target);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  void Write(std::string_view bytes);
  void Commit();

 private:
  void CloseQuietly() noexcept;

  std::filesystem::path target_;
  std::filesystem::path temp_;
  FileSystem::Handle file_;
  bool open_ = true;
  bool committed_ = false;
};

// Reads a whole file; throws std::filesystem::filesystem_error naming it.
std::string ReadWholeFile(const std::filesystem::path& path);

// Deletes `target` and any stale ".temp" sibling; true when `target` was there.
bool RemoveFile(const std::filesystem::path& target);

// Renames a file that could not be read to "<name>.unreadable" (or
// "<name>.unreadable-2", ... when that is taken) so a later save cannot
// overwrite it, and returns the new path. Throws filesystem_error when the
// file cannot be moved.
std::filesystem::path KeepAside(const std::filesystem::path& target);

}  // namespace engine
