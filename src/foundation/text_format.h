#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Calmorren {

// One argument of Format: integers, floating-point numbers, booleans and
// texts.
class FormatArgument {
 public:
  template <class T>
  requires std::is_integral_v<T> &&
      (!std::is_same_v<T, bool>)&&(!std::is_same_v<T, char>)FormatArgument(T value) {  // NOLINT: implicit by design
    if constexpr (std::is_signed_v<T>)
      value_ = static_cast<std::int64_t>(value);
    else
      value_ = static_cast<std::uint64_t>(value);
  }
  FormatArgument(bool value) : value_(value) {}                           // NOLINT
  FormatArgument(float value) : value_(value) {}                          // NOLINT
  FormatArgument(double value) : value_(value) {}                         // NOLINT
  FormatArgument(std::string_view value) : value_(std::string(value)) {}  // NOLINT
  FormatArgument(const char* value) : value_(std::string(value)) {}       // NOLINT
  FormatArgument(const std::string& value) : value_(value) {}             // NOLINT

  // The argument under a format specifier ("F0", "0.00", "D3", "N2", "");
  // throws std::invalid_argument for a specifier that does not apply.
  [[nodiscard]] std::string ToString(std::string_view specifier) const;

 private:
  std::variant<std::int64_t, std::uint64_t, float, double, bool, std::string> value_;
};

// Composite formatting in the invariant culture: "{0}", "{1:F0}",
// "{0,-6:0.0}", "{{" and "}}" for braces; booleans read "True"/"False";
// numbers round half away from zero. Throws std::invalid_argument for a
// malformed format or a missing argument.
std::string FormatArguments(std::string_view format, const std::vector<FormatArgument>& arguments);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  return FormatArguments(format, {FormatArgument(args)...});
}

}  // namespace Calmorren
