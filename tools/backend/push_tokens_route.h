#pragma once

#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace httplib {
class Server;
}

namespace glimo::backend {

// POST /api/push_tokens/submit: a device's push token and permission level
//   {"app_id", "install_id", "push_token" (text or null), "permission_level",
//    "os", "build_variant"}
// A body without exactly these six members, or with a non-text one (the
// token may be null), gets 400; a valid one gets the next scripted status
// (200 once the script is used up) and is kept.
class PushTokensRoute {
 public:
  struct Submission {
    std::string body;
    int status;
  };

  void Register(httplib::Server& server);
  void ScriptStatuses(const std::vector<int>& statuses);
  [[nodiscard]] std::vector<Submission> Submissions() const;

 private:
  mutable std::mutex lock_;
  std::deque<int> script_;
  std::vector<Submission> submissions_;
};

}  // namespace glimo::backend
