/*
 * Carries out the file steps of a save with POSIX calls and std::filesystem, and reports their
 * failures as filesystem_error. Files() hands out the implementation in use: the POSIX one, until
 * a ScopedFileSystem replaces it for its lifetime. A save runs Open, Write, Sync, Close and Rename
 * in that order, then SyncFolder. Write, Sync and Close know the file by its descriptor alone, so
 * Open records the path for their error messages.
 */
#include "engine/prefs/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <mutex>
#include <system_error>
#include <unordered_map>

namespace engine {
namespace {

[[noreturn]] void Fail(const char* what, const std::filesystem::path& path, int error) {
  throw std::filesystem::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

// Owns a POSIX descriptor for one whole-file read.
class ReadDescriptor {
 public:
  explicit ReadDescriptor(const std::filesystem::path& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    // Throwing from the constructor means the destructor does not run, so no negative descriptor
    // is closed.
    if (fd_ < 0) Fail("cannot open", path, errno);
  }
  ~ReadDescriptor() { ::close(fd_); }
  ReadDescriptor(const ReadDescriptor&) = delete;
  ReadDescriptor& operator=(const ReadDescriptor&) = delete;
  [[nodiscard]] int fd() const { return fd_; }

 private:
  int fd_;
};

// Handles are the descriptors themselves.
class PosixFileSystem final : public FileSystem {
 public:
  // A file past the size limit (ulimit -f) must fail its write, not kill the game.
  PosixFileSystem() { std::signal(SIGXFSZ, SIG_IGN); }

  // A path that cannot be examined counts as absent, as the error is dropped and the result is
  // then false.
  bool Exists(const std::filesystem::path& path) override {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
  }

  bool IsFolder(const std::filesystem::path& path) override {
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
  }

  std::string Read(const std::filesystem::path& path) override {
    const ReadDescriptor file(path);
    std::string text;
    char buffer[16384];
    for (;;) {
      const ssize_t got = ::read(file.fd(), buffer, sizeof buffer);
      if (got < 0) {
        if (errno == EINTR) continue;
        Fail("cannot read", path, errno);
      }
      if (got == 0) return text;
      text.append(buffer, static_cast<std::size_t>(got));
    }
  }

  void CreateFolders(const std::filesystem::path& folder) override { std::filesystem::create_directories(folder); }

  Handle Open(const std::filesystem::path& path) override {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) Fail("cannot open", path, errno);
    // The lock covers the table alone. Disk calls run outside it, so a slow write on one thread
    // does not hold up an open on another.
    const std::lock_guard guard(lock_);
    open_[fd] = path;
    return fd;
  }

  void Write(Handle file, std::string_view bytes) override {
    // A write may take fewer bytes than asked: if 4 of 10 are taken, the next round offers the
    // remaining 6. Empty input makes no call at all.
    while (!bytes.empty()) {
      const ssize_t written = ::write(file, bytes.data(), bytes.size());
      if (written < 0) {
        if (errno == EINTR) continue;
        Fail("cannot write", Descriptor(file), errno);
      }
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
  }

  void Sync(Handle file) override {
    if (::fsync(file) != 0) Fail("cannot flush", Descriptor(file), errno);
  }

  // The descriptor's entry stays: the system hands the number out again,
  // and its next Open reuses the entry's storage.
  void Close(Handle file) override {
    if (::close(file) == 0) return;
    // Kept before Descriptor runs, since its own work could change errno.
    const int error = errno;
    Fail("cannot close", Descriptor(file), error);
  }

  void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    std::filesystem::rename(from, to);
  }

  void Link(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (::link(from.c_str(), to.c_str()) == 0) return;
    const int error = errno;
    // These four mean a hard link cannot be made here (not supported, not permitted, another
    // device, too many links), so a copy stands in for it. Other errors are thrown, such as EEXIST
    // when `to` is taken, which is why a commit removes the old generation first.
    if (error != EPERM && error != EXDEV && error != EMLINK && error != EOPNOTSUPP) Fail("cannot link", to, error);
    std::filesystem::copy_file(from, to);
  }

  bool Remove(const std::filesystem::path& path) override { return std::filesystem::remove(path); }

  void SyncFolder(const std::filesystem::path& folder) override {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) Fail("cannot open", folder, errno);
    const int synced = ::fsync(fd);
    // Read before the close below, which may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (synced != 0) Fail("cannot flush", folder, error);
  }

 private:
  std::filesystem::path Descriptor(Handle file) const {
    const std::lock_guard guard(lock_);
    const auto it = open_.find(file);
    return it == open_.end() ? std::filesystem::path() : it->second;
  }

  // The background file writer opens files beside the main thread.
  mutable std::mutex lock_;
  // The path each descriptor was last opened for, named by failures.
  std::unordered_map<Handle, std::filesystem::path> open_;
};

FileSystem*& Active() {
  static FileSystem* active = &RealFileSystem();
  return active;
}

}  // namespace

FileSystem& RealFileSystem() {
  static PosixFileSystem files;
  return files;
}

FileSystem& Files() { return *Active(); }

// The pointer is swapped without a lock, and the background writer reads it through Files() too,
// so begin and end a scope while no other thread is using files.
ScopedFileSystem::ScopedFileSystem(FileSystem& files) : previous_(Active()) { Active() = &files; }
ScopedFileSystem::~ScopedFileSystem() { Active() = previous_; }

}  // namespace engine
