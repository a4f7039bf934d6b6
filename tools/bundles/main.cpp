// Writes the loopback server's creative files from the authored sources:
//   glimo_creative_files [<out folder>]
// (default: the backend's tools/backend/liveops/files).
#include <cstdio>
#include <exception>
#include <filesystem>

#include "bundles/creative_files.h"
#include "engine/prefs/atomic_file.h"

int main(int argc, char** argv) {
  const std::filesystem::path out =
      argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(GLIMO_CREATIVE_FILES_DIR);
  try {
    for (const auto& file : glimo::tools::CreativeFiles(GLIMO_CREATIVE_SOURCES_DIR)) {
      engine::WriteFileAtomically(out / file.name, file.bytes);
      std::printf("%s\n", (out / file.name).string().c_str());
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "glimo_creative_files: %s\n", error.what());
    return 1;
  }
  return 0;
}
