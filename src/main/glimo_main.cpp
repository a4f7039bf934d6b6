// The desktop game: `glimo` opens a window; `glimo --headless --frames N`
// runs N frames without one.
#include <SDL.h>

#include <cstdio>

#include "engine/backend/host.h"
#include "engine/input/input.h"
#include "engine/runtime/application.h"

int main(int argc, char** argv) {
  engine::Application::SetCommandLine(argc, argv);
  engine::HostOptions options;
  if (auto error = engine::HostOptions::Parse(engine::Application::CommandLine(), options)) {
    std::fprintf(stderr, "glimo: %s\n", error->c_str());
    return 64;
  }

  engine::HostGame game;
  game.start = [](engine::PlayerLoop& loop) {
    loop.Add(engine::LoopPhase::Update, [&loop] {
      if (engine::Input::Get().GetKeyDown(engine::KeyCode::Escape)) loop.RequestQuit();
    });
  };
  game.draw = [](SDL_Renderer* renderer, int, int) {
    // Level background colour until the scene renderer draws.
    SDL_SetRenderDrawColor(renderer, 0x0B, 0x1E, 0x3F, 0xFF);
    SDL_RenderClear(renderer);
  };
  return engine::RunHost(options, game);
}
