#include "backend/body_bounds.h"

#include <array>
#include <utility>

namespace glimo::backend {
namespace {

constexpr std::size_t kKiB = 1024;
// A handshake, a push token, an auction, a live-ops request: small JSON.
constexpr std::size_t kSmallJsonBytes = 256 * kKiB;
// The game posts at most 50 records of at most 256 KiB each.
constexpr std::size_t kEventsBatchBytes = 50 * 256 * kKiB + 64 * kKiB;

// Path prefixes and their bounds; the first that matches holds.
constexpr std::array<std::pair<std::string_view, std::size_t>, 2> kBounds{{
    {"/api/v4/events/log", kEventsBatchBytes},
    {"/remote-config/", kMaxRequestBodyBytes},
}};

}  // namespace

std::size_t RequestBodyBound(std::string_view path) {
  for (const auto& [prefix, bound] : kBounds)
    if (path.starts_with(prefix)) return bound;
  return kSmallJsonBytes;
}

}  // namespace glimo::backend
