#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Calmorren::Http {

class UriFormatException : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// An absolute URI ("scheme://authority/path?query#fragment") that resolves
// references against itself by the standard rules (RFC 3986, section 5).
class Uri {
 public:
  // Throws UriFormatException when `text` is not an absolute URI with a
  // host.
  explicit Uri(std::string_view text);

  // "/x" replaces the whole path; "x" replaces the last path segment; a
  // reference with its own scheme or "//authority" stands alone.
  [[nodiscard]] Uri Resolve(std::string_view reference) const;

  [[nodiscard]] const std::string& Scheme() const { return scheme_; }
  [[nodiscard]] const std::string& Authority() const { return authority_; }
  [[nodiscard]] const std::string& Path() const { return path_; }
  [[nodiscard]] const std::optional<std::string>& Query() const { return query_; }
  [[nodiscard]] std::string ToString() const;

 private:
  Uri() = default;

  std::string scheme_;
  std::string authority_;
  std::string path_;
  std::optional<std::string> query_;
  std::optional<std::string> fragment_;
};

}  // namespace Calmorren::Http
