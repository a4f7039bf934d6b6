// glimo_reward_icons [--assets DIR]: draws the reward icons in the lobby's
// look and writes them, their collection and their catalog under the
// assets folder.
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>

#include "engine/runtime/player_loop.h"
#include "reward_icons/reward_icon_files.h"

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
    engine::PlayerLoop loop;
    const auto style = meta::widgets::LobbyStyle::Load();
    if (!style) throw std::runtime_error("the lobby style cannot be read");
    for (const auto& [path, bytes] : glimo::reward_icons::RewardIconFiles(*style)) {
      std::filesystem::create_directories((assets / path).parent_path());
      std::ofstream(assets / path, std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      std::printf("%s\n", (assets / path).string().c_str());
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "glimo_reward_icons: %s\n", error.what());
    return 1;
  }
  return 0;
}
