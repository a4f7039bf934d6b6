/*
 * Holds one web request's settings, progress and outcome together with the libcurl handles that
 * carry it, as plain data with no logic of its own. The pump is started with a shared pointer to
 * it.
 */
#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/completion_source.h"
#include "engine/net/web_request.h"

namespace engine {
class WebRequestPump;
}

namespace engine::detail {

// Shared by a WebRequest and the pump that drives its transfer.
struct WebRequestState {
  std::string url;
  std::string method;
  std::vector<WebRequest::Header> request_headers;
  std::optional<std::string> upload;
  bool download_handler = true;
  double timeout_seconds = 0;
  double connect_timeout_seconds = 0;
  double stall_timeout_seconds = 0;
  std::uint64_t max_body_bytes = 0;
  bool body_too_large = false;
  WebRequest::BodySink body_sink;
  std::optional<std::string> sink_error;
  bool refused_redirect = false;

  bool sent = false;
  bool done = false;
  WebRequestResult result = WebRequestResult::InProgress;
  std::int64_t response_code = 0;
  std::string error;
  std::string status_line;
  std::string body;
  std::vector<WebRequest::Header> response_headers;
  std::uint64_t received = 0;
  std::int64_t expected = -1;
  TaskCompletionSource<> completion;

  WebRequestPump* pump = nullptr;
  CURL* easy = nullptr;
  // libcurl does not copy a header list set on a handle, so the list must outlive the transfer;
  // this struct does not free it.
  curl_slist* header_list = nullptr;
  // Zeroed, so it reads as an empty string until a message is written into it.
  char error_buffer[CURL_ERROR_SIZE] = {};
};

bool HeaderNameEquals(std::string_view a, std::string_view b);

}  // namespace engine::detail
