#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/file_system.h"

namespace engine {

// The sibling a save writes first: the target's file name plus ".temp".
std::filesystem::path TemporarySiblingOf(const std::filesystem::path& target);

// The sibling that holds a store's previous generation: the file name plus ".bak".
std::filesystem::path PreviousGenerationOf(const std::filesystem::path& target);

// What a commit does with the file it replaces.
enum class Replaced {
  Dropped,
  // Kept as the ".bak" sibling (a link made just before the new file is
  // renamed over it), so a store always has a good copy beside it and is
  // never missing, whenever the save is stopped. A whole-bytes save of a new
  // store makes the ".bak" a copy of it.
  KeptAsPrevious,
};

// The paths a save of one target goes through, made once: a writer saving
// the same file again and again keeps them rather than building them anew.
struct AtomicFilePaths {
  explicit AtomicFilePaths(std::filesystem::path file);

  std::filesystem::path target;
  std::filesystem::path temp;      // TemporarySiblingOf(target)
  std::filesystem::path previous;  // PreviousGenerationOf(target)
  std::filesystem::path folder;    // "." for a bare file name
};

// Replaces `target` with `bytes` so that a crash at any moment leaves either
// the old or the new file, never a torn one: creates the missing folders,
// writes the ".temp" sibling (emptying a stale one), flushes it to
// disk, renames it over the target and flushes the folder. Throws
// std::filesystem::filesystem_error naming the file on failure; the target
// then keeps its old contents. A failed folder flush after the rename is
// only logged: the new contents are in place.
void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         Replaced replaced = Replaced::Dropped);
// The same without logging, for threads that may not log: returns the
// warning of a failed folder flush.
[[nodiscard]] std::optional<std::string> WriteFileAtomicallyQuietly(const std::filesystem::path& target,
                                                                    std::string_view bytes, Replaced replaced);
[[nodiscard]] std::optional<std::string> WriteFileAtomicallyQuietly(const AtomicFilePaths& paths,
                                                                    std::string_view bytes, Replaced replaced);

// The same for contents that arrive in pieces (a download): the pieces go
// to the ".temp" sibling as they come, Commit flushes it and renames it over
// the target. Dropped uncommitted (a failed transfer), it removes the
// ".temp" and the target keeps its old contents. Failures throw as above.
class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(std::filesystem::path target, Replaced replaced = Replaced::Dropped);
  // Through paths made beforehand, which outlive the writer.
  AtomicFileWriter(const AtomicFilePaths& paths, Replaced replaced);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  void Write(std::string_view bytes);
  void Commit();
  // Commit without logging: returns the warning of a failed folder flush.
  [[nodiscard]] std::optional<std::string> CommitQuietly();

 private:
  void CloseQuietly() noexcept;

  std::optional<AtomicFilePaths> owned_;
  const AtomicFilePaths& paths_;
  Replaced replaced_;
  FileSystem::Handle file_;
  bool open_ = true;
  bool committed_ = false;
};

// Reads a whole file; throws std::filesystem::filesystem_error naming it.
std::string ReadWholeFile(const std::filesystem::path& path);

// Deletes `target` with its previous generation (first, so a crash cannot
// bring back what was deleted) and any stale ".temp" sibling; true when
// `target` was there.
bool RemoveFile(const std::filesystem::path& target);

// Renames a file that could not be read to "<name>.unreadable" (or
// "<name>.unreadable-2", ... when that is taken) so a later save cannot
// overwrite it, and returns the new path. Throws filesystem_error when the
// file cannot be moved.
std::filesystem::path KeepAside(const std::filesystem::path& target);

// Brings back a store whose file is missing or cannot be used (`why`) from
// its previous generation, when there is one that `usable` takes: the bad
// file is kept aside, the previous generation's text written in its place
// and one error line logged. Returns that text; nullopt (nothing touched)
// when there is no usable previous generation. Never throws for a file.
std::optional<std::string> RestorePreviousGeneration(const std::filesystem::path& target, std::string_view why,
                                                     const std::function<bool(const std::string&)>& usable);

}  // namespace engine
