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

namespace {

FileSystem::Handle OpenTemporary(const std::filesystem::path& target) {
  FileSystem& files = Files();
  const std::filesystem::path folder = target.parent_path();
  if (!folder.empty()) files.CreateFolders(folder);
  // Opening empties a stale ".temp" a kill left behind.
  return files.Open(TemporarySiblingOf(target));
}

}  // namespace

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target)
    : target_(std::move(target)), temp_(TemporarySiblingOf(target_)), file_(OpenTemporary(target_)) {}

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
  FileSystem& files = Files();
  files.Sync(file_);
  open_ = false;
  files.Close(file_);
  files.Rename(temp_, target_);
  committed_ = true;
  const std::filesystem::path folder = target_.parent_path();
  try {
    // The rename is durable only once the folder entry is on disk.
    files.SyncFolder(folder.empty() ? std::filesystem::path(".") : folder);
  } catch (const std::exception& error) {
    Log::Warning("Saved [" + target_.string() + "] but its folder could not be flushed: " + error.what());
  }
}

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
  AtomicFileWriter file(target);
  file.Write(bytes);
  file.Commit();
}

std::string ReadWholeFile(const std::filesystem::path& path) { return Files().Read(path); }

bool RemoveFile(const std::filesystem::path& target) {
  FileSystem& files = Files();
  const std::filesystem::path temp = TemporarySiblingOf(target);
  if (files.Exists(temp)) files.Remove(temp);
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
