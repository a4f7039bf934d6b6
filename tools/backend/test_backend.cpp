/*
 * Runs the backend server on a thread of its own and steps a player loop until a condition holds.
 * The constructor binds first, so the port is known before the thread starts listening, and
 * returns only once the server reports that it is running.
 */
#include "backend/test_backend.h"

#include <stdexcept>

#include "engine/runtime/player_loop.h"

namespace glimo::backend {

TestBackend::TestBackend() {
  port_ = server_.Bind("127.0.0.1", 0);
  if (port_ < 0) throw std::runtime_error("TestBackend: no free loopback port");
  thread_ = std::thread([this] { server_.Listen(); });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!server_.IsRunning()) {
    if (std::chrono::steady_clock::now() > deadline) {
      server_.Stop();
      // A throwing constructor runs no destructor for this object, and destroying a joinable
      // std::thread ends the process, so the thread is joined here.
      thread_.join();
      throw std::runtime_error("TestBackend: the server did not start");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

TestBackend::~TestBackend() {
  server_.Stop();
  if (thread_.joinable()) thread_.join();
}

std::string TestBackend::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
std::string TestBackend::Url(const std::string& path) const { return BaseUrl() + path; }

bool PumpUntil(engine::PlayerLoop& loop, const std::function<bool()>& done, std::chrono::milliseconds timeout,
               double frame_seconds) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // `done` is asked before the clock, so a condition that already holds succeeds even with a zero
  // timeout.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    loop.StepFrame(frame_seconds);
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  return true;
}

}  // namespace glimo::backend
