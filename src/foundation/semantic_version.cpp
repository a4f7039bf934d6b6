/*
 * Parses a version text into three numbers and an optional pre-release name and number, then
 * orders and hashes the result. The constructor splits the text at '-' and '.', reads the numbers
 * through ParseInt32 and throws when one does not parse. CompareTo and GetHashCode both rely on
 * HasName and on the case folding in Lower; they must stay in step, or equal versions would hash
 * differently.
 */
#include "foundation/semantic_version.h"

#include <charconv>
#include <stdexcept>
#include <vector>

#include "foundation/split_text.h"

namespace Calmorren::Versioning {
namespace {

constexpr const char* kSemVerRulesAddress = "https://semver.org/";

// A 32-bit decimal with white space around it and an optional sign.
std::optional<std::int32_t> ParseInt32(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
  // std::from_chars takes a minus sign but no plus, so one plus is dropped here.
  if (text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return std::nullopt;
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses trailing characters, so "1a" gives nullopt, as does a number too large
  // for 32 bits.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Folds ASCII letters only; when one text is the start of the other, the shorter sorts first.
int CompareIgnoringCase(std::string_view a, std::string_view b) {
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    const char x = Lower(a[i]);
    const char y = Lower(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int Compare(std::int64_t a, std::int64_t b) { return a < b ? -1 : (a > b ? 1 : 0); }

// An empty name, as from "1.2.3-", counts as no name, so that version ranks as a release.
bool HasName(const std::optional<std::string>& name) { return name && !name->empty(); }

}  // namespace

SemanticVersion::SemanticVersion(std::string_view version)
    : source_version_(version == "1.0" ? std::string("1.0.0") : std::string(version)) {
  const auto parts = foundation::SplitText(source_version_, '-');
  const auto numbers = foundation::SplitText(parts[0], '.');
  std::optional<std::int32_t> values[3];
  if (numbers.size() == 3)
    for (int i = 0; i < 3; ++i) values[i] = ParseInt32(numbers[i]);
  if (numbers.size() != 3 || !values[0] || !values[1] || !values[2])
    throw std::invalid_argument("Input version '" + source_version_ +
                                "' doesn't match semantic versioning 2.0.0 pattern. " + kSemVerRulesAddress);
  major_ = *values[0];
  minor_ = *values[1];
  patch_ = *values[2];
  if (parts.size() < 2) return;

  const auto pre_release = foundation::SplitText(parts[1], '.');
  const auto pre_release_error = [&] {
    return std::invalid_argument("Input version '" + source_version_ +
                                 "' pre release part doesn't match pattern (alpha|beta|rc)(.number)");
  };
  if (pre_release.size() >= 3) throw pre_release_error();
  pre_release_name_ = std::string(pre_release[0]);
  if (pre_release.size() == 2) {
    const auto number = ParseInt32(pre_release[1]);
    if (!number) throw pre_release_error();
    pre_release_number_ = *number;
  }
}

int SemanticVersion::CompareTo(const SemanticVersion& other) const {
  if (const int c = Compare(major_, other.major_)) return c;
  if (const int c = Compare(minor_, other.minor_)) return c;
  if (const int c = Compare(patch_, other.patch_)) return c;
  const bool mine = HasName(pre_release_name_);
  const bool theirs = HasName(other.pre_release_name_);
  if (!mine && !theirs) return 0;
  // With equal numbers a release outranks a pre-release: 1.0.0 against 1.0.0-rc gives 1.
  if (!mine) return 1;
  if (!theirs) return -1;
  if (const int c = CompareIgnoringCase(*pre_release_name_, *other.pre_release_name_)) return c;
  // A name without a number keeps the default 0, so "1.0.0-beta" equals "1.0.0-beta.0"; as
  // numbers, beta.2 comes before beta.10.
  return Compare(pre_release_number_, other.pre_release_number_);
}

std::size_t SemanticVersion::GetHashCode() const {
  // Major fills the high half and minor the low half, so 1.2 and 2.1 feed different values to the
  // hash.
  std::size_t hash = std::hash<std::int64_t>()((static_cast<std::int64_t>(major_) << 32) ^ minor_);
  const auto mix = [&hash](std::size_t value) { hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2); };
  mix(std::hash<std::int32_t>()(patch_));
  // Equal versions hash equal: an empty name counts as none, case is folded.
  if (HasName(pre_release_name_)) {
    std::string folded;
    for (const char c : *pre_release_name_) folded += Lower(c);
    mix(std::hash<std::string>()(folded));
    mix(std::hash<std::int32_t>()(pre_release_number_));
  }
  return hash;
}

}  // namespace Calmorren::Versioning
