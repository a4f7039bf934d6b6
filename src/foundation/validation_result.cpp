/*
 * Gathers validation errors under a dotted prefix and renders them as one text. The result object
 * holds the current prefix, which scopes extend and put back, so nested records need not know
 * where they sit.
 */
#include "foundation/validation_result.h"

namespace Calmorren::Validation {

void ValidationResult::AddError(std::string_view error) {
  // The list exists only once it has an error, which is what IsError tests.
  if (!errors_) errors_.emplace();
  if (prefix_ && !prefix_->empty())
    errors_->push_back(*prefix_ + ": " + std::string(error));
  else
    errors_->emplace_back(error);
}

void ValidationResult::AddErrors(const std::vector<std::string>* errors) {
  if (!errors) return;
  for (const auto& error : *errors) AddError(error);
}

ScopedPrefix::ScopedPrefix(ValidationResult& result, std::string_view prefix)
    : result_(result), kept_(result.Prefix()) {
  // With "A" current, prefix "B" gives "A.B". kept_ is a copy, so it survives this overwrite for
  // the destructor to restore.
  result_.SetPrefix(kept_ && !kept_->empty() ? *kept_ + "." + std::string(prefix) : std::string(prefix));
}

ScopedPrefix::~ScopedPrefix() { result_.SetPrefix(kept_); }

ValidationResult Validate(const IValidatable& validatable) {
  ValidationResult result;
  validatable.Validate(result);
  return result;
}

void ValidateWithPrefix(const IValidatable& validatable, ValidationResult& result, std::string_view prefix) {
  const ScopedPrefix scope(result, prefix);
  validatable.Validate(result);
}

std::string ValidationFailureText(std::string_view type_name, const ValidationResult& result) {
  std::string text = std::string(type_name) + " validation failed:\n  ";
  if (const auto* errors = result.Errors()) {
    for (std::size_t i = 0; i < errors->size(); ++i) {
      if (i > 0) text += "\n  ";
      text += (*errors)[i];
    }
  }
  return text;
}

}  // namespace Calmorren::Validation
