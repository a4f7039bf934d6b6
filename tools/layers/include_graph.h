#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layers {

// One quoted include of a source tree, resolved against the tree's root
// (or the including file's folder). Paths are relative to the root.
struct Include {
  std::string file;
  int line = 0;
  std::string target;
};

// Every include under `root` (.h, .hpp, .cpp, .cc files) that names a file
// of the tree; includes of anything outside it are left out. Sorted by file
// and line.
std::vector<Include> ReadIncludes(const std::filesystem::path& root);

}  // namespace layers
