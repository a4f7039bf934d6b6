#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "backend/test_backend.h"
#include "engine/net/web_request.h"
#include "engine/runtime/player_loop.h"

namespace Calmorren::RemoteConfig::Testing {

// The loopback server, reached through its remote-configuration routes the
// way a person with curl would (uploads signed with the server's key).
class LoopbackFixture {
 public:
  static constexpr const char* kKey = "remote-config-test-signature";

  explicit LoopbackFixture(engine::PlayerLoop& loop) : loop_(loop) { backend_.game_server().SetSignatureKey(kKey); }

  void Put(const std::string& path, const std::string& body) {
    engine::WebRequest request(backend_.Url(path), "PUT");
    request.SetRequestHeader("Signature", kKey);
    request.SetUploadData(body);
    const engine::Task<> sent = request.SendWebRequest();
    ASSERT_TRUE(glimo::backend::PumpUntil(loop_, [&] { return sent.IsCompleted(); }));
    ASSERT_EQ(request.responseCode(), 204);
    ++puts_[path];
  }

  // The status and body of a GET of `path` (query included).
  std::pair<long, std::string> Get(const std::string& path) {
    engine::WebRequest request(backend_.Url(path));
    const engine::Task<> sent = request.SendWebRequest();
    EXPECT_TRUE(glimo::backend::PumpUntil(loop_, [&] { return sent.IsCompleted(); }));
    const bool whole = request.result() == engine::WebRequestResult::Success;
    return {whole ? request.responseCode() : 0, whole ? request.text() : std::string()};
  }

  // The GET requests that reached `path` (without query).
  std::size_t Gets(const std::string& path) { return backend_.HitCount(path) - puts_[path]; }

  glimo::backend::TestBackend backend_;

 private:
  engine::PlayerLoop& loop_;
  std::map<std::string, std::size_t> puts_;
};

}  // namespace Calmorren::RemoteConfig::Testing
