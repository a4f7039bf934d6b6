#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Calmorren::Versioning {

// A version text "major.minor.patch[-name[.number]]" ("1.0" counts as
// "1.0.0"), ordered by the numbers, then release above pre-release, then
// the pre-release name without regard to case, then its number.
class SemanticVersion {
 public:
  // Throws std::invalid_argument with the pattern message.
  explicit SemanticVersion(std::string_view version);

  [[nodiscard]] std::int32_t Major() const { return major_; }
  [[nodiscard]] std::int32_t Minor() const { return minor_; }
  [[nodiscard]] std::int32_t Patch() const { return patch_; }
  [[nodiscard]] const std::optional<std::string>& PreReleaseName() const { return pre_release_name_; }
  [[nodiscard]] std::int32_t PreReleaseNumber() const { return pre_release_number_; }

  // The text as given (after the "1.0" replacement).
  [[nodiscard]] const std::string& ToString() const { return source_version_; }
  [[nodiscard]] int CompareTo(const SemanticVersion& other) const;
  [[nodiscard]] std::size_t GetHashCode() const;

  bool operator==(const SemanticVersion& other) const { return CompareTo(other) == 0; }
  std::strong_ordering operator<=>(const SemanticVersion& other) const { return CompareTo(other) <=> 0; }

 private:
  std::string source_version_;
  std::int32_t major_ = 0;
  std::int32_t minor_ = 0;
  std::int32_t patch_ = 0;
  std::optional<std::string> pre_release_name_;
  std::int32_t pre_release_number_ = 0;
};

}  // namespace Calmorren::Versioning

template <>
struct std::hash<Calmorren::Versioning::SemanticVersion> {
  std::size_t operator()(const Calmorren::Versioning::SemanticVersion& version) const { return version.GetHashCode(); }
};
