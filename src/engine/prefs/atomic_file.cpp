#include "engine/prefs/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {
namespace {

[[noreturn]] void Fail(const char* what, const std::filesystem::path& path, int error) {
  throw std::filesystem::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

// Owns a POSIX descriptor.
class FileDescriptor {
 public:
  FileDescriptor(const std::filesystem::path& path, int flags) : path_(path), fd_(::open(path.c_str(), flags, 0644)) {
    if (fd_ < 0) Fail("cannot open", path_, errno);
  }
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  void WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
      if (written < 0) {
        if (errno == EINTR) continue;
        Fail("cannot write", path_, errno);
      }
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
  }
  std::string ReadAll() {
    std::string text;
    char buffer[16384];
    for (;;) {
      const ssize_t got = ::read(fd_, buffer, sizeof buffer);
      if (got < 0) {
        if (errno == EINTR) continue;
        Fail("cannot read", path_, errno);
      }
      if (got == 0) return text;
      text.append(buffer, static_cast<std::size_t>(got));
    }
  }
  void Sync() {
    if (::fsync(fd_) != 0) Fail("cannot flush", path_, errno);
  }
  void Close() {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) Fail("cannot close", path_, errno);
  }

 private:
  std::filesystem::path path_;
  int fd_;
};

}  // namespace

std::filesystem::path TemporarySiblingOf(const std::filesystem::path& target) {
  std::filesystem::path temp = target;
  temp += ".temp";
  return temp;
}

void WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
  const std::filesystem::path folder = target.parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder);
  const std::filesystem::path temp = TemporarySiblingOf(target);
  {
    FileDescriptor file(temp, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC);
    file.WriteAll(bytes);
    file.Sync();
    file.Close();
  }
  std::filesystem::rename(temp, target);
  // The rename is durable only once the folder entry is on disk.
  FileDescriptor dir(folder.empty() ? std::filesystem::path(".") : folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  dir.Sync();
}

std::string ReadWholeFile(const std::filesystem::path& path) {
  FileDescriptor file(path, O_RDONLY | O_CLOEXEC);
  return file.ReadAll();
}

}  // namespace engine
