#include "engine/net/web_request_pump.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/net/url_origin.h"
#include "engine/net/web_request_state.h"

namespace engine {
namespace {

// Runs before the scheduler's waits of the same phase.
constexpr int kPumpOrder = -100;
constexpr long kMaxConnectionsPerHost = 16;

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("libcurl failed to initialise");
  });
}

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& state = *static_cast<detail::WebRequestState*>(user);
  const std::size_t bytes = size * count;
  if (state.max_body_bytes > 0 && state.received + bytes > state.max_body_bytes) {
    // Returning short ends the transfer.
    state.body_too_large = true;
    return 0;
  }
  state.received += bytes;
  if (!state.download_handler) return bytes;
  long status = 0;
  curl_easy_getinfo(state.easy, CURLINFO_RESPONSE_CODE, &status);
  if (!state.body_sink || status < 200 || status > 299) {
    state.body.append(data, bytes);
    return bytes;
  }
  try {
    state.body_sink(std::string_view(data, bytes));
  } catch (const std::exception& error) {
    // No exception may cross libcurl; returning short ends the transfer.
    state.sink_error = error.what();
    return 0;
  }
  return bytes;
}

std::string Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

// The status of a line "HTTP/1.1 302 Found"; 0 when it has none.
long StatusOf(std::string_view status_line) {
  const auto space = status_line.find(' ');
  if (space == std::string_view::npos) return 0;
  long status = 0;
  for (const char c : status_line.substr(space + 1, 3)) {
    if (c < '0' || c > '9') return 0;
    status = status * 10 + (c - '0');
  }
  return status;
}

// The headers of the request (its signature, a token) and its body would
// follow a redirect wherever it points, so one that leaves the origin is
// not followed.
bool LeavesOrigin(const detail::WebRequestState& state, std::string_view location) {
  const long status = StatusOf(state.status_line);
  if (status < 300 || status > 399) return false;
  const char* current = nullptr;
  curl_easy_getinfo(state.easy, CURLINFO_EFFECTIVE_URL, &current);
  return !IsSameOrigin(current != nullptr ? current : state.url, location);
}

// A reply, not a redirect on the way to one, whose announced length is
// over the body limit: no byte of it needs reading.
bool AnnouncesMoreThanLimit(const detail::WebRequestState& state, std::string_view length) {
  if (state.max_body_bytes == 0) return false;
  const long status = StatusOf(state.status_line);
  if (status >= 300 && status <= 399) return false;
  std::uint64_t announced = 0;
  const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), announced);
  if (error == std::errc::result_out_of_range) return true;
  return error == std::errc() && end == length.data() + length.size() && announced > state.max_body_bytes;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto& state = *static_cast<detail::WebRequestState*>(user);
  const std::size_t bytes = size * count;
  const std::string_view line(data, bytes);
  if (line.starts_with("HTTP/")) {
    // A new status line (after a redirect or 100 Continue) starts over.
    state.status_line = Trim(line);
    state.response_headers.clear();
  } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
    auto& [name, value] =
        state.response_headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    if (detail::HeaderNameEquals(name, "Location") && LeavesOrigin(state, value)) {
      // Returning short ends the transfer before libcurl follows.
      state.refused_redirect = true;
      return 0;
    }
    if (detail::HeaderNameEquals(name, "Content-Length") && AnnouncesMoreThanLimit(state, value)) {
      state.body_too_large = true;
      return 0;
    }
  }
  return bytes;
}

void Check(CURLcode code) {
  if (code != CURLE_OK) throw std::runtime_error(std::string("libcurl: ") + curl_easy_strerror(code));
}

void Configure(detail::WebRequestState& state) {
  CURL* easy = state.easy;
  Check(curl_easy_setopt(easy, CURLOPT_URL, state.url.c_str()));
  Check(curl_easy_setopt(easy, CURLOPT_PRIVATE, &state));
  Check(curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L));
  Check(curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, state.error_buffer));
  Check(curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https"));
  Check(curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"));
  Check(curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L));
  Check(curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L));
  Check(curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody));
  Check(curl_easy_setopt(easy, CURLOPT_WRITEDATA, &state));
  Check(curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader));
  Check(curl_easy_setopt(easy, CURLOPT_HEADERDATA, &state));
  const auto millis = [](double seconds) { return std::max(1L, static_cast<long>(seconds * 1000.0)); };
  if (state.timeout_seconds > 0) Check(curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, millis(state.timeout_seconds)));
  if (state.connect_timeout_seconds > 0)
    Check(curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, millis(state.connect_timeout_seconds)));
  if (state.stall_timeout_seconds > 0) {
    // Under one byte a second for that long: the transfer has stalled.
    Check(curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L));
    Check(curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>(state.stall_timeout_seconds))));
  }
  if (state.method == "HEAD") {
    Check(curl_easy_setopt(easy, CURLOPT_NOBODY, 1L));
  } else if (state.method != "GET" && state.method != "POST") {
    // libcurl keeps a custom method on every redirect; its body goes along,
    // or the server would wait for a body announced by the method alone.
    // A POST is libcurl's own (the body below makes it one), so a 301, 302
    // or 303 turns it into a GET, as browsers do.
    Check(curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, state.method.c_str()));
    Check(curl_easy_setopt(easy, CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_ALL)));
  }
  const bool body_method = state.method == "POST" || state.method == "PUT" || state.method == "PATCH";
  if (state.upload || body_method) {
    // Without a body these still announce "Content-Length: 0", so the
    // server does not wait for one.
    static const char kEmpty[] = "";
    const char* data = state.upload ? state.upload->data() : kEmpty;
    const auto size = static_cast<curl_off_t>(state.upload ? state.upload->size() : 0);
    Check(curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, size));
    Check(curl_easy_setopt(easy, CURLOPT_POSTFIELDS, data));
  }
  // No "Expect: 100-continue" round trip for large bodies.
  state.header_list = curl_slist_append(state.header_list, "Expect:");
  for (const auto& [name, value] : state.request_headers) {
    const std::string line = value.empty() ? name + ";" : name + ": " + value;
    curl_slist* grown = curl_slist_append(state.header_list, line.c_str());
    if (!grown) throw std::runtime_error("libcurl: out of memory");
    state.header_list = grown;
  }
  Check(curl_easy_setopt(easy, CURLOPT_HTTPHEADER, state.header_list));
}

void Release(detail::WebRequestState& state, CURLM* multi) {
  if (state.easy) {
    curl_multi_remove_handle(multi, state.easy);
    curl_easy_cleanup(state.easy);
    state.easy = nullptr;
  }
  curl_slist_free_all(state.header_list);
  state.header_list = nullptr;
  state.pump = nullptr;
}

void Fail(detail::WebRequestState& state, std::string error) {
  state.result = WebRequestResult::ConnectionError;
  state.response_code = 0;
  state.error = std::move(error);
}

void Finish(detail::WebRequestState& state, CURLcode code) {
  if (code == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(state.easy, CURLINFO_RESPONSE_CODE, &status);
    state.response_code = status;
    if (status >= 400) {
      state.result = WebRequestResult::ProtocolError;
      state.error = state.status_line.empty() ? "HTTP/1.1 " + std::to_string(status) : state.status_line;
    } else {
      state.result = WebRequestResult::Success;
    }
  } else if (state.refused_redirect) {
    state.result = WebRequestResult::ProtocolError;
    state.response_code = StatusOf(state.status_line);
    state.error = "Redirect to another origin not followed: " + state.status_line;
  } else if (state.sink_error) {
    Fail(state, *state.sink_error);
  } else if (state.body_too_large) {
    Fail(state, "Reply larger than " + std::to_string(state.max_body_bytes) + " bytes");
    state.body.clear();
    state.body.shrink_to_fit();
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    Fail(state, "Request timeout");
  } else {
    Fail(state, state.error_buffer[0] != '\0' ? std::string(state.error_buffer) : curl_easy_strerror(code));
  }
  state.done = true;
}

}  // namespace

struct WebRequestPump::Impl {
  CURLM* multi = nullptr;
  std::vector<std::shared_ptr<detail::WebRequestState>> active;
};

WebRequestPump::WebRequestPump(PlayerLoop& loop) : loop_(loop), impl_(std::make_unique<Impl>()) {
  GlobalInit();
  impl_->multi = curl_multi_init();
  if (!impl_->multi) throw std::runtime_error("libcurl: cannot create a multi handle");
  // Requests beyond this wait for a connection and reuse it, as browsers
  // do, instead of opening hundreds of sockets to one host.
  curl_multi_setopt(impl_->multi, CURLMOPT_MAX_HOST_CONNECTIONS, kMaxConnectionsPerHost);
  handler_ = loop_.Add(
      LoopPhase::Tasks, [this] { Pump(); }, kPumpOrder);
}

WebRequestPump::~WebRequestPump() {
  loop_.Remove(handler_);
  for (const auto& state : impl_->active) {
    Release(*state, impl_->multi);
    Fail(*state, "Request aborted");
    state->done = true;
  }
  impl_->active.clear();
  curl_multi_cleanup(impl_->multi);
}

void WebRequestPump::Start(const std::shared_ptr<detail::WebRequestState>& state) {
  state->easy = curl_easy_init();
  if (!state->easy) throw std::runtime_error("libcurl: cannot create a request");
  try {
    Configure(*state);
    if (curl_multi_add_handle(impl_->multi, state->easy) != CURLM_OK)
      throw std::runtime_error("libcurl: cannot start the request");
  } catch (...) {
    Release(*state, impl_->multi);
    throw;
  }
  state->sent = true;
  state->pump = this;
  impl_->active.push_back(state);
}

void WebRequestPump::Abort(detail::WebRequestState& state) {
  const auto it = std::ranges::find_if(impl_->active, [&](const auto& entry) { return entry.get() == &state; });
  if (it == impl_->active.end()) return;
  const auto keep = *it;
  impl_->active.erase(it);
  Release(state, impl_->multi);
  Fail(state, "Request aborted");
  state.done = true;
  state.completion.TrySetResult();
}

void WebRequestPump::Pump() {
  if (impl_->active.empty()) return;
  int running = 0;
  curl_multi_perform(impl_->multi, &running);

  std::vector<std::shared_ptr<detail::WebRequestState>> finished;
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(impl_->multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    void* user = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &user);
    auto* state = static_cast<detail::WebRequestState*>(user);
    const CURLcode code = message->data.result;
    const auto it = std::ranges::find_if(impl_->active, [&](const auto& entry) { return entry.get() == state; });
    if (it == impl_->active.end()) continue;
    Finish(*state, code);
    finished.push_back(*it);
    impl_->active.erase(it);
  }
  for (const auto& state : impl_->active) {
    curl_off_t length = -1;
    if (curl_easy_getinfo(state->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
      state->expected = length;
  }
  for (const auto& state : finished) Release(*state, impl_->multi);
  // Awaiters may start or abort other requests: complete only after the
  // bookkeeping above is done.
  for (const auto& state : finished) state->completion.TrySetResult();
}

std::size_t WebRequestPump::active_count() const { return impl_->active.size(); }

}  // namespace engine
