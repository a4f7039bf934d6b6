#include "foundation/validation_result.h"

namespace Calmorren::Validation {

void ValidationResult::AddError(std::string_view error) {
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

ValidationResult Validate(const IValidatable& validatable) {
  ValidationResult result;
  validatable.Validate(result);
  return result;
}

void ValidateWithPrefix(const IValidatable& validatable, ValidationResult& result, std::string_view prefix) {
  const std::optional<std::string> kept = result.Prefix();
  result.SetPrefix(kept && !kept->empty() ? *kept + "." + std::string(prefix) : std::string(prefix));
  struct Restore {
    ValidationResult& result;
    const std::optional<std::string>& kept;
    ~Restore() { result.SetPrefix(kept); }
  } restore{result, kept};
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
