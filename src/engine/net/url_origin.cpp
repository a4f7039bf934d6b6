/*
 * Parses both addresses with one libcurl URL handle and compares their scheme, host and port. The
 * base's origin must be read before the second curl_url_set, which overwrites the handle with the
 * resolved target. A step that fails makes the answer false.
 */
#include "engine/net/url_origin.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string>

namespace engine {
namespace {

struct Origin {
  std::string scheme;
  std::string host;
  std::string port;
};

using UrlHandle = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

std::optional<std::string> Part(CURLU* url, CURLUPart part, unsigned int flags) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, flags) != CURLUE_OK) return std::nullopt;
  std::string value(text);
  curl_free(text);
  // Scheme and host ignore letter case, so lower-casing both sides lets IsSameOrigin compare with
  // plain ==.
  std::ranges::transform(value, value.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return value;
}

std::optional<Origin> OriginOf(CURLU* url) {
  auto scheme = Part(url, CURLUPART_SCHEME, 0);
  auto host = Part(url, CURLUPART_HOST, 0);
  // The flag supplies the scheme's port when the URL names none: https without a port gives 443
  // and equals an explicit 443.
  auto port = Part(url, CURLUPART_PORT, CURLU_DEFAULT_PORT);
  if (!scheme || !host || !port) return std::nullopt;
  return Origin{std::move(*scheme), std::move(*host), std::move(*port)};
}

}  // namespace

bool IsSameOrigin(std::string_view url, std::string_view location) {
  const UrlHandle handle(curl_url(), &curl_url_cleanup);
  if (!handle) return false;
  const std::string base(url);
  if (curl_url_set(handle.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK) return false;
  const auto from = OriginOf(handle.get());
  // Setting a URL on a handle that holds one resolves it as a reference.
  const std::string target(location);
  if (!from || curl_url_set(handle.get(), CURLUPART_URL, target.c_str(), 0) != CURLUE_OK) return false;
  const auto to = OriginOf(handle.get());
  return to && from->scheme == to->scheme && from->host == to->host && from->port == to->port;
}

}  // namespace engine
