#pragma once

#include <sys/socket.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace test_support {

// Forks a test's children from a helper process made while the test has no
// other thread yet. Under qemu-user (the 64-bit Arm test run) a child forked
// from a process with threads cannot start a thread of its own: it hangs on
// a lock of the emulator or the emulator aborts. Make it before anything
// starts a thread (a TestBackend). Each role runs in a new child of the
// helper with a text, a number and a file descriptor from the test, and
// must end the process itself.
class ForkHelper {
 public:
  using Role = std::function<void(const std::string& text, std::int64_t number, int fd)>;

  explicit ForkHelper(std::vector<Role> roles) {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) throw std::runtime_error("ForkHelper: no socket pair");
    helper_ = ::fork();
    if (helper_ < 0) throw std::runtime_error("ForkHelper: fork failed");
    if (helper_ == 0) {
      ::close(ends[0]);
      Serve(ends[1], roles);
    }
    ::close(ends[1]);
    socket_ = ends[0];
  }
  ~ForkHelper() {
    ::close(socket_);  // the helper ends at the end of its requests
    int status = 0;
    ::waitpid(helper_, &status, 0);
  }
  ForkHelper(const ForkHelper&) = delete;
  ForkHelper& operator=(const ForkHelper&) = delete;

  // A new child running role `role`; `fd` (-1 for none) stays open here.
  pid_t Fork(std::size_t role, const std::string& text, std::int64_t number, int fd = -1) {
    return static_cast<pid_t>(Ask({kFork, static_cast<std::int64_t>(role), number, text.size()}, text, fd));
  }
  // The wait status of a child Fork made, once it has ended; -1 when unknown.
  int Wait(pid_t child) { return static_cast<int>(Ask({kWait, child, 0, 0}, "", -1)); }

 private:
  enum Op : std::int64_t { kFork, kWait };
  struct Request {
    std::int64_t op;
    std::int64_t value;  // the role, or the child to wait for
    std::int64_t number;
    std::uint64_t length;
  };

  std::int64_t Ask(const Request& request, const std::string& text, int fd) const {
    SendWithDescriptor(socket_, request, fd);
    std::int64_t reply = -1;
    if (!WriteAll(socket_, text.data(), text.size()) ||
        !ReadAll(socket_, reinterpret_cast<char*>(&reply), sizeof reply))
      throw std::runtime_error("ForkHelper: the helper is gone");
    return reply;
  }

  static bool WriteAll(int socket, const char* bytes, std::size_t count) {
    for (ssize_t done = 0; count > 0; bytes += done, count -= static_cast<std::size_t>(done))
      if ((done = ::write(socket, bytes, count)) <= 0) return false;
    return true;
  }
  static bool ReadAll(int socket, char* bytes, std::size_t count) {
    for (ssize_t done = 0; count > 0; bytes += done, count -= static_cast<std::size_t>(done))
      if ((done = ::read(socket, bytes, count)) <= 0) return false;
    return true;
  }

  static void SendWithDescriptor(int socket, Request request, int fd) {
    iovec part{&request, sizeof request};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    if (fd >= 0) {
      message.msg_control = control;
      message.msg_controllen = sizeof control;
      cmsghdr* header = CMSG_FIRSTHDR(&message);
      header->cmsg_level = SOL_SOCKET;
      header->cmsg_type = SCM_RIGHTS;
      header->cmsg_len = CMSG_LEN(sizeof(int));
      std::memcpy(CMSG_DATA(header), &fd, sizeof fd);
    }
    if (::sendmsg(socket, &message, 0) != static_cast<ssize_t>(sizeof request))
      throw std::runtime_error("ForkHelper: the helper is gone");
  }
  // False at the end of the requests.
  static bool ReceiveWithDescriptor(int socket, Request& request, int& fd) {
    iovec part{&request, sizeof request};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message{};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    if (::recvmsg(socket, &message, 0) != static_cast<ssize_t>(sizeof request)) return false;
    fd = -1;
    if (const cmsghdr* header = CMSG_FIRSTHDR(&message); header != nullptr && header->cmsg_type == SCM_RIGHTS)
      std::memcpy(&fd, CMSG_DATA(header), sizeof fd);
    return true;
  }

  [[noreturn]] static void Serve(int socket, const std::vector<Role>& roles) {
    Request request{};
    int fd = -1;
    while (ReceiveWithDescriptor(socket, request, fd)) {
      std::string text(request.length, '\0');
      if (!ReadAll(socket, text.data(), text.size())) break;
      std::int64_t reply = -1;
      if (request.op == kFork) {
        reply = ::fork();
        if (reply == 0) {
          ::close(socket);
          roles.at(static_cast<std::size_t>(request.value))(text, request.number, fd);
          ::_exit(70);
        }
      } else {
        int status = 0;
        const auto child = static_cast<pid_t>(request.value);
        if (::waitpid(child, &status, 0) == child) reply = status;
      }
      if (fd >= 0) ::close(fd);
      if (!WriteAll(socket, reinterpret_cast<const char*>(&reply), sizeof reply)) break;
    }
    ::_exit(0);
  }

  pid_t helper_ = -1;
  int socket_ = -1;
};

}  // namespace test_support
