/*
 * Registers HTTP routes that echo, delay, fail or cut off their answers, and defines the helpers
 * other routes share for reading parameters, waiting and dropping a connection. File combines
 * them: it waits, then answers a requested error status, or else generates the content and sends
 * it whole or cut in half. Nothing is kept between requests, so the same request gets the same
 * content each time.
 */
#include "backend/test_routes.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>

#include "backend/route_helpers.h"
#include "engine/crypto/gzip.h"

namespace glimo::backend {

// The fallback is returned as it is, not clamped. Parsing stops at the first character that is no
// digit, so "12abc" gives 12, while "abc" or a number too large for a long throws and gives the
// fallback rather than `high`.
long ParamAsLong(const httplib::Request& request, const char* name, long fallback, long low, long high) {
  if (!request.has_param(name)) return fallback;
  try {
    return std::clamp(std::stol(request.get_param_value(name)), low, high);
  } catch (const std::exception&) {
    return fallback;
  }
}

// Sleeps in slices of 5 ms, so a stop is noticed after about one slice instead of after the full
// wait.
void Wait(long millis, const std::atomic<bool>& stopping) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(millis);
  while (!stopping && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

std::string ReadFileOr(const std::filesystem::path& path, std::string fallback) {
  std::ifstream in(path, std::ios::binary);
  // Only a file that cannot be opened gives the fallback; an empty one gives an empty string.
  if (!in) return fallback;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void SendHalfAndDrop(httplib::Response& response, std::string body, const char* type) {
  // The provider runs after the route handler has returned, so the lambda shares ownership of the
  // body to keep it alive.
  auto shared = std::make_shared<std::string>(std::move(body));
  response.set_content_provider(shared->size(), type,
                                [shared](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                  const std::size_t half = shared->size() / 2;
                                  // `offset` counts the bytes already sent. For a 4096-byte body
                                  // the first call writes bytes 0 to 2047; returning false then
                                  // makes the server give up the transfer with half the announced
                                  // length missing.
                                  if (offset < half) sink.write(shared->data() + offset, half - offset);
                                  return false;
                                });
}

namespace {

using Json = nlohmann::ordered_json;

constexpr long kMaxFileBytes = 16L * 1024 * 1024;

void Echo(const httplib::Request& request, httplib::Response& response) {
  Json headers = Json::object();
  // Assigning by name keeps one value per key, so a header repeated under the same spelling shows
  // only the last one iterated.
  for (const auto& [name, value] : request.headers) headers[name] = value;
  // The query is cut from the raw target, so it appears as the client sent it, without decoding.
  const auto query = request.target.find('?');
  Json echo{{"method", request.method},
            {"path", request.path},
            {"query", query == std::string::npos ? "" : request.target.substr(query + 1)},
            {"headers", headers},
            {"body", request.body}};
  response.set_content(echo.dump(), "application/json");
}

void Status(const httplib::Request& request, httplib::Response& response) {
  // The route's pattern admits exactly three digits, so stoi can neither fail nor overflow here.
  const int status = std::stoi(request.matches[1]);
  response.status = status;
  // HTTP allows no body with 204 and 304, so ?body is ignored for them.
  if (status == 204 || status == 304) return;
  if (request.has_param("body")) {
    response.set_content(request.get_param_value("body"), "application/json");
  } else {
    response.set_content(Json{{"code", status}, {"message", "status " + std::to_string(status)}}.dump(),
                         "application/json");
  }
}

// Repeats one line and cuts it to exactly `size` bytes, so a client can work out the expected
// content. For the name "a" the line is 14 bytes; size 20 appends it twice to reach 28 and then
// trims to 20.
std::string FileContent(const std::string& name, long size) {
  const std::string line = "Contents of " + name + "\n";
  std::string content;
  content.reserve(static_cast<std::size_t>(size));
  while (content.size() < static_cast<std::size_t>(size)) content += line;
  content.resize(static_cast<std::size_t>(size));
  return content;
}

void File(const httplib::Request& request, httplib::Response& response, const std::atomic<bool>& stopping) {
  // The wait comes before the status check, so ?delay_ms also delays an error answer.
  Wait(ParamAsLong(request, "delay_ms", 0, 0, kMaxWaitMillis), stopping);
  const int status = static_cast<int>(ParamAsLong(request, "status", 200, 100, 599));
  if (status != 200) {
    response.status = status;
    response.set_content("{\"error\":\"file status " + std::to_string(status) + "\"}", "application/json");
    return;
  }
  const std::string name = request.matches[1];
  const long size = ParamAsLong(request, "size", 256, 1, kMaxFileBytes);
  const bool gzip = name.ends_with(".gz");
  // `size` is the length before compression. The suffix is removed first, so "a.gz" unpacks to the
  // very bytes served for "a" at the same size. With ?drop it is the compressed bytes that are
  // halved.
  std::string body =
      gzip ? engine::crypto::GzipDeflate(FileContent(name.substr(0, name.size() - 3), size)) : FileContent(name, size);
  const char* type = gzip ? "application/gzip" : "application/octet-stream";
  if (request.has_param("drop")) {
    SendHalfAndDrop(response, std::move(body), type);
    return;
  }
  response.set_content(body, type);
}

}  // namespace

void RegisterTestRoutes(httplib::Server& server, const std::atomic<bool>& stopping) {
  // The group is optional, so "/echo" and "/echo/x" match but "/echox" does not.
  const char* echo = R"(/echo(/.*)?)";
  server.Get(echo, Echo);
  server.Post(echo, Echo);
  server.Put(echo, Echo);
  server.Patch(echo, Echo);
  server.Delete(echo, Echo);
  server.Options(echo, Echo);

  const char* status = R"(/status/(\d{3}))";
  server.Get(status, Status);
  server.Post(status, Status);
  server.Put(status, Status);
  server.Delete(status, Status);

  server.Get("/slow", [&stopping](const httplib::Request& request, httplib::Response& response) {
    Wait(ParamAsLong(request, "ms", 1000, 0, kMaxWaitMillis), stopping);
    response.set_content("{\"slow\":true}", "application/json");
  });
  server.Get("/drop", [](const httplib::Request&, httplib::Response& response) {
    SendHalfAndDrop(response, std::string(4096, 'x'), "application/json");
  });
  server.Get("/malformed", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("{\"name\": \"unterminated", "application/json");
  });
  server.Get("/ping",
             [](const httplib::Request&, httplib::Response& response) { response.set_content("pong", "text/plain"); });
  server.Get(R"(/files/(.+))", [&stopping](const httplib::Request& request, httplib::Response& response) {
    File(request, response, stopping);
  });
}

}  // namespace glimo::backend
