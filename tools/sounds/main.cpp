// glimo_sounds [--assets DIR]: synthesises the game's sounds and writes them
// under the assets folder.
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>

#include "sounds/game_sound_files.h"

int main(int argc, char** argv) {
  std::filesystem::path assets = GLIMO_ASSETS_ROOT;
  for (int i = 1; i < argc; i += 2) {
    if (std::strcmp(argv[i], "--assets") != 0 || i + 1 >= argc) {
      std::fprintf(stderr, "usage: %s [--assets DIR]\n", argv[0]);
      return 2;
    }
    assets = argv[i + 1];
  }
  try {
    for (const auto& [path, bytes] : glimo::sounds::GameSoundFiles()) {
      std::filesystem::create_directories((assets / path).parent_path());
      std::ofstream file(assets / path, std::ios::binary);
      file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      if (!file.flush()) throw std::runtime_error("cannot write " + (assets / path).string());
      std::printf("%s\n", (assets / path).string().c_str());
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "glimo_sounds: %s\n", error.what());
    return 1;
  }
  return 0;
}
