/*
 * Carries either a value or an error through the configuration code, with the presence of
 * ErrorMessage as the sole mark of failure.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace Calmorren::RemoteConfig {

// A value, or one error text that lists every problem found.
template <class T>
class RemoteConfigResult {
 public:
  static RemoteConfigResult Success(T value) { return RemoteConfigResult(std::move(value), std::nullopt); }
  // Value is still built, as T{}, so T needs a default constructor.
  static RemoteConfigResult Error(std::string message) { return RemoteConfigResult(T{}, std::move(message)); }

  [[nodiscard]] bool IsError() const { return ErrorMessage.has_value(); }

  T Value;
  std::optional<std::string> ErrorMessage;

 private:
  RemoteConfigResult(T value, std::optional<std::string> message)
      : Value(std::move(value)), ErrorMessage(std::move(message)) {}
};

}  // namespace Calmorren::RemoteConfig
