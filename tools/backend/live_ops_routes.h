#pragma once

#include <atomic>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace httplib {
class Server;
}

namespace glimo::backend {

// POST /api/v3/init and /api/v3/campaigns: the live-ops server. Requests
// carry no signature. A body that is not an object with every member of
// the common request is answered 400. Init answers the authored catalogue
// ("catalog") with empty events and rewards, and the authored creatives
// when asked to serve them (the game's server does); campaigns answers
// the creatives of every authored campaign whose trigger the request
// carries. A request carrying a refused trigger is answered 422.
//
// Faults, by query (?delay_ms=N, ?status=N, ?drop=1, ?malformed=1,
// ?fail_first=N answered 500) or scripted for the next requests in order.
class LiveOpsRoutes {
 public:
  struct Fault {
    long delayMs = 0;
    int status = 0;  // 0: answer normally
    bool drop = false;
    bool malformed = false;
  };
  struct Request {
    std::string path;
    std::string body;
    bool signed_ = false;  // a "Signature" or "Authorization" header came
    int status = 0;
  };

  LiveOpsRoutes(const std::atomic<bool>& stopping, const std::filesystem::path& contentFolder);

  void Register(httplib::Server& server);

  void ScriptFaults(const std::string& path, const std::vector<Fault>& faults);
  // Requests that carry a trigger named `name` are refused from now on.
  void RefuseTrigger(std::string name);
  void ServeInitCreatives(bool serve) { serveInitCreatives_ = serve; }
  [[nodiscard]] std::vector<Request> Requests() const;

 private:
  struct Outcome;
  Outcome Answer(const std::string& path, const std::string& body, Fault fault);

  const std::atomic<bool>& stopping_;
  mutable std::mutex lock_;
  std::string catalogue_;
  std::string campaigns_;
  std::string initCreatives_;
  std::atomic<bool> serveInitCreatives_{false};
  std::map<std::string, std::deque<Fault>> scripts_;
  std::vector<std::string> refused_;
  std::map<std::string, long> counts_;
  std::vector<Request> requests_;
};

}  // namespace glimo::backend
