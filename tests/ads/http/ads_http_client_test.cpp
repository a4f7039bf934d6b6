/*
 * Sends requests through UnityHttpClient to a local test backend and checks the address, headers
 * and body that go out and how each reply is reported. Send starts a request and pumps the player
 * loop until its task completes, so the tests read finished results. A response keeps two outcomes
 * apart: StatusCode tells whether the exchange and the parsing worked, and HttpStatusCode is what
 * the server answered, or 0 when no answer came.
 */
#include "ads/http/ads_http_client.h"

#include <gtest/gtest.h>

#include "backend/test_backend.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "foundation/logger_factory.h"

namespace ads::http {
namespace {

using Calmorren::Serialization::Json;

// Both fields are optional, so an empty object parses as well; the tests use this type for success
// bodies as well as error bodies.
struct ErrorReply {
  std::optional<int> Code;
  std::optional<std::string> Message;
  GLIMO_JSON_RECORD(ErrorReply, GLIMO_JSON_NAMED(Code, "code"), GLIMO_JSON_NAMED(Message, "message"))
};

struct EchoReply {
  std::string Method;
  std::string Path;
  std::string Query;
  Json Headers;
  std::string Body;
  GLIMO_JSON_RECORD(EchoReply, GLIMO_JSON_NAMED(Method, "method"), GLIMO_JSON_NAMED(Path, "path"),
                    GLIMO_JSON_NAMED(Query, "query"), GLIMO_JSON_NAMED(Headers, "headers"),
                    GLIMO_JSON_NAMED(Body, "body"))
};

using Response = ResponseMessage<ErrorReply, ErrorReply>;

class AdsHttpClientTest : public ::testing::Test {
 protected:
  // The result is read only after the pump has seen the task complete. The check is an EXPECT
  // because an ASSERT returns without a value and can't be used in a function that returns one.
  template <class Success = ErrorReply>
  ResponseMessage<Success, ErrorReply> Send(const UnityHttpClient& client, const std::string& path, HttpMethod method,
                                            std::string content = "{}") {
    auto task = client.SendAsync<Success, ErrorReply>(path, method, std::move(content));
    EXPECT_TRUE(glimo::backend::PumpUntil(loop, [&] { return task.IsCompleted(); }));
    return task.Result();
  }

  engine::LogCapture log;
  engine::PlayerLoop loop;
  glimo::backend::TestBackend backend;
};

struct ReplyCase {
  const char* name;
  std::string query;  // the base address's, which a POST keeps
  std::string path;
  StatusCode status;
  std::int64_t httpStatus;
  bool data;
  bool errorData;
  bool successful;
};

class ReplyTable : public AdsHttpClientTest, public ::testing::WithParamInterface<ReplyCase> {};

// Completed doesn't mean successful: 201 and 404 both complete, yet only the 200 row counts as a
// success. The last row's query decodes to {"code":"x"}, a string where Code wants an integer, so
// parsing fails while the HTTP status stays 200.
const ReplyCase kReplies[] = {
    {"EmptyOkBodyReadsAsAnEmptyObject", "?body=", "/status/200", StatusCode::Completed, 200, true, false, true},
    {"CreatedIsNotASuccess", "", "/status/201", StatusCode::Completed, 201, true, false, false},
    {"NotFoundFillsErrorData", "", "/status/404", StatusCode::Completed, 404, false, true, false},
    {"ServerErrorParsesNothing", "", "/status/503", StatusCode::Completed, 503, false, false, false},
    {"BodyThatDoesNotFitFails", "?body=%7B%22code%22%3A%22x%22%7D", "/status/200", StatusCode::Failed, 200, false,
     false, false},
};

TEST_P(ReplyTable, ReportsTheOutcome) {
  const ReplyCase& c = GetParam();
  // The slash gives the base address a path for the request path to replace, and its query
  // survives: "/?body=" with "/status/200" becomes "/status/200?body=".
  const UnityHttpClient client(backend.BaseUrl() + "/" + c.query);
  const Response response = Send(client, c.path, HttpMethod::Post);
  EXPECT_EQ(response.StatusCode, c.status);
  EXPECT_EQ(response.HttpStatusCode, c.httpStatus);
  EXPECT_EQ(response.Data.has_value(), c.data);
  EXPECT_EQ(response.ErrorData.has_value(), c.errorData);
  EXPECT_EQ(response.IsSuccessful(), c.successful);
  // The expected code is fixed at 404 because a single row carries error data; another such row
  // with a different code would need its own expected value.
  if (c.errorData) EXPECT_EQ(response.ErrorData->Code, 404);
}

INSTANTIATE_TEST_SUITE_P(AdsHttp, ReplyTable, ::testing::ValuesIn(kReplies),
                         [](const auto& info) { return std::string(info.param.name); });

// The server did answer, so HttpStatusCode remains 200 although the body can't be read. The
// failure is logged once, with the request path on a line of its own.
TEST_F(AdsHttpClientTest, UnreadableBodyLogsOneExceptionStartingWithThePath) {
  const UnityHttpClient client(backend.BaseUrl());
  const Response response = Send(client, "/malformed", HttpMethod::Get);
  EXPECT_EQ(response.StatusCode, StatusCode::Failed);
  EXPECT_EQ(response.HttpStatusCode, 200);
  const auto exceptions = log.Messages(engine::LogType::Exception);
  ASSERT_EQ(exceptions.size(), 1U);
  EXPECT_TRUE(exceptions[0].starts_with("ServerResponseDeserializationException: ")) << exceptions[0];
  EXPECT_NE(exceptions[0].find("\n/malformed\n"), std::string::npos) << exceptions[0];
}

// A GET turns the content's top-level members into query parameters in their order. Text is
// percent-encoded, so "a b" becomes a%20b; a number is written plainly; a list goes as its encoded
// JSON text, so [1] becomes %5B1%5D.
TEST_F(AdsHttpClientTest, GetCarriesTheMembersInTheQueryAndNoBody) {
  const UnityHttpClient client(backend.BaseUrl() + "/ignored/path/");
  const auto response = Send<EchoReply>(client, "/echo/x", HttpMethod::Get, R"({"name":"a b","n":2,"list":[1]})");
  ASSERT_TRUE(response.Data);
  EXPECT_EQ(response.Data->Method, "GET");
  EXPECT_EQ(response.Data->Path, "/echo/x") << "the base address's path is replaced";
  EXPECT_EQ(response.Data->Query, "name=a%20b&n=2&list=%5B1%5D");
  EXPECT_TRUE(response.Data->Body.empty());
  EXPECT_FALSE(response.Data->Headers.contains("Content-Type"));
}

// The same client is used for both tokens, which shows that the header follows the latest setting.
// An empty token leaves the Authorization header out altogether instead of sending a blank one.
TEST_F(AdsHttpClientTest, PostSendsJsonAndTheBearerTokenOnlyWhenSet) {
  UnityHttpClient client(backend.BaseUrl() + "/");
  for (const auto& token : {std::string(), std::string("t0k")}) {
    client.SetBearerTokenAuthorization(token);
    const auto response = Send<EchoReply>(client, "/echo/x", HttpMethod::Post, R"({"a":1})");
    ASSERT_TRUE(response.Data);
    EXPECT_EQ(response.Data->Body, R"({"a":1})");
    EXPECT_EQ(response.Data->Headers.value("Content-Type", ""), "application/json");
    EXPECT_EQ(response.Data->Headers.contains("Authorization"), !token.empty()) << token;
  }
}

// A default-constructed client has no address to send to. It reports a failure with HTTP status 0,
// and the hit count shows that the backend was not reached.
TEST_F(AdsHttpClientTest, NoBaseAddressSendsNothing) {
  const UnityHttpClient client;
  const Response response = Send(client, "/status/200", HttpMethod::Post);
  EXPECT_EQ(response.StatusCode, StatusCode::Failed);
  EXPECT_EQ(response.HttpStatusCode, 0);
  EXPECT_EQ(backend.HitCount("/status/200"), 0U);
}

TEST_F(AdsHttpClientTest, ConnectionErrorFails) {
  // The 0.2 second limit runs out long before the 3000 ms delay asked of the backend, so no HTTP
  // status arrives and the field stays 0.
  const UnityHttpClient client(backend.BaseUrl(), 0.2);
  const Response response = Send(client, "/slow", HttpMethod::Get, R"({"ms":3000})");
  EXPECT_EQ(response.StatusCode, StatusCode::Failed);
  EXPECT_EQ(response.HttpStatusCode, 0);
}

// The path replaces the base's own path, so /base/x is dropped. A query passed in replaces the
// base's query (a=1 gives way to b=2), while an empty one keeps it. An address without a scheme
// throws.
TEST(RequestAddressTest, JoinsBaseAndPath) {
  EXPECT_EQ(RequestAddress("http://h:1/", "/qmv/auction", ""), "http://h:1/qmv/auction");
  EXPECT_EQ(RequestAddress("http://h:1/base/x?price=3", "/qmv/auction", ""), "http://h:1/qmv/auction?price=3");
  EXPECT_EQ(RequestAddress("http://h:1?a=1", "/p", "b=2"), "http://h:1/p?b=2");
  EXPECT_THROW(RequestAddress("h:1", "/p", ""), std::invalid_argument);
}

}  // namespace
}  // namespace ads::http
