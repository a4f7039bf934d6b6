#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace glimo::tools {

struct CreativeFile {
  std::string name;
  std::string bytes;
};

// The files the loopback server hands to creatives, made from the authored
// sources: for each folder of `sources` a bundle "<folder>.bundle" (its
// "*.template.json" object templates, "*.txt" texts and "*.png" / "*.jpg"
// pictures, each named by its file name without extensions, plus the drawn
// coin picture) and its manifest "<folder>.manifest"; and the drawn
// pictures "coins.png" and "banner.jpg" in the lobby's look. Throws
// std::runtime_error for a source that cannot be read.
std::vector<CreativeFile> CreativeFiles(const std::filesystem::path& sources);

}  // namespace glimo::tools
