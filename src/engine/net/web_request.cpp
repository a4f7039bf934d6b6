/*
 * Works as a thin handle over a shared WebRequestState, which the setters fill in before sending
 * and the getters read at any time. SendWebRequest passes that state to the loop's pump, which
 * keeps its own reference while the transfer runs, writes the outcome into it and then completes
 * the task. Since the pump's reference keeps the transfer alive, letting go of a request has to
 * abort it explicitly.
 */
#include "engine/net/web_request.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <vector>

#include "engine/async/completion_source.h"
#include "engine/async/task_combinators.h"
#include "engine/net/web_request_pump.h"
#include "engine/net/web_request_state.h"

namespace engine {
namespace detail {

bool HeaderNameEquals(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    // std::tolower is undefined for negative values, which a plain char above 127 can have; hence
    // the casts.
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace detail

namespace {

double g_default_timeout_seconds = 30.0;
// 16 << 20 is 16,777,216 bytes (16 MiB). Both defaults are copied by the constructor, so changing
// them leaves existing requests as they were.
std::uint64_t g_default_max_body_bytes = std::uint64_t{16} << 20;

// Returns a copy of the first match, so later headers of the same name are reachable only through
// the list itself.
std::optional<std::string> FindHeader(const std::vector<WebRequest::Header>& headers, std::string_view name) {
  for (const auto& [key, value] : headers)
    if (detail::HeaderNameEquals(key, name)) return value;
  return std::nullopt;
}

}  // namespace

double WebRequest::DefaultTimeoutSeconds() { return g_default_timeout_seconds; }
void WebRequest::SetDefaultTimeoutSeconds(double seconds) { g_default_timeout_seconds = std::max(0.0, seconds); }
std::uint64_t WebRequest::DefaultMaxBodyBytes() { return g_default_max_body_bytes; }
void WebRequest::SetDefaultMaxBodyBytes(std::uint64_t bytes) { g_default_max_body_bytes = bytes; }

WebRequest::WebRequest(std::string url, std::string method) : state_(std::make_shared<detail::WebRequestState>()) {
  state_->url = std::move(url);
  state_->method = std::move(method);
  state_->timeout_seconds = g_default_timeout_seconds;
  state_->max_body_bytes = g_default_max_body_bytes;
}

WebRequest::~WebRequest() {
  // A moved-from request has a null state_ and nothing to abort.
  if (state_) Abort();
}

WebRequest::WebRequest(WebRequest&&) noexcept = default;

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
  if (this != &other) {
    // Dropping the pointer alone would leave the old transfer running in the pump.
    if (state_) Abort();
    state_ = std::move(other.state_);
  }
  return *this;
}

const std::string& WebRequest::url() const { return state_->url; }
const std::string& WebRequest::method() const { return state_->method; }

void WebRequest::SetRequestHeader(std::string_view name, std::string_view value) {
  for (auto& [key, current] : state_->request_headers) {
    if (detail::HeaderNameEquals(key, name)) {
      current = value;
      return;
    }
  }
  state_->request_headers.emplace_back(std::string(name), std::string(value));
}

std::optional<std::string> WebRequest::GetRequestHeader(std::string_view name) const {
  return FindHeader(state_->request_headers, name);
}
const std::vector<WebRequest::Header>& WebRequest::requestHeaders() const { return state_->request_headers; }

void WebRequest::SetUploadData(std::string bytes) { state_->upload = std::move(bytes); }
const std::optional<std::string>& WebRequest::uploadData() const { return state_->upload; }

void WebRequest::SetDownloadHandlerEnabled(bool enabled) { state_->download_handler = enabled; }
bool WebRequest::downloadHandlerEnabled() const { return state_->download_handler; }

void WebRequest::SetTimeoutSeconds(double seconds) { state_->timeout_seconds = std::max(0.0, seconds); }
double WebRequest::timeoutSeconds() const { return state_->timeout_seconds; }
void WebRequest::SetConnectTimeoutSeconds(double seconds) { state_->connect_timeout_seconds = std::max(0.0, seconds); }
void WebRequest::SetStallTimeoutSeconds(double seconds) { state_->stall_timeout_seconds = std::max(0.0, seconds); }
void WebRequest::SetMaxBodyBytes(std::uint64_t bytes) { state_->max_body_bytes = bytes; }
void WebRequest::SetBodySink(BodySink sink) { state_->body_sink = std::move(sink); }

Task<> WebRequest::SendWebRequest() {
  // Start sets sent only after the setup has succeeded, so a send that threw there can be tried
  // again.
  if (state_->sent) throw std::logic_error("WebRequest: a request is sent only once");
  WebRequestPump::Of(PlayerLoop::Current()).Start(state_);
  return state_->completion.GetTask();
}

Task<> WebRequest::SendWebRequest(CancellationToken cancellation) {
  // Checked first, so an already cancelled token sends nothing.
  cancellation.ThrowIfCancellationRequested();
  Task<> done = SendWebRequest();
  if (!cancellation.CanBeCanceled()) co_return co_await done;
  TaskCompletionSource<> canceled;
  const auto registration = cancellation.Register([canceled] { canceled.TrySetResult(); });
  // Wakes on whichever comes first, the reply or the cancellation. The check after it then tells
  // them apart; if both have happened by then, cancellation wins and the task throws.
  co_await WhenAny(std::vector<Task<>>{done, canceled.GetTask()});
  cancellation.ThrowIfCancellationRequested();
}

void WebRequest::Abort() {
  // pump is set only while a transfer is in flight, so this does nothing before sending or after
  // the end.
  if (state_->pump) state_->pump->Abort(*state_);
}

bool WebRequest::isSent() const { return state_->sent; }
bool WebRequest::isDone() const { return state_->done; }
WebRequestResult WebRequest::result() const { return state_->result; }
std::int64_t WebRequest::responseCode() const { return state_->response_code; }
const std::string& WebRequest::error() const { return state_->error; }

double WebRequest::downloadProgress() const {
  // Done gives 1 for a failed request too. Otherwise expected is zero or negative while the length
  // is unknown, and 50 bytes of 200 give 0.25.
  if (state_->done) return 1.0;
  if (state_->expected <= 0) return 0.0;
  return std::min(1.0, static_cast<double>(state_->received) / static_cast<double>(state_->expected));
}

// Counts body bytes as they arrive, including those dropped without a download handler or passed
// to a sink.
std::uint64_t WebRequest::downloadedBytes() const { return state_->received; }
bool WebRequest::replyTooLarge() const { return state_->body_too_large; }
const std::string& WebRequest::text() const { return state_->body; }

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
  return FindHeader(state_->response_headers, name);
}

}  // namespace engine
