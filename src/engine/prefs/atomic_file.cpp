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

namespace {

FileSystem::Handle OpenTemporary(const std::filesystem::path& target) {
  FileSystem& files = Files();
  const std::filesystem::path folder = target.parent_path();
  if (!folder.empty()) files.CreateFolders(folder);
  // Opening empties a stale ".temp" a kill left behind.
  return files.Open(TemporarySiblingOf(target));
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target, Replaced replaced)
    : target_(std::move(target)),
      temp_(TemporarySiblingOf(target_)),
      replaced_(replaced),
      file_(OpenTemporary(target_)) {}

AtomicFileWriter::~AtomicFileWriter() {
  if (committed_) return;
  CloseQuietly();
  try {
    Files().Remove(temp_);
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
  // Only a file can be a good generation; a folder in its place fails the save.
  if (replaced_ == Replaced::KeptAsPrevious && files.Exists(target_) && !files.IsFolder(target_))
    files.Rename(target_, PreviousGenerationOf(target_));
  files.Rename(temp_, target_);
  committed_ = true;
  const std::filesystem::path folder = target_.parent_path();
  try {
    // The rename is durable only once the folder entry is on disk.
    files.SyncFolder(folder.empty() ? std::filesystem::path(".") : folder);
  } catch (const std::exception& error) {
    return "Saved [" + target_.string() + "] but its folder could not be flushed: " + error.what();
  }
  return std::nullopt;
}

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, Replaced replaced) {
  if (const auto warning = WriteFileAtomicallyQuietly(target, bytes, replaced)) Log::Warning(*warning);
}

std::optional<std::string> WriteFileAtomicallyQuietly(const std::filesystem::path& target, std::string_view bytes,
                                                      Replaced replaced) {
  AtomicFileWriter file(target, replaced);
  file.Write(bytes);
  return file.CommitQuietly();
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
