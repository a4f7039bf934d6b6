#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace devtools {

// The style classes of an element of the developer tools' documents.
class StyleClassList {
 public:
  // False when it was there already.
  bool Add(std::string_view name) {
    if (Contains(name)) return false;
    classes_.emplace_back(name);
    return true;
  }
  void Remove(std::string_view name) { std::erase(classes_, name); }
  [[nodiscard]] bool Contains(std::string_view name) const {
    return std::ranges::find(classes_, name) != classes_.end();
  }
  // A markup "class" attribute: names separated by spaces.
  void AddAll(std::string_view names) {
    for (std::size_t start = 0; start < names.size();) {
      const std::size_t end = std::min(names.find(' ', start), names.size());
      if (end > start) Add(names.substr(start, end - start));
      start = end + 1;
    }
  }

 private:
  std::vector<std::string> classes_;
};

}  // namespace devtools
