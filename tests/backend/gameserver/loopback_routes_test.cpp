/*
 * Exercises the loopback backend's HTTP routes directly, without the game's client: handshakes,
 * event batches, configuration uploads, level packs, body limits and binding a port. The fixture
 * sets the signature key and posts signed requests. An install must come before an init or an
 * accepted event batch, because only its reply gives a token the server will take. Several tests
 * end by removing the key, after which a request that was good before has to get 401.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "backend/gameserver/loopback_install_body.h"
#include "backend/test_backend.h"
#include "engine/crypto/sha256.h"

namespace glimo::backend {
namespace {

using Json = nlohmann::json;

constexpr const char* kKey = "routes-test-signature";

class LoopbackRoutesTest : public ::testing::Test {
 protected:
  LoopbackRoutesTest() { backend_.game_server().SetSignatureKey(kKey); }
  // A null signature leaves the header out altogether, which is a different case from sending a
  // wrong one.
  httplib::Result Post(const std::string& target, const Json& body, const char* signature = kKey) {
    httplib::Headers headers{{"X-KVR-HOST-VERSION", "1.7.0"}};
    if (signature) headers.emplace("Signature", signature);
    return client_.Post(target, headers, body.dump(), "application/json");
  }

  TestBackend backend_;
  httplib::Client client_{"127.0.0.1", backend_.port()};
};

TEST_F(LoopbackRoutesTest, QueryOptionsShapeTheInstallReply) {
  // Each row is one query string with the reply it should bring. A code of 0 means the reply's
  // code is not checked.
  const struct {
    const char* query;
    int status;
    bool json;
    bool token;
    long code;
  } cases[] = {
      {"", 200, true, true, 0},
      {"?status=500", 500, true, false, 0},
      {"?status=422&code=2020", 422, true, false, 2020},
      {"?malformed=1", 200, false, false, 0},
      {"?no_token=1", 200, true, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    const auto result = Post(std::string("/api/v4/install_init") + c.query, InstallBody());
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, c.status);
    // Parsing without exceptions gives a discarded value for bad JSON, so the malformed row, a 200
    // whose body does not parse, can be checked like the others.
    const Json reply = Json::parse(result->body, nullptr, false);
    EXPECT_EQ(!reply.is_discarded(), c.json);
    // The checks below look up members, which a discarded value does not have.
    if (reply.is_discarded()) continue;
    EXPECT_EQ(reply.contains("token"), c.token);
    if (c.code != 0) EXPECT_EQ(reply["code"], c.code);
    if (c.status == 200) EXPECT_TRUE(reply["settings"].is_object());
  }
  // Kept out of the table because there is no status to compare: the client's result itself is
  // empty.
  EXPECT_FALSE(Post("/api/v4/install_init?drop=1", InstallBody())) << "a reply cut short is no reply";
}

TEST_F(LoopbackRoutesTest, FailFirstAnswersTheFirstRequestsWith500) {
  // The server keeps the count between requests: with fail_first=2 the first and second get 500
  // and the third 200, though all three are identical.
  EXPECT_EQ(Post("/api/v4/install_init?fail_first=2", InstallBody())->status, 500);
  EXPECT_EQ(Post("/api/v4/install_init?fail_first=2", InstallBody())->status, 500);
  EXPECT_EQ(Post("/api/v4/install_init?fail_first=2", InstallBody())->status, 200);
}

TEST_F(LoopbackRoutesTest, RequestsWithoutTheRightSignatureHeadersOrMembersAreRefused) {
  // Each request below departs from a good one in a single point, so its status can be put down to
  // that point.
  Json missing = InstallBody();
  missing.erase("ram_capacity");
  Json numericWidth = InstallBody();
  // The number 1080 in place of the string "1080": the value is the same and only its type is
  // wrong.
  numericWidth["screen"]["width"] = 1080;
  EXPECT_EQ(Post("/api/v4/install_init", InstallBody(), nullptr)->status, 401);
  EXPECT_EQ(Post("/api/v4/install_init", InstallBody(), "wrong")->status, 401);
  EXPECT_EQ(Post("/api/v4/install_init", missing)->status, 400);
  EXPECT_EQ(Post("/api/v4/install_init", numericWidth)->status, 400);
  // Sent through the client itself because Post() always adds the host-version header.
  EXPECT_EQ(
      client_.Post("/api/v4/install_init", {{"Signature", kKey}}, InstallBody().dump(), "application/json")->status,
      400)
      << "no host-version header";
  backend_.game_server().SetSignatureKey(std::nullopt);
  EXPECT_EQ(Post("/api/v4/install_init", InstallBody())->status, 401) << "no key configured: nothing is accepted";
}

TEST_F(LoopbackRoutesTest, InitAcceptsOnlyTokensThisServerIssued) {
  const Json installed = Json::parse(Post("/api/v4/install_init", InstallBody())->body);
  const std::string token = installed["token"];
  Json init = InstallBody();
  init["token"] = token;
  const auto accepted = Post("/api/v4/init", init);
  EXPECT_EQ(accepted->status, 200);
  // The token leads back to the account made at install, and the init reply hands out no new
  // token.
  EXPECT_EQ(Json::parse(accepted->body)["account"], installed["account"]);
  EXPECT_FALSE(Json::parse(accepted->body).contains("token"));

  init["token"] = "forged";
  const auto unknown = Post("/api/v4/init", init);
  EXPECT_EQ(unknown->status, 422);
  EXPECT_EQ(Json::parse(unknown->body)["code"], 2020);
  // A missing token and an unknown one are told apart by code: null gives 2000, the forged one
  // 2020.
  init["token"] = nullptr;
  EXPECT_EQ(Json::parse(Post("/api/v4/init", init)->body)["code"], 2000);
}

TEST_F(LoopbackRoutesTest, EventBatchesNeedTheSignatureAndAnIssuedToken) {
  const std::string token = Json::parse(Post("/api/v4/install_init", InstallBody())->body)["token"];
  // The events list is empty on purpose, so the status depends on the signature and token alone.
  const auto batch = [](const std::string& under) {
    return Json{{"wifi", true}, {"token", under}, {"events", Json::array()}};
  };
  const struct {
    const char* what;
    std::string token;
    const char* signature;
    int status;
  } cases[] = {
      {"no signature", token, nullptr, 401}, {"a wrong signature", token, "wrong", 401},
      {"no token", "", kKey, 401},           {"a token the server did not issue", "forged", kKey, 401},
      {"an issued token", token, kKey, 200},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Post("/api/v4/events/log", batch(c.token), c.signature)->status, c.status) << c.what;
  // Only the last row was accepted, and a refused batch must leave nothing in the log.
  EXPECT_EQ(backend_.events_log().Batches().size(), 1u);
  backend_.game_server().SetSignatureKey(std::nullopt);
  EXPECT_EQ(Post("/api/v4/events/log", batch(token))->status, 401) << "no key configured: nothing is accepted";
}

TEST_F(LoopbackRoutesTest, ConfigurationUploadsNeedTheSignature) {
  for (const char* path : {"/remote-config/document", "/remote-config/files/t.json"}) {
    SCOPED_TRACE(path);
    // The two uploads differ in content, so reading the path back shows which of them was stored.
    const std::string refused = R"({"uploaded":"unsigned"})";
    EXPECT_EQ(client_.Put(path, refused, "application/json")->status, 401);
    EXPECT_EQ(client_.Put(path, {{"Signature", "wrong"}}, refused, "application/json")->status, 401);
    // Compares only the body, since the path may already serve something else or nothing before
    // the first accepted upload.
    EXPECT_NE(client_.Get(path)->body, refused);
    const std::string signed_ = R"({"uploaded":"signed"})";
    EXPECT_EQ(client_.Put(path, {{"Signature", kKey}}, signed_, "application/json")->status, 204);
    // Reading needs no signature, and the document comes back exactly as it was sent.
    EXPECT_EQ(client_.Get(path)->body, signed_);
  }
  backend_.game_server().SetSignatureKey(std::nullopt);
  EXPECT_EQ(client_.Put("/remote-config/document", {{"Signature", kKey}}, "{}", "application/json")->status, 401)
      << "no key configured: nothing is accepted";
}

TEST_F(LoopbackRoutesTest, TheHandshakeListsTheServedLevelPacksWithTheirHashes) {
  ASSERT_TRUE(backend_.ServeLevelPacks(std::filesystem::path(GLIMO_SOURCE_DIR) / "tools" / "backend" / "level_packs"));
  const auto result = Post("/api/v4/install_init", InstallBody());
  ASSERT_TRUE(result);
  const Json packs = Json::parse(result->body)["settings"]["configs"]["chapter_set"]["levels"];
  ASSERT_TRUE(packs.is_array());
  ASSERT_FALSE(packs.empty());
  for (const Json& pack : packs) {
    // The handshake gives absolute URLs while the client wants a path, so the base URL is cut off:
    // what remains starts with /level-packs/.
    const std::string url = pack["file"];
    const std::string prefix = backend_.Url("/level-packs/");
    // Searching backwards from position 0 can match only at the start, so this tests for the
    // prefix. It must hold before the substr below makes sense.
    ASSERT_EQ(url.rfind(prefix, 0), 0u) << url;
    const auto file = client_.Get(url.substr(backend_.BaseUrl().size()));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->status, 200) << url;
    // The hash is taken over the bytes served, so it covers the route as well as the file.
    EXPECT_EQ(engine::crypto::Sha256HexLower(file->body), pack["sha256"].get<std::string>()) << url;
  }
}

TEST_F(LoopbackRoutesTest, AFolderWithoutAChapterSetChangesNothing) {
  const auto before = Post("/api/v4/install_init", InstallBody());
  EXPECT_FALSE(backend_.ServeLevelPacks(::testing::TempDir() + "/no_level_packs_here"));
  const auto after = Post("/api/v4/install_init", InstallBody());
  ASSERT_TRUE(before && after);
  // Only the settings are compared, as each request is an install of its own with its own token.
  EXPECT_EQ(Json::parse(after->body)["settings"], Json::parse(before->body)["settings"]);
  EXPECT_EQ(client_.Get("/level-packs/levels_001_050.txt")->status, 404);
}

// Sends a request's head alone, announcing a body that never comes, and
// gives the reply's status line: only a request refused before its body is
// read gets one at once.
std::string StatusLineOfHead(int port, const std::string& head) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string reply;
  // If the connection fails or the head is not written in full, the reply stays empty and the
  // caller's comparison fails.
  if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
      ::write(socket, head.data(), head.size()) == static_cast<ssize_t>(head.size())) {
    char buffer[512];
    // The search runs over everything received so far, so a line end split between two reads is
    // still found. The loop also ends when the server closes or a read fails.
    for (ssize_t got; reply.find("\r\n") == std::string::npos && (got = ::read(socket, buffer, sizeof buffer)) > 0;)
      reply.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(socket);
  return reply.substr(0, reply.find("\r\n"));
}

TEST_F(LoopbackRoutesTest, ABodyLargerThanItsRouteHoldsIsRefusedBeforeItIsRead) {
  const struct {
    const char* path;
    long bytes;
  } refused[] = {
      {"/api/v4/events/log", 300'000'000},     {"/api/v4/events/log", 13'500'000},
      {"/api/v4/install_init", 2'000'000},     {"/api/push_tokens/submit", 2'000'000},
      {"/remote-config/document", 20'000'000},
  };
  for (const auto& c : refused) {
    SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.bytes));
    // Only the announced length is large; no such body is built. The head has no signature either,
    // so 413 instead of 401 shows that the size is judged first.
    const std::string head = std::string("POST ") + c.path +
                             " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(c.bytes) +
                             "\r\nContent-Type: application/json\r\n\r\n";
    EXPECT_EQ(StatusLineOfHead(backend_.port(), head), "HTTP/1.1 413 Payload Too Large");
  }
  // A batch as large as the game sends is read and judged by the route.
  const std::string batch = R"({"token":"none","events":[{"filler":")" + std::string(4'000'000, 'x') + R"("}]})";
  // Signed, but with a token that was never issued, so the route may well refuse it. All that
  // counts is that about 4 MB is not refused for its size.
  const auto read = client_.Post("/api/v4/events/log", {{"Signature", kKey}}, batch, "application/json");
  ASSERT_TRUE(read);
  EXPECT_NE(read->status, 413);
}

TEST(LoopbackServerTest, APortAnotherServerListensOnIsRefused) {
  const TestBackend running;
  BackendServer second;
  // Cleared so that a value left by an earlier call cannot pass for the one Bind() sets.
  errno = 0;
  EXPECT_EQ(second.Bind("127.0.0.1", running.port()), -1);
  EXPECT_EQ(errno, EADDRINUSE);
  // Port 0 lets the system choose a free port, which Bind() returns. The same server object can
  // still bind after the failed attempt.
  EXPECT_GT(second.Bind("127.0.0.1", 0), 0);
}

}  // namespace
}  // namespace glimo::backend
