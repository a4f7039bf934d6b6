#pragma once

#include <string>
#include <string_view>

namespace Calmorren::Http {

// A standard HTTP method, known and compared by its name.
class HttpMethod {
 public:
  static HttpMethod Get() { return HttpMethod("GET"); }
  static HttpMethod Post() { return HttpMethod("POST"); }
  static HttpMethod Put() { return HttpMethod("PUT"); }
  static HttpMethod Patch() { return HttpMethod("PATCH"); }
  static HttpMethod Delete() { return HttpMethod("DELETE"); }
  static HttpMethod Head() { return HttpMethod("HEAD"); }
  static HttpMethod Options() { return HttpMethod("OPTIONS"); }
  static HttpMethod Trace() { return HttpMethod("TRACE"); }

  [[nodiscard]] const std::string& Method() const { return method_; }
  // GET and DELETE carry a request object in the query string.
  [[nodiscard]] bool UsesQuery() const { return method_ == "GET" || method_ == "DELETE"; }
  // Only these methods send a body.
  [[nodiscard]] bool CarriesBody() const { return method_ == "POST" || method_ == "PUT" || method_ == "PATCH"; }

  friend bool operator==(const HttpMethod& a, const HttpMethod& b) { return a.method_ == b.method_; }

 private:
  explicit HttpMethod(std::string_view method) : method_(method) {}
  std::string method_;
};

}  // namespace Calmorren::Http
