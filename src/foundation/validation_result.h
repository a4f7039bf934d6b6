#pragma once

#include <concepts>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Calmorren::Validation {

// Collects the errors of a record instead of failing on the first; nested
// records add theirs under a dotted prefix ("InterstitialAdSlots.Slot: ...").
class ValidationResult {
 public:
  // True once any error was added.
  [[nodiscard]] bool IsError() const { return errors_.has_value(); }
  // Null until the first error.
  [[nodiscard]] const std::vector<std::string>* Errors() const { return errors_ ? &*errors_ : nullptr; }

  [[nodiscard]] const std::optional<std::string>& Prefix() const { return prefix_; }
  void SetPrefix(std::optional<std::string> prefix) { prefix_ = std::move(prefix); }

  // Stored as "<prefix>: <error>" when the prefix is not empty.
  void AddError(std::string_view error);
  // Null adds nothing.
  void AddErrors(const std::vector<std::string>* errors);

 private:
  std::optional<std::vector<std::string>> errors_;
  std::optional<std::string> prefix_;
};

class IValidatable {
 public:
  virtual ~IValidatable() = default;
  virtual void Validate(ValidationResult& result) const = 0;
};

template <class T>
class IValidator {
 public:
  virtual ~IValidator() = default;
  virtual void Validate(const T& instance, ValidationResult& result) const = 0;
};

// A record that checks itself: an IValidatable, or a plain record that keeps
// the same member without being polymorphic (so it stays an aggregate).
template <class T>
concept SelfValidating = requires(const T& record, ValidationResult& result) { record.Validate(result); };

// Errors added while it lives go under "<current prefix>.<prefix>" (or
// `prefix` at the top); the current prefix comes back at its end.
class ScopedPrefix {
 public:
  ScopedPrefix(ValidationResult& result, std::string_view prefix);
  ~ScopedPrefix();
  ScopedPrefix(const ScopedPrefix&) = delete;
  ScopedPrefix& operator=(const ScopedPrefix&) = delete;

 private:
  ValidationResult& result_;
  std::optional<std::string> kept_;
};

ValidationResult Validate(const IValidatable& validatable);
template <SelfValidating T>
ValidationResult Validate(const T& record) {
  ValidationResult result;
  record.Validate(result);
  return result;
}
// Validates under "<current prefix>.<prefix>" (or `prefix` at the top) and
// restores the current prefix afterwards.
void ValidateWithPrefix(const IValidatable& validatable, ValidationResult& result, std::string_view prefix);

// "<type> validation failed:\n  <error>\n  <error>".
std::string ValidationFailureText(std::string_view type_name, const ValidationResult& result);

// A number as the checks below write it.
template <class T>
std::string ValueText(const T& value) {
  std::ostringstream text;
  text << value;
  return std::move(text).str();
}

// Member checks, called by a record's Validate in member order.
template <class T>
concept Sized = requires(const T& value) {
  value.empty();
};

template <Sized T>
void ValidateNotEmpty(ValidationResult& result, std::string_view member, const std::optional<T>& value) {
  if (!value || value->empty()) result.AddError(std::string(member) + " is null or empty");
}
template <Sized T>
void ValidateNotEmpty(ValidationResult& result, std::string_view member, const T& value) {
  if (value.empty()) result.AddError(std::string(member) + " is null or empty");
}
template <class T>
void ValidateNotNull(ValidationResult& result, std::string_view member, const std::optional<T>& value) {
  if (!value) result.AddError(std::string(member) + " is null");
}
template <class T>
requires std::totally_ordered<T>
void ValidateNotNegative(ValidationResult& result, std::string_view member, const T& value) {
  if (value < T{}) result.AddError(std::string(member) + " is negative");
}
// "<member> is <value>, below <low>" unless low <= value; a NaN is below
// every bound.
template <class T>
requires std::totally_ordered<T>
void ValidateAtLeast(ValidationResult& result, std::string_view member, const T& value, const T& low) {
  if (!(value >= low)) result.AddError(std::string(member) + " is " + ValueText(value) + ", below " + ValueText(low));
}
// "<member> is <value>, outside <low> to <high>" unless low <= value <= high.
template <class T>
requires std::totally_ordered<T>
void ValidateInRange(ValidationResult& result, std::string_view member, const T& value, const T& low, const T& high) {
  if (!(value >= low && value <= high))
    result.AddError(std::string(member) + " is " + ValueText(value) + ", outside " + ValueText(low) + " to " +
                    ValueText(high));
}
// A present nested record validates itself under the member's name.
template <SelfValidating T>
void ValidateMember(ValidationResult& result, std::string_view member, const std::optional<T>& value) {
  if (value) ValidateMember(result, member, *value);
}
template <SelfValidating T>
void ValidateMember(ValidationResult& result, std::string_view member, const T& value) {
  const ScopedPrefix scope(result, member);
  value.Validate(result);
}
// Each element validates itself under "<member>[<index>]".
template <SelfValidating T>
void ValidateEach(ValidationResult& result, std::string_view member, const std::vector<T>& values) {
  for (std::size_t i = 0; i < values.size(); ++i)
    ValidateMember(result, std::string(member) + "[" + std::to_string(i) + "]", values[i]);
}

}  // namespace Calmorren::Validation
