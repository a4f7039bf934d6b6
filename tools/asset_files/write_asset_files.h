#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace glimo::asset_files {

// Files by path under the assets folder.
using AssetFiles = std::map<std::string, std::vector<std::uint8_t>>;

// The main of a tool that writes files into the assets folder: takes
// `[--assets DIR]` (default `assets`), writes each file `make` gives under it
// and prints its path. Exits 2 on a bad argument, 1 when a file cannot be
// made or written.
inline int WriteAssetFiles(int argc, char** argv, std::filesystem::path assets, const char* tool,
                           const std::function<AssetFiles()>& make) {
  for (int i = 1; i < argc; i += 2) {
    if (std::strcmp(argv[i], "--assets") != 0 || i + 1 >= argc) {
      std::fprintf(stderr, "usage: %s [--assets DIR]\n", argv[0]);
      return 2;
    }
    assets = argv[i + 1];
  }
  try {
    for (const auto& [path, bytes] : make()) {
      std::filesystem::create_directories((assets / path).parent_path());
      std::ofstream file(assets / path, std::ios::binary);
      file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      if (!file.flush()) throw std::runtime_error("cannot write " + (assets / path).string());
      std::printf("%s\n", (assets / path).string().c_str());
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", tool, error.what());
    return 1;
  }
  return 0;
}

}  // namespace glimo::asset_files
