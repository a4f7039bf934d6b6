#include "engine/prefs/atomic_file.h"

#include <exception>

#include "engine/prefs/file_system.h"
#include "engine/runtime/log.h"

namespace engine {

std::filesystem::path TemporarySiblingOf(const std::filesystem::path& target) {
  std::filesystem::path temp = target;
  temp += ".temp";
  return temp;
}

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
  FileSystem& files = Files();
  const std::filesystem::path folder = target.parent_path();
  if (!folder.empty()) files.CreateFolders(folder);
  const std::filesystem::path temp = TemporarySiblingOf(target);
  // Opening empties a stale ".temp" a kill left behind.
  const FileSystem::Handle file = files.Open(temp);
  try {
    files.Write(file, bytes);
    files.Sync(file);
  } catch (...) {
    try {
      files.Close(file);
    } catch (const std::exception&) {
      // The first failure is the one to report.
    }
    throw;
  }
  files.Close(file);
  files.Rename(temp, target);
  try {
    // The rename is durable only once the folder entry is on disk.
    files.SyncFolder(folder.empty() ? std::filesystem::path(".") : folder);
  } catch (const std::exception& error) {
    Log::Warning("Saved [" + target.string() + "] but its folder could not be flushed: " + error.what());
  }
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
