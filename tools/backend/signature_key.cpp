/*
 * Keeps an optional key behind a mutex and decides whether a request's signature matches it. The
 * request overload only extracts the header and hands it to the other one, which takes the lock;
 * locking in both would deadlock, as the mutex is not recursive.
 */
#include "backend/signature_key.h"

#include <httplib.h>

#include <algorithm>

namespace glimo::backend {
namespace {

// Compares without stopping at the first difference, so the time taken
// tells nothing about the key.
bool SameKey(const std::string& given, const std::string& expected) {
  // A length mismatch sets a bit that the |= below can never clear, so a prefix or a repetition of
  // the key is still refused.
  unsigned char difference = given.size() == expected.size() ? 0 : 1;
  // The index wraps round `expected`, and max keeps the modulus from being zero when it is empty.
  for (std::size_t i = 0; i < given.size(); ++i)
    difference |= static_cast<unsigned char>(given[i] ^ expected[i % std::max<std::size_t>(expected.size(), 1)]);
  return difference == 0;
}

}  // namespace

void SignatureKey::Set(std::optional<std::string> key) {
  const std::lock_guard guard(lock_);
  key_ = std::move(key);
}

std::string SignatureKey::Refusal(const std::optional<std::string>& signature) const {
  const std::lock_guard guard(lock_);
  if (!key_) return "the server has no signature key configured";
  if (!signature || !SameKey(*signature, *key_)) return "bad signature";
  return {};
}

std::optional<std::string> SignatureKey::Value() const {
  const std::lock_guard guard(lock_);
  return key_;
}

std::string SignatureKey::Refusal(const httplib::Request& request) const {
  return Refusal(request.has_header("Signature") ? std::optional(request.get_header_value("Signature")) : std::nullopt);
}

}  // namespace glimo::backend
