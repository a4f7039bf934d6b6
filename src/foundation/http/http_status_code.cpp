/*
 * Finds the name of a status number by linear search in a constant table and falls back to the
 * number's decimal text. Nothing here changes at run time, so calls need no order or lock. The
 * HTTP connection writes the result next to the number in its response log line.
 */
#include "foundation/http/http_status_code.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <utility>

namespace Calmorren::Http {
namespace {

using Name = std::pair<std::int32_t, std::string_view>;

// Each code has one row. The search stops at the first match, so a second row for the same code
// would never be reached; the ascending order is not something the search relies on.
constexpr Name kNames[] = {
    {100, "Continue"},
    {101, "SwitchingProtocols"},
    {102, "Processing"},
    {103, "EarlyHints"},
    {200, "OK"},
    {201, "Created"},
    {202, "Accepted"},
    {203, "NonAuthoritativeInformation"},
    {204, "NoContent"},
    {205, "ResetContent"},
    {206, "PartialContent"},
    {207, "MultiStatus"},
    {208, "AlreadyReported"},
    {226, "IMUsed"},
    {300, "Ambiguous"},
    {301, "Moved"},
    {302, "Redirect"},
    {303, "RedirectMethod"},
    {304, "NotModified"},
    {305, "UseProxy"},
    {306, "Unused"},
    {307, "TemporaryRedirect"},
    {308, "PermanentRedirect"},
    {400, "BadRequest"},
    {401, "Unauthorized"},
    {402, "PaymentRequired"},
    {403, "Forbidden"},
    {404, "NotFound"},
    {405, "MethodNotAllowed"},
    {406, "NotAcceptable"},
    {407, "ProxyAuthenticationRequired"},
    {408, "RequestTimeout"},
    {409, "Conflict"},
    {410, "Gone"},
    {411, "LengthRequired"},
    {412, "PreconditionFailed"},
    {413, "RequestEntityTooLarge"},
    {414, "RequestUriTooLong"},
    {415, "UnsupportedMediaType"},
    {416, "RequestedRangeNotSatisfiable"},
    {417, "ExpectationFailed"},
    {421, "MisdirectedRequest"},
    {422, "UnprocessableEntity"},
    {423, "Locked"},
    {424, "FailedDependency"},
    {426, "UpgradeRequired"},
    {428, "PreconditionRequired"},
    {429, "TooManyRequests"},
    {431, "RequestHeaderFieldsTooLarge"},
    {451, "UnavailableForLegalReasons"},
    {500, "InternalServerError"},
    {501, "NotImplemented"},
    {502, "BadGateway"},
    {503, "ServiceUnavailable"},
    {504, "GatewayTimeout"},
    {505, "HttpVersionNotSupported"},
    {506, "VariantAlsoNegotiates"},
    {507, "InsufficientStorage"},
    {508, "LoopDetected"},
    {510, "NotExtended"},
    {511, "NetworkAuthenticationRequired"},
};

}  // namespace

std::string StatusCodeName(HttpStatusCode code) {
  const auto value = static_cast<std::int32_t>(code);
  // The projection compares only the number of each pair. A miss gives the end of the table, which
  // must not be dereferenced.
  const auto it = std::ranges::find(kNames, value, &Name::first);
  // 404 gives "NotFound"; 418 has no row and gives "418", and 0, the status without a reply, gives
  // "0".
  return it == std::end(kNames) ? std::to_string(value) : std::string(it->second);
}

}  // namespace Calmorren::Http
