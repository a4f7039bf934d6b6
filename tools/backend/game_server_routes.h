#pragma once

#include <atomic>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/record_file.h"
#include "backend/signature_key.h"

namespace httplib {
class Server;
}

namespace glimo::backend {

// POST /api/v4/install_init and /api/v4/init: the game-server handshake.
// Every request must carry "Content-Type: application/json",
// "X-KVR-HOST-VERSION" and "Signature" equal to the configured key (401
// otherwise, and while no key is configured); a body that is not an object
// with every member of the request is answered 400. install_init issues a
// new token; init accepts only tokens issued by this server (422 with code
// 2000 for none, 2020 for an unknown one). A success carries the account,
// the progress and "settings", the served configuration document.
//
// Faults, by query (?delay_ms=N, ?status=N with ?code=N for 4xx bodies,
// ?drop=1, ?malformed=1, ?no_token=1, ?token_bytes=N for a token of N
// bytes, ?fail_first=N answered 500) or
// scripted for the next handshakes in order.
class GameServerRoutes {
 public:
  struct Fault {
    long delayMs = 0;
    int status = 0;  // 0: answer normally
    long code = 0;   // error code of a 4xx body
    bool drop = false;
    bool malformed = false;
    bool noToken = false;
    std::size_t tokenBytes = 0;  // 0: tokens of the usual length
  };
  struct Handshake {
    std::string path;
    std::string body;
    std::optional<std::string> signature;
    std::optional<std::string> hostVersion;
    std::optional<std::string> contentType;
    int status = 0;
  };

  GameServerRoutes(const std::atomic<bool>& stopping, SignatureKey& signatureKey,
                   const std::filesystem::path& settingsDocument);

  void Register(httplib::Server& server);

  // The key of every route that checks the signature, these and the others.
  void SetSignatureKey(std::optional<std::string> key) { signatureKey_.Set(std::move(key)); }
  // The configuration document sent as "settings" (JSON text).
  void SetSettings(std::string json);
  [[nodiscard]] std::string Settings() const;
  void ScriptFaults(const std::vector<Fault>& faults);
  // Lines for a person: each handshake and its outcome, never a token or key.
  void LogTo(std::FILE* out);
  // Whether `token` was issued by this server.
  [[nodiscard]] bool IsIssued(const std::string& token) const;
  // Issues `token` to a new player as install_init would, for tests that
  // send under a token of their choosing.
  void Issue(const std::string& token);
  [[nodiscard]] std::vector<Handshake> Handshakes() const;
  // Appends a JSON line per handshake to `path`: its name, status, install
  // and session ids and the public id it reached (null for a token this
  // server did not issue); never the token or the advertising id.
  void RecordTo(const std::filesystem::path& path) { record_.Open(path); }

 private:
  struct Outcome;
  Outcome Answer(const std::string& path, const std::string& body, const std::optional<std::string>& signature,
                 const std::optional<std::string>& hostVersion, const std::optional<std::string>& contentType,
                 Fault fault);
  void IssueLocked(const std::string& token);

  const std::atomic<bool>& stopping_;
  SignatureKey& signatureKey_;
  mutable std::mutex lock_;
  std::string settings_;
  std::deque<Fault> script_;
  std::vector<Handshake> handshakes_;
  std::map<std::string, std::string> publicIds_;  // by issued token
  std::map<std::string, long> requests_;
  std::FILE* log_ = nullptr;
  RecordFile record_;
};

}  // namespace glimo::backend
