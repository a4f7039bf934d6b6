#pragma once

#include <concepts>
#include <optional>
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

ValidationResult Validate(const IValidatable& validatable);
// Validates under "<current prefix>.<prefix>" (or `prefix` at the top) and
// restores the current prefix afterwards.
void ValidateWithPrefix(const IValidatable& validatable, ValidationResult& result, std::string_view prefix);

// "<type> validation failed:\n  <error>\n  <error>".
std::string ValidationFailureText(std::string_view type_name, const ValidationResult& result);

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
// A present nested record validates itself under the member's name.
template <std::derived_from<IValidatable> T>
void ValidateMember(ValidationResult& result, std::string_view member, const std::optional<T>& value) {
  if (value) ValidateWithPrefix(*value, result, member);
}
template <std::derived_from<IValidatable> T>
void ValidateMember(ValidationResult& result, std::string_view member, const T& value) {
  ValidateWithPrefix(value, result, member);
}

}  // namespace Calmorren::Validation
