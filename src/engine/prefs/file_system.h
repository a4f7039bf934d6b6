#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The file operations every save and every file source stands on. The game
// uses the real one; tests put in one that fails chosen calls or drops
// what was not yet synced, as a crash would. Failures throw
// std::filesystem::filesystem_error naming the file.
class FileSystem {
 public:
  using Handle = int;

  virtual ~FileSystem() = default;

  [[nodiscard]] virtual bool Exists(const std::filesystem::path& path) = 0;
  [[nodiscard]] virtual bool IsFolder(const std::filesystem::path& path) = 0;
  virtual std::string Read(const std::filesystem::path& path) = 0;
  virtual void CreateFolders(const std::filesystem::path& folder) = 0;
  // Creates or empties the file and opens it for writing.
  virtual Handle Open(const std::filesystem::path& path) = 0;
  virtual void Write(Handle file, std::string_view bytes) = 0;
  virtual void Sync(Handle file) = 0;
  virtual void Close(Handle file) = 0;
  virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // Gives the file `from` the second name `to`, which must not exist: a
  // hard link, or a copy where the file system has no links.
  virtual void Link(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // True when there was a file to remove.
  virtual bool Remove(const std::filesystem::path& path) = 0;
  // Makes the folder's entries (renames, removals) durable.
  virtual void SyncFolder(const std::filesystem::path& folder) = 0;
};

// The operating system's files.
FileSystem& RealFileSystem();

// The file system in use: the real one unless a ScopedFileSystem is alive.
FileSystem& Files();

// Puts `files` in use for this object's life (tests only).
class ScopedFileSystem {
 public:
  explicit ScopedFileSystem(FileSystem& files);
  ~ScopedFileSystem();
  ScopedFileSystem(const ScopedFileSystem&) = delete;
  ScopedFileSystem& operator=(const ScopedFileSystem&) = delete;

 private:
  FileSystem* previous_;
};

}  // namespace engine
