#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace httplib {
class Server;
}

namespace glimo::backend {

// GET <prefix><name>: the files of one folder, or bytes a test published
// under that name: the live-ops creative files (asset bundles, their
// manifests, PNG and JPEG pictures) on /liveops/files/, the house-ad videos
// on /ads/videos/. Only plain file names are served.
//
// Faults, by query: ?status=N, ?delay_ms=N, ?drop=1 (half the body, then
// hang up), ?corrupt=1 (one byte changed), ?announce=N (a Content-Length
// of N, then filler for as long as the client reads). Every request is
// counted by the server (HitCount). While refusing, every request is
// hung up on before a reply, as if the server were down.
class LiveOpsFilesRoute {
 public:
  static constexpr const char* kPrefix = "/liveops/files/";

  LiveOpsFilesRoute(const std::atomic<bool>& stopping, std::filesystem::path folder, std::string prefix = kPrefix);

  void Register(httplib::Server& server);
  void Publish(const std::string& name, std::string bytes);
  void SetRefusing(bool refusing) { refusing_ = refusing; }

 private:
  std::optional<std::string> File(const std::string& name) const;

  const std::atomic<bool>& stopping_;
  std::filesystem::path folder_;
  std::string prefix_;
  std::atomic<bool> refusing_{false};
  mutable std::mutex lock_;
  std::map<std::string, std::string> published_;
};

}  // namespace glimo::backend
