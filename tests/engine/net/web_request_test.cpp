#include "engine/net/web_request.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "backend/test_backend.h"
#include "engine/net/network_reachability.h"
#include "engine/net/web_request_pump.h"
#include "engine/runtime/player_loop.h"

namespace engine {
namespace {

using glimo::backend::PumpUntil;
using glimo::backend::TestBackend;

class WebRequestTest : public ::testing::Test {
 protected:
  // Sends and steps frames until done (bounded by real time).
  void Run(WebRequest& request) {
    auto done = request.SendWebRequest();
    ASSERT_TRUE(PumpUntil(loop_, [&] { return done.IsCompleted(); })) << request.url();
    EXPECT_TRUE(request.isDone());
  }
  nlohmann::json Echo(const WebRequest& request) { return nlohmann::json::parse(request.text()); }

  // The loop goes first, closing its connections, so the server stops at once.
  TestBackend backend_;
  PlayerLoop loop_;
};

TEST_F(WebRequestTest, SendsMethodHeadersAndBodyAsGiven) {
  WebRequest request(backend_.Url("/echo/items?x=1"), "PUT");
  request.SetRequestHeader("X-Test", "first");
  request.SetRequestHeader("x-test", "second");
  request.SetUploadData(R"({"a":1})");
  Run(request);
  EXPECT_EQ(request.result(), WebRequestResult::Success);
  EXPECT_EQ(request.responseCode(), 200);
  const auto echo = Echo(request);
  EXPECT_EQ(echo["method"], "PUT");
  EXPECT_EQ(echo["path"], "/echo/items");
  EXPECT_EQ(echo["query"], "x=1");
  EXPECT_EQ(echo["body"], R"({"a":1})");
  EXPECT_EQ(echo["headers"]["X-Test"], "second");
  EXPECT_EQ(request.requestHeaders().size(), 1u);
  EXPECT_EQ(request.downloadedBytes(), request.text().size());
  EXPECT_DOUBLE_EQ(request.downloadProgress(), 1.0);
}

TEST_F(WebRequestTest, CompletesOnlyInALaterFrame) {
  WebRequest request(backend_.Url("/ping"));
  auto done = request.SendWebRequest();
  EXPECT_FALSE(done.IsCompleted());
  EXPECT_FALSE(request.isDone());
  EXPECT_EQ(request.result(), WebRequestResult::InProgress);
  ASSERT_TRUE(PumpUntil(loop_, [&] { return done.IsCompleted(); }));
  EXPECT_EQ(request.text(), "pong");
  EXPECT_EQ(WebRequestPump::Of(loop_).active_count(), 0u);
}

struct OutcomeCase {
  const char* path;
  double timeout;
  WebRequestResult result;
  std::int64_t status;
  const char* error_fragment;
};

class WebRequestOutcomeTest : public WebRequestTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(WebRequestOutcomeTest, ReportsResultStatusAndError) {
  const auto& param = GetParam();
  WebRequest request(backend_.Url(param.path));
  request.SetTimeoutSeconds(param.timeout);
  Run(request);
  EXPECT_EQ(request.result(), param.result);
  EXPECT_EQ(request.responseCode(), param.status);
  EXPECT_NE(request.error().find(param.error_fragment), std::string::npos) << request.error();
}

INSTANTIATE_TEST_SUITE_P(Cases, WebRequestOutcomeTest,
                         ::testing::Values(OutcomeCase{"/status/200", 5, WebRequestResult::Success, 200, ""},
                                           OutcomeCase{"/status/404", 5, WebRequestResult::ProtocolError, 404, "404"},
                                           OutcomeCase{"/status/500", 5, WebRequestResult::ProtocolError, 500, "500"},
                                           OutcomeCase{"/slow?ms=3000", 0.3, WebRequestResult::ConnectionError, 0,
                                                       "timeout"},
                                           OutcomeCase{"/drop", 5, WebRequestResult::ConnectionError, 0, ""}));

struct RedirectCase {
  const char* what;
  const char* method;
  int status;
  // "{here}" and "{there}" stand for the base addresses of the server asked
  // and of a second one on another port, "{port}" for the first's port.
  std::string location;
  // The method that arrives where the redirect points; none: not followed.
  const char* landed;
};

void PrintTo(const RedirectCase& redirect, std::ostream* out) { *out << redirect.what; }

class WebRequestRedirectTest : public WebRequestTest, public ::testing::WithParamInterface<RedirectCase> {
 protected:
  std::string Location() const {
    std::string location = GetParam().location;
    for (const auto& [mark, value] : {std::pair<std::string, std::string>{"{here}", backend_.BaseUrl()},
                                      {"{there}", elsewhere_.BaseUrl()},
                                      {"{port}", std::to_string(backend_.port())}})
      if (const auto at = location.find(mark); at != std::string::npos) location.replace(at, mark.size(), value);
    return location;
  }

  TestBackend elsewhere_;
};

TEST_P(WebRequestRedirectTest, CredentialsStayOnTheOrigin) {
  const auto& param = GetParam();
  backend_.Redirect("/echo/start", Location(), param.status);
  const std::string body = R"({"token":"the-token"})";
  WebRequest request(backend_.Url("/echo/start"), param.method);
  request.SetRequestHeader("Signature", "the-key");
  request.SetUploadData(body);
  Run(request);
  const std::size_t landed = backend_.HitCount("/echo/landed") + elsewhere_.HitCount("/echo/landed");
  if (param.landed != nullptr) {
    EXPECT_EQ(request.result(), WebRequestResult::Success) << request.error();
    EXPECT_EQ(landed, 1u);
    const auto echo = Echo(request);
    EXPECT_EQ(echo["path"], "/echo/landed");
    EXPECT_EQ(echo["method"], param.landed);
    EXPECT_EQ(echo["body"], echo["method"] == "GET" ? "" : body);
    EXPECT_EQ(echo["headers"]["Signature"], "the-key");
  } else {
    EXPECT_EQ(landed, 0u) << "the redirect was followed";
    EXPECT_EQ(request.result(), WebRequestResult::ProtocolError);
    EXPECT_EQ(request.responseCode(), param.status);
    EXPECT_NE(request.error().find("another origin"), std::string::npos) << request.error();
    EXPECT_TRUE(request.text().empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WebRequestRedirectTest,
    ::testing::Values(RedirectCase{"302 to another port", "POST", 302, "{there}/echo/landed", nullptr},
                      RedirectCase{"307 to another port", "POST", 307, "{there}/echo/landed", nullptr},
                      RedirectCase{"308 of a PUT to another port", "PUT", 308, "{there}/echo/landed", nullptr},
                      RedirectCase{"307 to another host name", "POST", 307, "http://localhost:{port}/echo/landed",
                                   nullptr},
                      RedirectCase{"307 to a relative path", "POST", 307, "/echo/landed", "POST"},
                      RedirectCase{"302 of a POST to the same origin", "POST", 302, "{here}/echo/landed", "GET"},
                      RedirectCase{"303 of a PUT to the same origin", "PUT", 303, "{here}/echo/landed", "PUT"}));

TEST_F(WebRequestTest, UnreachablePortIsAConnectionError) {
  std::string url;
  {
    TestBackend closed;
    url = closed.Url("/ping");
  }
  WebRequest request(url);
  Run(request);
  EXPECT_EQ(request.result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(request.responseCode(), 0);
  EXPECT_FALSE(request.error().empty());
}

TEST_F(WebRequestTest, AbortEndsTheTransferAtOnce) {
  WebRequest request(backend_.Url("/slow?ms=3000"));
  auto done = request.SendWebRequest();
  loop_.StepFrame(0.01);
  request.Abort();
  EXPECT_TRUE(done.IsCompleted());
  EXPECT_EQ(request.result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(request.error(), "Request aborted");
  EXPECT_EQ(WebRequestPump::Of(loop_).active_count(), 0u);
}

TEST_F(WebRequestTest, DestroyingARequestInFlightAbortsIt) {
  {
    WebRequest request(backend_.Url("/slow?ms=3000"));
    (void)request.SendWebRequest();
    EXPECT_EQ(WebRequestPump::Of(loop_).active_count(), 1u);
  }
  EXPECT_EQ(WebRequestPump::Of(loop_).active_count(), 0u);
}

TEST_F(WebRequestTest, WithoutDownloadHandlerTheBodyIsDropped) {
  WebRequest request(backend_.Url("/ping"));
  request.SetDownloadHandlerEnabled(false);
  Run(request);
  EXPECT_EQ(request.result(), WebRequestResult::Success);
  EXPECT_TRUE(request.text().empty());
  EXPECT_EQ(request.downloadedBytes(), 4u);
}

TEST_F(WebRequestTest, AReplyOverTheBodyLimitEndsTheRequestAnnouncedOrNot) {
  constexpr std::uint64_t kLimit = 64 * 1024;
  backend_.live_ops_files().Publish("large.bin", std::string(kLimit + 1, 'x'));
  const struct {
    const char* name;
    std::string path;
    std::uint64_t maxRead;  // of the body, before the request ends
  } cases[] = {
      {"a body over the limit", "/liveops/files/large.bin", kLimit},
      // A gigabyte announced: nothing of it is read.
      {"a Content-Length over the limit", "/liveops/files/large.bin?announce=1073741824", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WebRequest request(backend_.Url(c.path));
    request.SetMaxBodyBytes(kLimit);
    Run(request);
    EXPECT_EQ(request.result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request.responseCode(), 0);
    EXPECT_TRUE(request.replyTooLarge());
    EXPECT_EQ(request.error(), "Reply larger than 65536 bytes");
    EXPECT_LE(request.downloadedBytes(), c.maxRead);
  }
  WebRequest small(backend_.Url("/ping"));
  Run(small);
  EXPECT_FALSE(small.replyTooLarge());
}

TEST_F(WebRequestTest, SendingTwiceIsRefused) {
  WebRequest request(backend_.Url("/ping"));
  (void)request.SendWebRequest();
  EXPECT_THROW((void)request.SendWebRequest(), std::logic_error);
}

TEST_F(WebRequestTest, NewRequestsTakeTheDefaultTimeout) {
  const double saved = WebRequest::DefaultTimeoutSeconds();
  EXPECT_GT(saved, 0);
  WebRequest::SetDefaultTimeoutSeconds(7);
  EXPECT_DOUBLE_EQ(WebRequest("http://127.0.0.1/").timeoutSeconds(), 7);
  WebRequest::SetDefaultTimeoutSeconds(saved);
}

TEST(NetworkReachabilityTest, DesktopStartsOnALocalNetworkAndCanBeSet) {
  EXPECT_EQ(Network::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  Network::SetInternetReachability(NetworkReachability::NotReachable);
  EXPECT_EQ(Network::InternetReachability(), NetworkReachability::NotReachable);
  Network::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(WebRequestTest, ASinkTakesASuccessBodyPieceByPiece) {
  WebRequest request(backend_.Url("/files/sunk.bin?size=300000"));
  std::string sunk;
  int pieces = 0;
  request.SetBodySink([&](std::string_view piece) {
    sunk += piece;
    ++pieces;
  });
  Run(request);
  EXPECT_EQ(request.result(), WebRequestResult::Success);
  EXPECT_EQ(sunk.size(), 300000u);
  EXPECT_TRUE(sunk.starts_with("Contents of sunk.bin\n"));
  EXPECT_GT(pieces, 1);
  EXPECT_TRUE(request.text().empty());
  EXPECT_EQ(request.downloadedBytes(), 300000u);
}

TEST_F(WebRequestTest, AnErrorReplyIsBufferedNotSunk) {
  WebRequest request(backend_.Url("/files/missing.bin?status=404"));
  bool sunk = false;
  request.SetBodySink([&](std::string_view) { sunk = true; });
  Run(request);
  EXPECT_EQ(request.responseCode(), 404);
  EXPECT_FALSE(sunk);
  EXPECT_NE(request.text().find("file status 404"), std::string::npos) << request.text();
}

TEST_F(WebRequestTest, ASinkThatThrowsEndsTheTransferWithItsReason) {
  WebRequest request(backend_.Url("/files/refused.bin?size=300000"));
  request.SetBodySink([](std::string_view) { throw std::runtime_error("disk full"); });
  Run(request);
  EXPECT_EQ(request.result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(request.responseCode(), 0);
  EXPECT_EQ(request.error(), "disk full");
}

}  // namespace
}  // namespace engine
