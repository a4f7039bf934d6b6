#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/async/task.h"
#include "engine/runtime/cancellation.h"

namespace engine {

namespace detail {
struct WebRequestState;
}

// How a finished request ended. A transport failure (no reply, a reply cut
// short, a time-out, an abort) is a connection error and always reports
// status 0, so a partial body can never pass for a reply.
enum class WebRequestResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

// One HTTP request, sent through the current loop's WebRequestPump and
// finished in a later frame's Tasks phase. Move-only; destroying a request
// that is still in flight aborts it.
class WebRequest {
 public:
  using Header = std::pair<std::string, std::string>;

  // The time-out every new request starts with, in seconds (a setting;
  // 0 means none). A request that times out fails with status 0.
  static double DefaultTimeoutSeconds();
  static void SetDefaultTimeoutSeconds(double seconds);

  explicit WebRequest(std::string url, std::string method = "GET");
  ~WebRequest();
  WebRequest(WebRequest&&) noexcept;
  WebRequest& operator=(WebRequest&&) noexcept;
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  [[nodiscard]] const std::string& url() const;
  [[nodiscard]] const std::string& method() const;

  // Header names compare without letter case; setting one again replaces
  // its value and keeps its place.
  void SetRequestHeader(std::string_view name, std::string_view value);
  [[nodiscard]] std::optional<std::string> GetRequestHeader(std::string_view name) const;
  [[nodiscard]] const std::vector<Header>& requestHeaders() const;

  // The raw bytes sent as the body, as they are.
  void SetUploadData(std::string bytes);
  [[nodiscard]] const std::optional<std::string>& uploadData() const;

  // Without a download handler the reply body is received and dropped.
  void SetDownloadHandlerEnabled(bool enabled);
  [[nodiscard]] bool downloadHandlerEnabled() const;

  // Hands the body of a success (2xx) reply to `sink` piece by piece as it
  // arrives instead of buffering it, so a download goes straight to its
  // file; text() then stays empty. Other replies are buffered as usual. A
  // sink that throws ends the transfer as a connection error with its text.
  using BodySink = std::function<void(std::string_view)>;
  void SetBodySink(BodySink sink);

  // The whole transfer's time-out (0: none).
  void SetTimeoutSeconds(double seconds);
  [[nodiscard]] double timeoutSeconds() const;
  // Time-outs for making the connection and for a transfer that receives
  // nothing (whole seconds) for that long; 0: none.
  void SetConnectTimeoutSeconds(double seconds);
  void SetStallTimeoutSeconds(double seconds);

  // The largest reply body accepted (a setting; 0 means no limit). A larger
  // one ends the request as a connection error naming the limit; a reply
  // whose Content-Length announces more ends before its body is read.
  static std::uint64_t DefaultMaxBodyBytes();
  static void SetDefaultMaxBodyBytes(std::uint64_t bytes);
  void SetMaxBodyBytes(std::uint64_t bytes);

  // Starts the transfer; the task completes (never faults) when the request
  // is done. Throws std::logic_error when sent twice, std::runtime_error
  // when the transfer cannot be set up.
  Task<> SendWebRequest();
  // The same, ending early when `cancellation` fires: the task then throws
  // OperationCanceledException, so a wait in flight when its owner goes
  // unwinds instead of waiting on a loop that is gone (the transfer is
  // aborted when the request is released).
  Task<> SendWebRequest(CancellationToken cancellation);
  // Ends a transfer in flight as a connection error ("Request aborted").
  void Abort();

  [[nodiscard]] bool isSent() const;
  [[nodiscard]] bool isDone() const;
  [[nodiscard]] WebRequestResult result() const;
  // The reply's status; 0 when no whole reply arrived.
  [[nodiscard]] std::int64_t responseCode() const;
  // Empty on success; "HTTP/1.1 404 Not Found" for an error status; the
  // transport's reason otherwise. Redirects are followed only within the
  // request's origin (scheme, host and port): one to another origin ends
  // the request as a protocol error with the redirect's status, before
  // anything is sent there.
  [[nodiscard]] const std::string& error() const;
  // Received bytes over the announced length, 1 once done; 0 while unknown.
  [[nodiscard]] double downloadProgress() const;
  [[nodiscard]] std::uint64_t downloadedBytes() const;
  // Whether the request ended because its reply was over the body limit.
  [[nodiscard]] bool replyTooLarge() const;
  // The buffered body (bytes, as received).
  [[nodiscard]] const std::string& text() const;
  [[nodiscard]] std::optional<std::string> GetResponseHeader(std::string_view name) const;

 private:
  std::shared_ptr<detail::WebRequestState> state_;
};

}  // namespace engine
