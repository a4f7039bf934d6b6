#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/runtime/log.h"

namespace Calmorren::Data {

// The codes of data-source results. Plain integers: an HTTP source may put
// a reply's status there as well, so callers test IsError().
struct ErrorCode {
  static constexpr int None = 0;
  static constexpr int InvalidPath = 100;
  static constexpr int JsonDeserializationError = 200;
  static constexpr int FileSystemError = 300;
  static constexpr int NetworkError = 400;
  static constexpr int OperationCanceled = 500;
  static constexpr int DataSourceEmpty = 999;
};

// The outcome of a load (ActionResult<T>, with the value; on failure the
// source's default or nothing) or of an operation without a value
// (ActionResult<>). Expected failures are returned this way, never thrown.
template <class T = void>
struct [[nodiscard]] ActionResult {
  ActionResult() = default;
  ActionResult(std::optional<T> result, int error_code) : Result(std::move(result)), ErrorCode(error_code) {}

  std::optional<T> Result;
  int ErrorCode = 0;

  [[nodiscard]] bool IsError() const { return ErrorCode != 0; }
};

template <>
struct [[nodiscard]] ActionResult<void> {
  ActionResult() = default;
  explicit ActionResult(int error_code) : ErrorCode(error_code) {}

  int ErrorCode = 0;

  [[nodiscard]] bool IsError() const { return ErrorCode != 0; }
};

// For saves whose caller goes on with what it holds in memory: a failure is
// logged, never dropped silently.
inline void LogIfSaveFailed(const ActionResult<>& saved, std::string_view what) {
  if (saved.IsError()) engine::Log::Error(std::string(what) + " not saved: error " + std::to_string(saved.ErrorCode));
}

}  // namespace Calmorren::Data
