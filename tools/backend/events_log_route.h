#pragma once

#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "backend/record_file.h"
#include "backend/signature_key.h"

namespace httplib {
class Server;
}

namespace glimo::backend {

// POST /api/v4/events/log: analytics batches
//   {"wifi": bool, "token": "<non-empty>", "events": [record, ...]}
// where each record is an object with the members id, name, game_type,
// screen_name, argument_type, argument_value, subgame, payload, created_at,
// app_version, offline, session_id in that order. As on the handshake, a
// request without the "Signature" of the key gets 401; then a malformed
// body gets 400, and a token that is empty or that the handshake did not
// issue 401; a valid batch gets the next scripted status (200 once the
// script is used up). Valid batches are kept and, with a record file,
// appended to it as one JSON line per event (the token is not written;
// "token_issued" says that the handshake issued it).
class EventsLogRoute {
 public:
  struct Batch {
    std::string body;
    int status;
  };

  explicit EventsLogRoute(const SignatureKey& signatureKey) : signatureKey_(signatureKey) {}

  void Register(httplib::Server& server);

  // Answers the next valid batches with these statuses, in order.
  void ScriptStatuses(const std::vector<int>& statuses);
  // Appends every received event to `path` as a JSON line.
  void RecordTo(const std::filesystem::path& path);
  // Says whether a batch's token was issued by this server's handshake;
  // until this is given no token is.
  void KnowTokensBy(std::function<bool(const std::string&)> isIssued);
  // Prints a line per valid batch (its status and event names) to `out`.
  void LogTo(std::FILE* out);
  // The valid batches received so far, oldest first.
  [[nodiscard]] std::vector<Batch> Batches() const;

 private:
  const SignatureKey& signatureKey_;
  mutable std::mutex lock_;
  std::deque<int> script_;
  std::vector<Batch> batches_;
  RecordFile record_;
  std::FILE* log_ = nullptr;
  std::function<bool(const std::string&)> isIssued_;
};

}  // namespace glimo::backend
