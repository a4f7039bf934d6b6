#pragma once

#include <mutex>
#include <optional>
#include <string>

namespace httplib {
struct Request;
}

namespace glimo::backend {

// The key the game sends as the "Signature" header, shared by every route
// that checks it (the handshake, analytics batches, configuration uploads);
// while none is set they refuse everything. Set while the server runs.
class SignatureKey {
 public:
  void Set(std::optional<std::string> key);
  // Why a request with that header is refused (no key configured, a bad
  // signature); empty when it is accepted.
  [[nodiscard]] std::string Refusal(const std::optional<std::string>& signature) const;
  [[nodiscard]] std::string Refusal(const httplib::Request& request) const;
  // The key itself, for the routes that sign or check with it (receipts).
  [[nodiscard]] std::optional<std::string> Value() const;

 private:
  mutable std::mutex lock_;
  std::optional<std::string> key_;
};

}  // namespace glimo::backend
