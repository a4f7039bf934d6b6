/*
 * Tests the connection from address resolution to log output, mostly end to end against a local
 * backend whose /echo/ path returns the request it received as JSON. Raw sends show paths, headers
 * and bodies as they arrive; typed calls show how status and body turn into data, error data or
 * neither. Masking is tested as plain functions and again on captured log lines. Handlers, the
 * default timeout and the body limit are shared beyond one connection, so the tests that change
 * them also undo the change.
 */
#include "foundation/http/unity_http_connection.h"

#include "foundation/http/http_connection_extensions.h"
#include "foundation/http/http_connection_handlers.h"
#include "foundation/http/http_logging.h"
#include "http_test_fixture.h"

namespace Calmorren::Http::testing {
namespace {

using Extensions = HttpConnectionExtensions;

// The base path is appended to the backend's address, while the expected value is the path the
// backend reports having received.
struct ResolutionCase {
  const char* base_path;
  const char* path;
  const char* expected;
};

class UriResolutionTest : public HttpTest, public ::testing::WithParamInterface<ResolutionCase> {};

TEST_P(UriResolutionTest, ReachesTheResolvedPathOnTheBackend) {
  UnityHttpConnection connection(backend_.Url(GetParam().base_path));
  const auto response = Await(connection.Send(GetParam().path, std::nullopt, HttpMethod::Get(), {}));
  ASSERT_EQ(response.StatusCode, HttpStatusCode::OK);
  // The echoed path has no query part, which is why the case with ?a=1 expects just
  // /echo/api/v3/init.
  EXPECT_EQ(Echo(response.Content)["path"], GetParam().expected);
}

// Without a trailing slash the last segment of the base is replaced: /echo/api/v4 with init gives
// /echo/api/init. With the slash, v4 is kept. A path that starts with a slash replaces the whole
// base path, and ../ climbs one level, from v4/ to api/.
INSTANTIATE_TEST_SUITE_P(Table, UriResolutionTest,
                         ::testing::Values(ResolutionCase{"/echo/api/v4/", "init", "/echo/api/v4/init"},
                                           ResolutionCase{"/echo/api/v4", "init", "/echo/api/init"},
                                           ResolutionCase{"/echo/api/v4/", "/echo/api/v3/init", "/echo/api/v3/init"},
                                           ResolutionCase{"/echo/api/v4/", "/echo/api/v3/init?a=1",
                                                          "/echo/api/v3/init"},
                                           ResolutionCase{"/echo/api/v4/", "../v2/init", "/echo/api/v2/init"}));

TEST(UriTest, RefusesAddressesThatAreNotAbsolute) {
  // The fourth text has a host and port but no scheme, and the last has a scheme but no host. The
  // constructor itself refuses them, so no backend is needed.
  for (const char* text : {"", "api/v4/", "/api/v4/", "127.0.0.1:8080/api", "http://"})
    EXPECT_THROW(UnityHttpConnection connection(text), UriFormatException) << text;
}

TEST(UriTest, KeepsTheQueryOfTheReference) {
  // The base carries its own query to show that old=1 is dropped in each resolution. A reference
  // made of a query alone keeps the last segment b, and one that starts with two slashes keeps
  // nothing but the scheme. An address without a path gains a single slash.
  const Uri base("http://host:1/a/b?old=1");
  EXPECT_EQ(base.Resolve("c?x=1").ToString(), "http://host:1/a/c?x=1");
  EXPECT_EQ(base.Resolve("?x=2").ToString(), "http://host:1/a/b?x=2");
  EXPECT_EQ(base.Resolve("//other/z").ToString(), "http://other/z");
  EXPECT_EQ(Uri("http://host:1").ToString(), "http://host:1/");
}

TEST_F(HttpTest, SetsTheFixedHeadersInOrderAndRepeatsReplace) {
  // The extra headers hold one name the connection already sets and one new name. Content-Type
  // takes the new value but keeps its first place, and X-Host-Version is appended at the end.
  const UnityHttpConnection connection(
      backend_.Url("/echo/"), nullptr, "sig-key", "tok",
      UnityHttpConnection::Headers{{"X-Host-Version", "7"}, {"Content-Type", "text/plain"}});
  // The headers are read from the built request because an echo could not show their order: Echo
  // parses into nlohmann::json, which sorts object keys.
  const auto request = connection.CreateUnityWebRequest(backend_.Url("/echo/x"), HttpMethod::Post());
  const std::vector<engine::WebRequest::Header> expected{{"Content-Type", "text/plain"},
                                                         {"Signature", "sig-key"},
                                                         {"Authorization", "Bearer tok"},
                                                         {"X-Host-Version", "7"}};
  EXPECT_EQ(request.requestHeaders(), expected);
}

TEST_F(HttpTest, OmitsSignatureAndAuthorizationWhenNotGiven) {
  UnityHttpConnection connection(backend_.Url("/echo/"));
  const auto response = Await(connection.Send("h", std::nullopt, HttpMethod::Get(), {}));
  const auto headers = Echo(response.Content)["headers"];
  // Content-Type is sent even on a GET that has no body.
  EXPECT_EQ(headers["Content-Type"], "application/json");
  EXPECT_FALSE(headers.contains("Signature"));
  EXPECT_FALSE(headers.contains("Authorization"));
}

// The body is what the caller passes to Send, and received is what the backend reports, so the two
// differ where a method drops its body.
struct BodyCase {
  HttpMethod method;
  std::optional<std::string> body;
  std::string received;
};

class BodyTest : public HttpTest, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(BodyTest, SendsABodyOnlyForMethodsThatCarryOne) {
  UnityHttpConnection connection(backend_.Url("/echo/"), nullptr, "secret-signature");
  const auto response = Await(connection.Send("b", GetParam().body, GetParam().method, {}));
  const auto echo = Echo(response.Content);
  EXPECT_EQ(echo["method"], GetParam().method.Method());
  EXPECT_EQ(echo["body"], GetParam().received);
  EXPECT_EQ(echo["headers"]["Content-Type"], "application/json");
  EXPECT_EQ(echo["headers"]["Signature"], "secret-signature");
}

// GET and DELETE drop the body they are given. For POST an empty body and a missing one arrive
// alike, as empty text. The bytes C3 A9 are one UTF-8 letter and must arrive unchanged.
INSTANTIATE_TEST_SUITE_P(Table, BodyTest,
                         ::testing::Values(BodyCase{HttpMethod::Get(), R"({"a":1})", ""},
                                           BodyCase{HttpMethod::Delete(), R"({"a":1})", ""},
                                           BodyCase{HttpMethod::Post(), "", ""},
                                           BodyCase{HttpMethod::Post(), std::nullopt, ""},
                                           BodyCase{HttpMethod::Post(), R"({"a":1})", R"({"a":1})"},
                                           BodyCase{HttpMethod::Put(), "{\"u\":\"\xc3\xa9\"}", "{\"u\":\"\xc3\xa9\"}"},
                                           BodyCase{HttpMethod::Patch(), "[1]", "[1]"}));

TEST_F(HttpTest, TypedRepliesFollowTheStatusClass) {
  UnityHttpConnection connection(backend_.BaseUrl());
  // With NoResponse an empty 204 counts as success, since no data is expected. The same reply
  // requested as an Item below is not successful, because the record is missing.
  const auto no_content = Await(Extensions::Get<NoResponse, ErrorBody>(connection, "/status/204"));
  EXPECT_TRUE(no_content.IsSuccessful());

  const auto empty_record = Await(Extensions::Get<Item, ErrorBody>(connection, "/status/204"));
  EXPECT_FALSE(empty_record.Data);
  EXPECT_FALSE(empty_record.IsSuccessful());

  // The body of a 422 reply is parsed into ErrorBody, while Data stays empty.
  const auto unprocessable = Await(Extensions::Get<Item, ErrorBody>(connection, "/status/422"));
  EXPECT_EQ(unprocessable.StatusCode, HttpStatusCode::UnprocessableEntity);
  EXPECT_FALSE(unprocessable.Data);
  ASSERT_TRUE(unprocessable.ErrorData);
  EXPECT_EQ(unprocessable.ErrorData->code, 422);
  EXPECT_FALSE(unprocessable.IsSuccessful());

  // A 500 reply is not parsed into ErrorData, but its raw text stays available in Content.
  const auto server_error = Await(Extensions::Get<Item, ErrorBody>(connection, "/status/500"));
  EXPECT_EQ(server_error.StatusCode, HttpStatusCode::InternalServerError);
  EXPECT_FALSE(server_error.Data);
  EXPECT_FALSE(server_error.ErrorData);
  EXPECT_NE(server_error.Content.find("500"), std::string::npos);
  // The empty 204 bodies requested above must not be reported as parse failures, unlike the broken
  // body of /malformed.
  EXPECT_EQ(log_.Count(engine::LogType::Error), 0u);
}

// The encoded body decodes to {"name":"gem","count":3}, so both fields must come from the reply
// and not from the record's defaults.
TEST_F(HttpTest, ParsesASuccessBodyIntoTheRecord) {
  UnityHttpConnection connection(backend_.BaseUrl());
  const auto response = Await(
      Extensions::Post<Item, ErrorBody>(connection, "/status/200?body=%7B%22name%22%3A%22gem%22%2C%22count%22%3A3%7D"));
  ASSERT_TRUE(response.IsSuccessful());
  EXPECT_EQ(response.Data->name, "gem");
  EXPECT_EQ(response.Data->count, 3);
}

TEST_F(HttpTest, MalformedSuccessBodyIsLoggedAndCarriesNoData) {
  UnityHttpConnection connection(backend_.BaseUrl());
  const auto response = Await(Extensions::Get<Item, ErrorBody>(connection, "/malformed"));
  // The status stays OK although the body cannot be read. A caller that checks the status alone
  // would miss the failure; IsSuccessful also reflects the missing data.
  EXPECT_EQ(response.StatusCode, HttpStatusCode::OK);
  EXPECT_FALSE(response.Data);
  EXPECT_FALSE(response.IsSuccessful());
  const auto errors = log_.Messages(engine::LogType::Error);
  ASSERT_EQ(errors.size(), 1u);
  // The line gives the size of the body in place of its text, so unreadable content does not reach
  // the log.
  EXPECT_EQ(errors[0],
            "[KVRSDK][Http] Failed to deserialize response (method: GET, status code: OK, uri: /malformed) as JSON: "
            "(22 bytes, not JSON)");
  // The request error, then the parse failure it carries as its inner error.
  const auto exceptions = log_.Messages(engine::LogType::Exception);
  ASSERT_EQ(exceptions.size(), 2u);
  EXPECT_NE(exceptions[0].find("Failed to deserialize response"), std::string::npos);
  EXPECT_TRUE(exceptions[1].starts_with(" ---> ")) << exceptions[1];
}

// Status 0 with the reason, in the reply and in its log line.
TEST_F(HttpTest, NoReplyGivesStatusZeroAndSaysWhy) {
  const double saved = engine::WebRequest::DefaultTimeoutSeconds();
  // The short timeout is what makes the /slow case fail: the backend is asked to wait 3000 ms but
  // the request gives up after 300 ms.
  engine::WebRequest::SetDefaultTimeoutSeconds(0.3);
  struct Case {
    std::string base;
    const char* path;
    // A fragment of the expected reason. It is searched for within Error, so the rest of the
    // wording may vary.
    const char* why;
  };
  // Nothing listens on port 1 of this machine: the connection is refused.
  for (const auto& [base, path, why] : {Case{backend_.BaseUrl(), "/slow?ms=3000", "Request timeout"},
                                        Case{backend_.BaseUrl(), "/drop", "transfer closed"},
                                        Case{"http://127.0.0.1:1", "/ping", "connect to server"}}) {
    // Clearing for each case keeps a log line of the previous one from satisfying the check at the
    // end of the loop body.
    log_.Clear();
    UnityHttpConnection connection(base);
    const auto response = Await(Extensions::Get<Item, ErrorBody>(connection, path));
    EXPECT_EQ(response.StatusCode, HttpStatusCode::None) << path;
    EXPECT_FALSE(response.Data) << path;
    EXPECT_FALSE(response.ErrorData) << path;
    EXPECT_NE(response.Error.find(why), std::string::npos) << path << ": " << response.Error;
    // The response line must carry the full reason in parentheses, right before the time.
    EXPECT_TRUE(log_.Contains(" (" + response.Error + ") time: ")) << path;
  }
  engine::WebRequest::SetDefaultTimeoutSeconds(saved);
}

TEST_F(HttpTest, CancellingEndsTheSendWithACancellation) {
  UnityHttpConnection connection(backend_.BaseUrl());
  engine::CancellationTokenSource source;
  auto task = Extensions::Get<Item, ErrorBody>(connection, "/slow?ms=3000", source.Token());
  loop_.StepFrame(0.01);
  source.Cancel();
  // No frame is stepped after Cancel, so the cancellation has to complete the task at once and not
  // on the next pass of the loop.
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_TRUE(task.IsCanceled());
  EXPECT_THROW((void)task.Result(), engine::OperationCanceledException);
}

struct QueryCase {
  // Ordered, because the query follows the order of insertion. A plain nlohmann::json would sort
  // the keys and put n before name in the second case.
  nlohmann::ordered_json object;
  std::string query;
};

class QueryTest : public ::testing::TestWithParam<QueryCase> {};

TEST_P(QueryTest, WritesFormEncodedPairs) { EXPECT_EQ(Extensions::GetQuery(GetParam().object), GetParam().query); }

// Null members are left out, and an object of nulls gives an empty query. Booleans are written
// True and False, and a space becomes a plus sign. A list is written as JSON text and then
// encoded, so [1,2] becomes %5B1%2C2%5D. The accented letter is encoded as its two UTF-8 bytes, C3
// and A9.
INSTANTIATE_TEST_SUITE_P(Table, QueryTest,
                         ::testing::Values(QueryCase{{{"a", nullptr}}, ""},
                                           QueryCase{{{"name", "two words"}, {"n", 5}}, "name=two+words&n=5"},
                                           QueryCase{{{"on", true}, {"off", false}, {"gone", nullptr}},
                                                     "on=True&off=False"},
                                           QueryCase{{{"x", 1.5}, {"list", {1, 2}}}, "x=1.5&list=%5B1%2C2%5D"},
                                           QueryCase{{{"q", "a&b=c/é"}}, "q=a%26b%3Dc%2F%C3%A9"}));

// Default construction leaves the filter unset, which gives the tests below an object whose one
// member is null.
struct NullableQuery {
  std::optional<std::string> filter;
  GLIMO_JSON_RECORD(NullableQuery, GLIMO_JSON_VERBATIM(filter))
};

TEST_F(HttpTest, RequestObjectsGoToQueryOrBodyByMethod) {
  UnityHttpConnection connection(backend_.Url("/echo/"));
  const Item item{"gem", 2};
  // GET writes the record as a query in the order its fields are declared and sends no body. PUT
  // below does the opposite: the query stays empty and the record travels as JSON.
  const auto get = Await(Extensions::Get<nlohmann::ordered_json, ErrorBody>(connection, "q", item));
  EXPECT_EQ((*get.Data)["query"], "name=gem&count=2");
  EXPECT_EQ((*get.Data)["body"], "");

  const auto put = Await(Extensions::Put<nlohmann::ordered_json, ErrorBody>(connection, "q", item));
  EXPECT_EQ((*put.Data)["query"], "");
  EXPECT_EQ((*put.Data)["body"], R"({"name":"gem","count":2})");

  // A null member is dropped from a query but written as null into a body, so with POST the
  // backend can tell that the field was present.
  const auto nulls = Await(Extensions::Get<nlohmann::ordered_json, ErrorBody>(connection, "q", NullableQuery{}));
  EXPECT_EQ((*nulls.Data)["query"], "");
  const auto post = Await(Extensions::Post<nlohmann::ordered_json, ErrorBody>(connection, "q", NullableQuery{}));
  EXPECT_EQ((*post.Data)["body"], R"({"filter":null})");
}

TEST_F(HttpTest, AllNullQueryLeavesABareQuestionMark) {
  // The log line names the path as sent.
  UnityHttpConnection connection(backend_.Url("/echo/"));
  (void)Await(Extensions::Get<NoResponse, ErrorBody>(connection, "q", NullableQuery{}));
  // The question mark is added because an object was passed, even though its null member leaves no
  // pair to follow it. The request therefore goes to q? and not to q.
  EXPECT_TRUE(log_.Contains("Request GET \"" + backend_.Url("/echo/") + "q?\""));
}

TEST_F(HttpTest, LogsRequestAndResponseAtInfoWithoutCredentials) {
  UnityHttpConnection connection(backend_.Url("/echo/"), nullptr, "very-secret-signature");
  // One credential sits at the top and one inside a nested object, next to a harmless number, to
  // show that masking descends into objects and leaves other members as they are.
  const std::string body = R"({"token":"player-token-1","user":{"api_key":"k-2"},"level":3})";
  const auto response = Await(connection.Send("log", body, HttpMethod::Post(), {}));
  ASSERT_EQ(response.StatusCode, HttpStatusCode::OK);
  const auto lines = log_.Messages(engine::LogType::Log);
  // One line for the request and one for the response. The indexed checks below rely on that count
  // and order.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "[KVRSDK][Http] Request POST \"" + backend_.Url("/echo/") + "log\"\n" +
                          R"({"token":"********","user":{"api_key":"********"},"level":3})" + "\n");
  // The elapsed time differs on each run, so the line is compared only up to that point.
  EXPECT_TRUE(lines[1].starts_with("[KVRSDK][Http] Response POST \"" + backend_.Url("/echo/") + "log\" 200 OK time: "));
  // The echoed "Signature" header is a credential member of the reply.
  EXPECT_NE(lines[1].find(R"("Signature":"********")"), std::string::npos);
  // The signature reaches the log capture's input twice over, as a sent header and in the echoed
  // reply, so every captured line is searched for it.
  for (const auto& line : log_.Messages()) EXPECT_EQ(line.find("very-secret-signature"), std::string::npos);
  // The body itself went out unmasked.
  EXPECT_EQ(Echo(response.Content)["body"], body);
}

TEST_F(HttpTest, WritesNoRequestLinesBelowInfo) {
  // Replaces the Info level set by the fixture. It needs no restoring here, because the fixture's
  // destructor sets the level again after each test.
  Logging::LoggerFactory::Default().Settings().SetLogLevel(Logging::LogLevel::Warning);
  UnityHttpConnection connection(backend_.Url("/echo/"));
  (void)Await(connection.Send("quiet", std::nullopt, HttpMethod::Get(), {}));
  EXPECT_TRUE(log_.lines().empty());
}

// The content type affects the expected text only where the body is hidden, as part of the note
// that replaces it.
struct MaskCase {
  std::string body;
  std::string content_type;
  std::string logged;
};

class CredentialMaskTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(CredentialMaskTest, MasksCredentialMembersAndHidesWhatIsNotJson) {
  EXPECT_EQ(MaskCredentials(GetParam().body, GetParam().content_type), GetParam().logged);
}

// Text with nothing to mask keeps its spacing, and an empty body stays empty. A null credential
// stays null. A string that itself holds JSON is masked inside and put back as a string. A body
// that does not parse is replaced by its size: token=abc gives 9 bytes. The 30000 nested arrays
// are well formed but are treated as not JSON because of their depth.
INSTANTIATE_TEST_SUITE_P(
    Table, CredentialMaskTest,
    ::testing::Values(
        MaskCase{R"({"accessToken":"a","items":[{"secret":"s"}],"n":null,"name":"x"})", "",
                 R"({"accessToken":"********","items":[{"secret":"********"}],"n":null,"name":"x"})"},
        MaskCase{R"({ "name": "x" })", "", R"({ "name": "x" })"}, MaskCase{"", "", ""},
        MaskCase{"token=abc", "", "(9 bytes, not JSON)"},
        MaskCase{"<html>token abc</html>", "text/html", "(22 bytes of text/html, not JSON)"},
        // Cut short by a reset: it may hold anything.
        MaskCase{R"({"token":"abc","na)", "application/json", "(18 bytes of application/json, not JSON)"},
        MaskCase{R"({"payload":"{\"refresh_token\":\"r\"}"})", "", R"({"payload":"{\"refresh_token\":\"********\"}"})"},
        MaskCase{std::string(30000, '[') + std::string(30000, ']'), "", "(60000 bytes, not JSON)"},
        // The device's advertising and vendor ids, as a handshake sends them.
        MaskCase{R"({"token":null,"idfv":"vendor-1","device_model":"Pixel","idfa":"ad-1"})", "",
                 R"({"token":null,"idfv":"********","device_model":"Pixel","idfa":"********"})"},
        // A bid request's advertising id and bidder tokens.
        MaskCase{
            R"({"device":{"ifa":"ad-1","os":"android"},"user":{"buyeruid":"t1"},"imp":[{"ext":{"vungle":{"bid_token":"t2"}}}]})",
            "",
            R"({"device":{"ifa":"********","os":"android"},"user":{"buyeruid":"********"},"imp":[{"ext":{"vungle":{"bid_token":"********"}}}]})"},
        // Signed download links in a text, also inside an embedded document.
        MaskCase{R"({"packs":[{"url":"http://h/a.pack?token=t1&v=2"},{"url":"http://h/b.pack?v=2"}]})", "",
                 R"({"packs":[{"url":"http://h/a.pack?token=********&v=2"},{"url":"http://h/b.pack?v=2"}]})"},
        MaskCase{R"({"chapter_set":"{\"url\":\"https://cdn/c.pack?X-Amz-Signature=s1\"}"})", "",
                 R"({"chapter_set":"{\"url\":\"https://cdn/c.pack?X-Amz-Signature=********\"}"})"}));

struct QueryMaskCase {
  const char* uri;
  const char* logged;
};

class QueryMaskTest : public ::testing::TestWithParam<QueryMaskCase> {};

TEST_P(QueryMaskTest, MasksCredentialParameters) { EXPECT_EQ(MaskQuery(GetParam().uri), GetParam().logged); }

// Parameter names match in full and without regard to case: IDFV is masked, idfa_kind is not. A
// name without an equals sign has no value to hide and is left alone, and the fragment after # is
// kept. Untouched addresses come back unchanged.
INSTANTIATE_TEST_SUITE_P(Table, QueryMaskTest,
                         ::testing::Values(QueryMaskCase{"/a/b", "/a/b"}, QueryMaskCase{"q?name=x&n=1", "q?name=x&n=1"},
                                           QueryMaskCase{"q?token=t1&n=1", "q?token=********&n=1"},
                                           QueryMaskCase{"q?n=1&api_key=k&X-Amz-Signature=s#top",
                                                         "q?n=1&api_key=********&X-Amz-Signature=********#top"},
                                           QueryMaskCase{"q?", "q?"}, QueryMaskCase{"q?password", "q?password"},
                                           QueryMaskCase{"q?idfa=a&IDFV=v&idfa_kind=x",
                                                         "q?idfa=********&IDFV=********&idfa_kind=x"}));

// Pairs a credential with an ordinary number, so the tests can see that one is masked while the
// other stays readable.
struct TokenQuery {
  std::string token;
  int level = 0;
  GLIMO_JSON_RECORD(TokenQuery, GLIMO_JSON_VERBATIM(token), GLIMO_JSON_VERBATIM(level))
};

TEST_F(HttpTest, CredentialsInAQueryAreMaskedInEveryLine) {
  // The three calls cover the places where an address is logged: the request line, the response
  // line and the error about an unreadable body. DELETE is included because it also sends its
  // object as a query.
  UnityHttpConnection connection(backend_.Url("/"));
  const TokenQuery query{"tok-in-query", 2};
  (void)Await(Extensions::Get<nlohmann::ordered_json, ErrorBody>(connection, "status/200", query));
  (void)Await(Extensions::Delete<nlohmann::ordered_json, ErrorBody>(connection, "status/200", query));
  (void)Await(Extensions::Get<Item, ErrorBody>(connection, "malformed", query));
  EXPECT_TRUE(log_.Contains("Request GET \"" + backend_.Url("/") + "status/200?token=********&level=2\""));
  EXPECT_TRUE(log_.Contains("Response DELETE \"" + backend_.Url("/") + "status/200?token=********&level=2\""));
  // This error names the path as the caller gave it, relative and with its query, so it needs
  // masking separately from the full addresses above.
  EXPECT_TRUE(log_.Contains("uri: malformed?token=********&level=2"));
  // Three sends write at least a request and a response line each. The check keeps the search
  // below from passing on an empty log.
  ASSERT_GE(log_.Messages().size(), 6u);
  for (const auto& line : log_.Messages()) EXPECT_EQ(line.find("tok-in-query"), std::string::npos) << line;
}

TEST_F(HttpTest, AReplyOverTheBodyLimitEndsTheRequest) {
  const auto saved = engine::WebRequest::DefaultMaxBodyBytes();
  // The limit is inclusive: the reply of exactly 1000 bytes passes whole, while the one of 5000
  // bytes ends the request. The second gives status None and no partial content, and the reason
  // goes into Error.
  engine::WebRequest::SetDefaultMaxBodyBytes(1000);
  UnityHttpConnection connection(backend_.BaseUrl());
  const auto small = Await(connection.Send("/files/s.bin?size=1000", std::nullopt, HttpMethod::Get(), {}));
  const auto large = Await(connection.Send("/files/l.bin?size=5000", std::nullopt, HttpMethod::Get(), {}));
  engine::WebRequest::SetDefaultMaxBodyBytes(saved);
  EXPECT_EQ(small.StatusCode, HttpStatusCode::OK);
  EXPECT_EQ(small.Content.size(), 1000u);
  EXPECT_EQ(large.StatusCode, HttpStatusCode::None);
  EXPECT_TRUE(large.Content.empty());
  EXPECT_EQ(large.Error, "Reply larger than 1000 bytes");
  EXPECT_TRUE(small.Error.empty());
}

// Notes each hook call in a list owned by the test, which must outlive the handler because just a
// reference is held. With fail set, the start hook throws after noting its call.
class RecordingHandler final : public IHttpConnectionHandler {
 public:
  explicit RecordingHandler(std::vector<std::string>& calls, bool fail = false) : calls_(calls), fail_(fail) {}
  engine::Task<> RequestStarted(engine::WebRequest& request, engine::CancellationToken) override {
    // The sent flag is written as 0 or 1, so "started 0" proves that the hook ran before the
    // request was sent.
    calls_.push_back("started " + std::to_string(request.isSent()));
    // The function is a coroutine, so the exception goes to its promise and surfaces through the
    // task, not out of the call itself.
    if (fail_) throw std::runtime_error("hook failed");
    co_return;
  }
  engine::Task<> RequestFinished(engine::WebRequest& request, engine::CancellationToken) override {
    calls_.push_back("finished " + std::to_string(request.responseCode()));
    co_return;
  }

 private:
  std::vector<std::string>& calls_;
  bool fail_;
};

TEST_F(HttpTest, HooksRunAroundTheRequestAndAFailingHookFailsIt) {
  std::vector<std::string> calls;
  auto handler = std::make_shared<RecordingHandler>(calls);
  // Handlers are registered for connections in general, not for this one, so each must be removed
  // again or later tests would run it too.
  HttpConnectionHandlers::RegisterHandler(handler);
  UnityHttpConnection connection(backend_.BaseUrl());
  (void)Await(connection.Send("/ping", std::nullopt, HttpMethod::Get(), {}));
  HttpConnectionHandlers::UnregisterHandler(handler);
  EXPECT_EQ(calls, (std::vector<std::string>{"started 0", "finished 200"}));

  auto failing = std::make_shared<RecordingHandler>(calls, true);
  HttpConnectionHandlers::RegisterHandler(failing);
  // Send is not awaited. The hook fails before Send returns, so the task is already complete and
  // the handler can be removed right away.
  auto task = connection.Send("/ping", std::nullopt, HttpMethod::Get(), {});
  HttpConnectionHandlers::UnregisterHandler(failing);
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_THROW((void)task.Result(), std::runtime_error);
  // Confirms that both handlers are gone and nothing is left behind for the next test.
  EXPECT_TRUE(HttpConnectionHandlers::Handlers().empty());
}

// A code without a name, such as 599, is written as its number. None also takes this form and
// gives 0, the status of a request that got no reply.
TEST(StatusCodeNameTest, NamesStandardCodesAndNumbersTheRest) {
  EXPECT_EQ(StatusCodeName(HttpStatusCode::OK), "OK");
  EXPECT_EQ(StatusCodeName(static_cast<HttpStatusCode>(422)), "UnprocessableEntity");
  EXPECT_EQ(StatusCodeName(static_cast<HttpStatusCode>(404)), "NotFound");
  EXPECT_EQ(StatusCodeName(static_cast<HttpStatusCode>(599)), "599");
  EXPECT_EQ(StatusCodeName(HttpStatusCode::None), "0");
}

}  // namespace
}  // namespace Calmorren::Http::testing
