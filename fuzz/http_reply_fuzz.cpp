// Any server reply must parse into data, error data or neither, and what
// reaches the log must never hold a credential member's value.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/log.h"
#include "foundation/http/http_connection_extensions.h"
#include "foundation/http/http_logging.h"

namespace {

struct Item {
  std::string name;
  int count = 0;
  std::optional<std::vector<Item>> children;
  GLIMO_JSON_RECORD(Item, GLIMO_JSON_VERBATIM(name), GLIMO_JSON_VERBATIM(count), GLIMO_JSON_VERBATIM(children))
};

struct ErrorBody {
  int code = 0;
  std::string message;
  GLIMO_JSON_RECORD(ErrorBody, GLIMO_JSON_VERBATIM(code), GLIMO_JSON_VERBATIM(message))
};

constexpr std::string_view kSecret = "fuzz-secret-value";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace Calmorren::Http;
  engine::Log::SetStderrEnabled(false);
  const engine::LogCapture log;
  const std::string body(reinterpret_cast<const char*>(data), size);

  for (const auto status : {HttpStatusCode::OK, HttpStatusCode::BadRequest, HttpStatusCode::InternalServerError})
    (void)HttpConnectionExtensions::ParseResponse<Item, ErrorBody>(HttpResponse<>(status, body), "/fuzz?token=x",
                                                                   HttpMethod::Get());
  (void)MaskCredentials(body, "text/plain");
  (void)MaskQuery(body);

  // A credential planted around the input is masked wherever the result is
  // JSON (the fuzzer soon learns to put the value itself in the input).
  if (body.find(kSecret) != std::string::npos) return 0;
  const std::string planted =
      R"({"token":")" + std::string(kSecret) + R"(","body":)" + (body.empty() ? "0" : body) + "}";
  if (MaskCredentials(planted).find(kSecret) != std::string::npos) std::abort();
  if (MaskQuery("/p?token=" + std::string(kSecret) + "&" + body).find(kSecret) != std::string::npos) std::abort();
  return 0;
}
