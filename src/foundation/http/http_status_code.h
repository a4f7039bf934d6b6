#pragma once

#include <cstdint>
#include <string>

namespace Calmorren::Http {

// The status of a reply; 0 when no reply arrived. Any 32-bit value may
// occur, named or not.
enum class HttpStatusCode : std::int32_t {
  None = 0,
  OK = 200,
  NoContent = 204,
  BadRequest = 400,
  NotFound = 404,
  UnprocessableEntity = 422,
  InternalServerError = 500,
};

struct HttpStatusCodeExtensions {
  // 200 to 299 inclusive.
  static bool IsSuccess(HttpStatusCode code) {
    const auto value = static_cast<std::int32_t>(code);
    return value >= 200 && value <= 299;
  }
};

// The standard name of a status ("OK", "NotFound", "UnprocessableEntity");
// the number itself for a code without one.
std::string StatusCodeName(HttpStatusCode code);

}  // namespace Calmorren::Http
