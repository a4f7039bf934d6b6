#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the game is launched with, beyond the window options the engine's
// host reads itself.
struct LaunchOptions {
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::string> serverUrl;
  // Levels the bot plays before the game quits; none for a player.
  std::optional<int> autoplayLevels;
  // The bot then buys the shop's first coin pack.
  bool autobuy = false;
  // The bot also takes the rest of a player's tour (videos, a lost life
  // refilled, live-ops popups) and ends with the session's line.
  bool session = false;
  bool kitDemo = false;
  bool introDemo = false;
  std::optional<float> counterDemo;

  static constexpr const char* kUsage =
      "usage: glimo [--headless [--frames N] [--capture FILE.png]] [--size WxH] [--data-dir DIR] [--server URL]\n"
      "             [--autoplay N [--autobuy] [--session]] [--kit-demo | --counter-demo=P | --intro-demo]";

  // Reads every argument; an unknown option or a bad value gives the
  // reason in `error`.
  static LaunchOptions Parse(const std::vector<std::string>& args, std::string& error);
};

}  // namespace app
