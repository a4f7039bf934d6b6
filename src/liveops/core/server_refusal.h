#pragma once

namespace Calmorren::LiveOps {

// A 4xx the server gives for what it will never accept. A request timeout
// (408) or too many requests (429) are 4xx too, but the same request may
// pass later, like a 5xx or no answer.
[[nodiscard]] constexpr bool IsDefinitiveRefusal(int status) {
  return status >= 400 && status <= 499 && status != 408 && status != 429;
}

}  // namespace Calmorren::LiveOps
