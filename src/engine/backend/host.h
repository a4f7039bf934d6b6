#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/player_loop.h"

namespace engine {

// How the executable runs: in a desktop window, or headless for a number of
// frames of fixed, controlled time.
struct HostOptions {
  bool headless = false;
  int frames = -1;           // headless: frames to run; -1 = until quit
  std::string capture_path;  // headless: PNG of the last frame
  int width = 540;
  int height = 960;
  std::string title = "Glimo";

  // Parses "--headless", "--frames N", "--capture FILE", "--size WxH".
  // Unknown arguments are left to the game. Returns an error text on bad input.
  static std::optional<std::string> Parse(const std::vector<std::string>& args, HostOptions& out);
};

// What the game supplies to the host: `start` is called once the loop
// exists, before the first frame. The loop's RenderSystem draws each frame
// onto the window (or, headless, onto SDL's software renderer).
struct HostGame {
  std::function<void(PlayerLoop&)> start;
};

// Runs the loop until quit (window closed, Escape handled by the game, or the
// headless frame count reached). The saves of the run go through a
// BackgroundFileWriter, handed over at the end of each frame and flushed
// before this returns. Returns the process exit code: 0 on a normal end, 2
// when no display can be opened.
int RunHost(const HostOptions& options, const HostGame& game);

}  // namespace engine
