#pragma once

#include <cstddef>
#include <string_view>

namespace glimo::backend {

// The largest request body any route takes: the bound of a body that
// announces no length, which the server then reads no further than this.
inline constexpr std::size_t kMaxRequestBodyBytes = 16 * 1024 * 1024;

// The largest body the route of `path` can hold. A request announcing more
// is answered 413 before its body is read.
std::size_t RequestBodyBound(std::string_view path);

}  // namespace glimo::backend
