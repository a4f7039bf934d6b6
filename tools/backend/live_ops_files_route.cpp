/*
 * Serves files by plain name, from bytes published in memory or else from a folder on disk, and
 * can spoil the answer on request. The handler settles refusal, delay and scripted status before
 * it looks the file up, then applies the faults that need a body. Published bytes sit behind a
 * mutex, while the refusing switch is atomic and read without it.
 */
#include "backend/live_ops_files_route.h"

#include <httplib.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "backend/route_helpers.h"

namespace glimo::backend {
namespace {

// The match is case-sensitive: "a.PNG" goes out as a plain byte stream.
const char* ContentType(const std::string& name) {
  if (name.ends_with(".png")) return "image/png";
  if (name.ends_with(".jpg") || name.ends_with(".jpeg")) return "image/jpeg";
  if (name.ends_with(".mp4")) return "video/mp4";
  return "application/octet-stream";
}

// Announces `length` bytes and streams filler towards it for as long as
// the client reads and the server runs.
void AnnounceAndStream(httplib::Response& response, std::uint64_t length, const char* type) {
  // The filler is made in pieces of at most 64 KiB as the client reads, so a huge announced length
  // takes no matching memory. A failed write returns false, which ends the stream.
  response.set_content_provider(static_cast<std::size_t>(length), type,
                                [](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                  const std::string filler(std::min<std::size_t>(length - offset, 64 * 1024), 'x');
                                  return sink.write(filler.data(), filler.size());
                                });
}

}  // namespace

LiveOpsFilesRoute::LiveOpsFilesRoute(const std::atomic<bool>& stopping, std::filesystem::path folder,
                                     std::string prefix)
    : stopping_(stopping), folder_(std::move(folder)), prefix_(std::move(prefix)) {}

void LiveOpsFilesRoute::Publish(const std::string& name, std::string bytes) {
  const std::lock_guard guard(lock_);
  published_.insert_or_assign(name, std::move(bytes));
}

// Published bytes win over a file of the same name on disk, but their name must pass the same
// check. An empty file on disk counts as missing.
std::optional<std::string> LiveOpsFilesRoute::File(const std::string& name) const {
  if (!IsPlainFileName(name)) return std::nullopt;
  {
    const std::lock_guard guard(lock_);
    if (const auto found = published_.find(name); found != published_.end()) return found->second;
  }
  const std::string bytes = ReadFileOr(folder_ / name, "");
  if (bytes.empty()) return std::nullopt;
  return bytes;
}

void LiveOpsFilesRoute::Register(httplib::Server& server) {
  // The prefix becomes part of a regular expression, so special characters in it act as a pattern.
  server.Get(prefix_ + "([^/]+)", [this](const httplib::Request& request, httplib::Response& response) {
    const std::string name = request.matches[1];
    if (refusing_) {
      SendHalfAndDrop(response, "down", ContentType(name));
      return;
    }
    Wait(ParamAsLong(request, "delay_ms", 0, 0, kMaxWaitMillis), stopping_);
    // Comes before the lookup, so a scripted status is answered even for a name that does not
    // exist.
    if (const long status = ParamAsLong(request, "status", 0, 0, 599); status != 0) {
      response.status = static_cast<int>(status);
      response.set_content("scripted status", "text/plain");
      return;
    }
    std::optional<std::string> body = File(name);
    if (!body) {
      response.status = 404;
      response.set_content("no such file", "text/plain");
      return;
    }
    // The file must exist, but only its name matters here, for the content type.
    if (request.has_param("announce")) {
      AnnounceAndStream(response, std::stoull(request.get_param_value("announce")), ContentType(name));
      return;
    }
    // XOR with a nonzero value is sure to change the byte: in a body of 10 bytes, index 5 holding
    // 0x78 becomes 0x22.
    if (request.has_param("corrupt")) (*body)[body->size() / 2] = static_cast<char>((*body)[body->size() / 2] ^ 0x5A);
    if (request.has_param("drop")) {
      SendHalfAndDrop(response, std::move(*body), ContentType(name));
      return;
    }
    response.set_content(std::move(*body), ContentType(name));
  });
}

}  // namespace glimo::backend
