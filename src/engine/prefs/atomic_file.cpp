#include "engine/prefs/atomic_file.h"

#include <exception>
#include <utility>

#include "engine/prefs/file_system.h"
#include "engine/runtime/log.h"

namespace engine {

std::filesystem::path TemporarySiblingOf(const std::filesystem::path& target) {
  std::filesystem::path temp = target;
  temp += ".temp";
  return temp;
}

std::filesystem::path PreviousGenerationOf(const std::filesystem::path& target) {
  std::filesystem::path previous = target;
  previous += ".bak";
  return previous;
}

AtomicFilePaths::AtomicFilePaths(std::filesystem::path file)
    : target(std::move(file)),
      temp(TemporarySiblingOf(target)),
      previous(PreviousGenerationOf(target)),
      folder(target.has_parent_path() ? target.parent_path() : std::filesystem::path(".")) {}

namespace {

FileSystem::Handle OpenTemporary(const AtomicFilePaths& paths) {
  FileSystem& files = Files();
  files.CreateFolders(paths.folder);
  // Opening empties a stale ".temp" a kill left behind.
  return files.Open(paths.temp);
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target, Replaced replaced)
    : owned_(std::in_place, std::move(target)), paths_(*owned_), replaced_(replaced), file_(OpenTemporary(paths_)) {}

AtomicFileWriter::AtomicFileWriter(const AtomicFilePaths& paths, Replaced replaced)
    : paths_(paths), replaced_(replaced), file_(OpenTemporary(paths_)) {}

AtomicFileWriter::~AtomicFileWriter() {
  if (committed_) return;
  CloseQuietly();
  try {
    Files().Remove(paths_.temp);
  } catch (const std::exception&) {
    // A stale ".temp" is emptied by the next write of this file.
  }
}

void AtomicFileWriter::CloseQuietly() noexcept {
  if (!open_) return;
  open_ = false;
  try {
    Files().Close(file_);
  } catch (const std::exception&) {
    // The first failure is the one to report.
  }
}

void AtomicFileWriter::Write(std::string_view bytes) { Files().Write(file_, bytes); }

void AtomicFileWriter::Commit() {
  if (const auto warning = CommitQuietly()) Log::Warning(*warning);
}

std::optional<std::string> AtomicFileWriter::CommitQuietly() {
  FileSystem& files = Files();
  files.Sync(file_);
  open_ = false;
  files.Close(file_);
  // Only a file can be a good generation; a folder in its place fails the
  // save. The previous generation is a second name of the file being
  // replaced, made before the one rename over it, so the store is never
  // missing: a kill before the rename leaves the old file in place.
  if (replaced_ == Replaced::KeptAsPrevious && files.Exists(paths_.target) && !files.IsFolder(paths_.target)) {
    if (files.Exists(paths_.previous)) files.Remove(paths_.previous);
    files.Link(paths_.target, paths_.previous);
  }
  files.Rename(paths_.temp, paths_.target);
  committed_ = true;
  try {
    // The rename is durable only once the folder entry is on disk.
    files.SyncFolder(paths_.folder);
  } catch (const std::exception& error) {
    return "Saved [" + paths_.target.string() + "] but its folder could not be flushed: " + error.what();
  }
  return std::nullopt;
}

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, Replaced replaced) {
  if (const auto warning = WriteFileAtomicallyQuietly(target, bytes, replaced)) Log::Warning(*warning);
}

std::optional<std::string> WriteFileAtomicallyQuietly(const std::filesystem::path& target, std::string_view bytes,
                                                      Replaced replaced) {
  return WriteFileAtomicallyQuietly(AtomicFilePaths(target), bytes, replaced);
}

std::optional<std::string> WriteFileAtomicallyQuietly(const AtomicFilePaths& paths, std::string_view bytes,
                                                      Replaced replaced) {
  const bool first = replaced == Replaced::KeptAsPrevious && !Files().Exists(paths.target);
  AtomicFileWriter file(paths, replaced);
  file.Write(bytes);
  std::optional<std::string> warning = file.CommitQuietly();
  if (!first || warning) return warning;
  // A store saved only once (a flag set once) has a good copy beside it
  // too: a copy of its first save, never a second name of that file, which
  // damage done to the file in place would reach.
  try {
    AtomicFileWriter copy(paths.previous, Replaced::Dropped);
    copy.Write(bytes);
    return copy.CommitQuietly();
  } catch (const std::exception& error) {
    return "Saved [" + paths.target.string() + "] but its previous generation could not be made: " + error.what();
  }
}

std::string ReadWholeFile(const std::filesystem::path& path) { return Files().Read(path); }

bool RemoveFile(const std::filesystem::path& target) {
  FileSystem& files = Files();
  for (const std::filesystem::path& sibling : {PreviousGenerationOf(target), TemporarySiblingOf(target)})
    if (files.Exists(sibling)) files.Remove(sibling);
  return files.Exists(target) && files.Remove(target);
}

std::filesystem::path KeepAside(const std::filesystem::path& target) {
  FileSystem& files = Files();
  std::filesystem::path aside = target;
  aside += ".unreadable";
  for (int copy = 2; files.Exists(aside); ++copy) {
    aside = target;
    aside += ".unreadable-" + std::to_string(copy);
  }
  files.Rename(target, aside);
  return aside;
}

}  // namespace engine

namespace engine {

std::optional<std::string> RestorePreviousGeneration(const std::filesystem::path& target, std::string_view why,
                                                     const std::function<bool(const std::string&)>& usable) {
  FileSystem& files = Files();
  const std::filesystem::path previous = PreviousGenerationOf(target);
  std::string text;
  try {
    if (!files.Exists(previous)) return std::nullopt;
    text = files.Read(previous);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  if (!usable(text)) return std::nullopt;
  std::string line = "File [" + target.string() + "] could not be used (" + std::string(why) + ")";
  try {
    if (files.Exists(target)) line += "; kept as [" + KeepAside(target).string() + "]";
    WriteFileAtomically(target, text);
    line += "; restored its previous generation from [" + previous.string() + "]";
  } catch (const std::exception& error) {
    // The text is good: the game goes on with it and saves it later.
    line += "; its previous generation [" + previous.string() + "] is used but could not be put back: " + error.what();
  }
  Log::Error(line);
  return text;
}

}  // namespace engine
