/*
 * Cuts a text into the parts of a URI, resolves references and joins the parts again. The
 * constructor and Resolve both start with Split; the constructor insists on a scheme and a host,
 * while Resolve takes what a reference lacks from the base. Every stored path begins with a slash,
 * and the merge in Resolve relies on that.
 */
#include "foundation/http/uri.h"

#include <cctype>
#include <vector>

namespace Calmorren::Http {
namespace {

// An absent part differs from an empty one: "p?" has an empty query and "p" has none, and ToString
// writes the question mark only for the first.
struct Reference {
  std::optional<std::string> scheme;
  std::optional<std::string> authority;
  std::string path;
  std::optional<std::string> query;
  std::optional<std::string> fragment;
};

bool IsSchemeChar(char c, bool first) {
  const auto u = static_cast<unsigned char>(c);
  return std::isalpha(u) || (!first && (std::isdigit(u) || c == '+' || c == '-' || c == '.'));
}

Reference Split(std::string_view text) {
  Reference ref;
  if (const auto hash = text.find('#'); hash != std::string_view::npos) {
    ref.fragment = std::string(text.substr(hash + 1));
    text = text.substr(0, hash);
  }
  // A colon counts only if everything before it could be a scheme, so "a?t=1:2" stays a path with
  // a query, but "item:5" is read as scheme "item".
  if (const auto colon = text.find(':'); colon != std::string_view::npos && colon > 0) {
    bool scheme = true;
    for (std::size_t i = 0; i < colon && scheme; ++i) scheme = IsSchemeChar(text[i], i == 0);
    if (scheme && text.substr(0, colon).find_first_of("/?") == std::string_view::npos) {
      ref.scheme = std::string(text.substr(0, colon));
      text = text.substr(colon + 1);
    }
  }
  if (const auto question = text.find('?'); question != std::string_view::npos) {
    ref.query = std::string(text.substr(question + 1));
    text = text.substr(0, question);
  }
  if (text.starts_with("//")) {
    text.remove_prefix(2);
    const auto slash = text.find('/');
    ref.authority = std::string(text.substr(0, slash));
    text = slash == std::string_view::npos ? std::string_view() : text.substr(slash);
  }
  ref.path = std::string(text);
  return ref;
}

// Removes "." and ".." segments.
std::string RemoveDotSegments(std::string_view path) {
  // "/a/b/../c/." keeps the segments a and c and ends in a dot segment, so it gives "/a/c/". Empty
  // segments are kept, so "/a//b" is unchanged.
  std::vector<std::string_view> out;
  const bool absolute = path.starts_with('/');
  std::string_view rest = absolute ? path.substr(1) : path;
  bool trailing_slash = false;
  while (true) {
    const auto slash = rest.find('/');
    const std::string_view segment = rest.substr(0, slash);
    const bool last = slash == std::string_view::npos;
    if (segment == "..") {
      // A ".." with nothing left to remove is dropped, so the path cannot climb above its root.
      if (!out.empty()) out.pop_back();
      trailing_slash = last;
    } else if (segment == ".") {
      trailing_slash = last;
    } else {
      out.push_back(segment);
      trailing_slash = false;
    }
    if (last) break;
    rest = rest.substr(slash + 1);
  }
  std::string result = absolute ? "/" : "";
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (i > 0) result += '/';
    result += out[i];
  }
  if (trailing_slash && !result.ends_with('/')) result += '/';
  return result;
}

}  // namespace

Uri::Uri(std::string_view text) {
  Reference ref = Split(text);
  if (!ref.scheme || !ref.authority || ref.authority->empty())
    throw UriFormatException("Invalid URI: The format of the URI could not be determined: " + std::string(text));
  scheme_ = std::move(*ref.scheme);
  authority_ = std::move(*ref.authority);
  path_ = ref.path.empty() ? "/" : RemoveDotSegments(ref.path);
  query_ = std::move(ref.query);
  fragment_ = std::move(ref.fragment);
}

Uri Uri::Resolve(std::string_view reference) const {
  Reference ref = Split(reference);
  Uri target;
  // The reference is parsed afresh as a whole URI, so one with a scheme but no host throws
  // UriFormatException.
  if (ref.scheme) return Uri(reference);
  target.scheme_ = scheme_;
  target.fragment_ = std::move(ref.fragment);
  if (ref.authority) {
    target.authority_ = std::move(*ref.authority);
    target.path_ = ref.path.empty() ? "/" : RemoveDotSegments(ref.path);
    target.query_ = std::move(ref.query);
    return target;
  }
  target.authority_ = authority_;
  // "?p=2" keeps the base path and replaces the query; an empty reference or "#f" keeps the base
  // query too. The base fragment is never carried over.
  if (ref.path.empty()) {
    target.path_ = path_;
    target.query_ = ref.query ? std::move(ref.query) : query_;
    return target;
  }
  if (ref.path.starts_with('/')) {
    target.path_ = RemoveDotSegments(ref.path);
  } else {
    // Everything after the last slash of the base is replaced: "users" against "/api/v1" gives
    // "/api/users", against "/api/v1/" it gives "/api/v1/users". A base address needs the final
    // slash to keep its last segment.
    const auto slash = path_.rfind('/');
    target.path_ = RemoveDotSegments(path_.substr(0, slash + 1) + ref.path);
  }
  target.query_ = std::move(ref.query);
  return target;
}

std::string Uri::ToString() const {
  std::string text = scheme_ + "://" + authority_ + path_;
  if (query_) text += "?" + *query_;
  if (fragment_) text += "#" + *fragment_;
  return text;
}

}  // namespace Calmorren::Http
