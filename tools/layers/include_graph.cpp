/*
 * Walks a source tree, matches quoted include lines with a regular expression and resolves each
 * one to a file of that tree. The text is read line by line without preprocessing, so includes
 * inside inactive #if branches count too.
 */
#include "include_graph.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace layers {
namespace {

bool IsSource(const std::filesystem::path& path) {
  const std::string ext = path.extension().string();
  return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

}  // namespace

std::vector<Include> ReadIncludes(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  // The # may follow only white space, so an include commented out with // is not matched, nor is
  // one in angle brackets.
  static const std::regex kInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<Include> includes;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
    const fs::path relative = fs::relative(entry.path(), root);
    std::ifstream in(entry.path());
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
      std::smatch match;
      if (!std::regex_search(text, match, kInclude)) continue;
      const fs::path named = match[1].str();
      fs::path target;
      // The root is tried before the including file's folder, so when both hold such a file the
      // one under the root is taken.
      if (fs::is_regular_file(root / named))
        target = named;
      else if (fs::is_regular_file(entry.path().parent_path() / named))
        target = fs::relative(entry.path().parent_path() / named, root);
      else
        continue;
      // Normalizing turns "a/../b/x.h" into "b/x.h", so one file has one spelling however it was
      // included.
      includes.push_back(Include{relative.generic_string(), line, target.lexically_normal().generic_string()});
    }
  }
  // Directory iteration has no fixed order; sorting makes the result repeatable.
  std::sort(includes.begin(), includes.end(),
            [](const Include& a, const Include& b) { return std::tie(a.file, a.line) < std::tie(b.file, b.line); });
  return includes;
}

}  // namespace layers
