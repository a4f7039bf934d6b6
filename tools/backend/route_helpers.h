#pragma once

#include <algorithm>
#include <atomic>
#include <cctype>
#include <deque>
#include <filesystem>
#include <string>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace glimo::backend {

// The longest wait a route will make, so the server shuts down fast.
constexpr long kMaxWaitMillis = 10'000;

// The query parameter as a number clamped to [low, high]; `fallback` when
// it is absent or no number.
long ParamAsLong(const httplib::Request& request, const char* name, long fallback, long low, long high);
// Sleeps `millis`, waking early once `stopping` is set.
void Wait(long millis, const std::atomic<bool>& stopping);
// Announces `body.size()` bytes, sends the first half and hangs up.
void SendHalfAndDrop(httplib::Response& response, std::string body, const char* type);

// The whole file, or `fallback` when it cannot be read.
std::string ReadFileOr(const std::filesystem::path& path, std::string fallback);

// Letters, digits, "_", "-" and "." with no leading ".": a name that
// cannot reach outside the folder it is looked up in.
inline bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name.front() != '.' &&
         std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; });
}

// The next scripted status, taken off the script; 200 once it is used up.
inline int TakeScriptedStatus(std::deque<int>& script) {
  if (script.empty()) return 200;
  const int status = script.front();
  script.pop_front();
  return status;
}

}  // namespace glimo::backend
