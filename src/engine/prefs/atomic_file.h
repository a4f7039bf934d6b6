#pragma once

#include <filesystem>
#include <string>
#include <string_view>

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
