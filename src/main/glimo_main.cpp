// The desktop game: `glimo` opens a window; `glimo --headless --frames N`
// runs N frames without one (and `--capture out.png` saves the last frame).
#include <cstdio>
#include <exception>

#include "engine/backend/demo_scene.h"
#include "engine/backend/host.h"
#include "engine/input/input.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"

int main(int argc, char** argv) {
  engine::Application::SetCommandLine(argc, argv);
  engine::HostOptions options;
  if (auto error = engine::HostOptions::Parse(engine::Application::CommandLine(), options)) {
    std::fprintf(stderr, "glimo: %s\n", error->c_str());
    return 64;
  }

  bool scene_failed = false;
  engine::HostGame game;
  game.start = [&scene_failed](engine::PlayerLoop& loop) {
    loop.Add(engine::LoopPhase::Update, [&loop] {
      if (engine::Input::Get().GetKeyDown(engine::KeyCode::Escape)) loop.RequestQuit();
    });
    try {
      engine::BuildDemoScene(engine::DemoSceneConfig::LoadDefault());
    } catch (const std::exception& error) {
      engine::Log::Exception(error);
      scene_failed = true;
      loop.RequestQuit();
    }
  };
  const int exit_code = engine::RunHost(options, game);
  return scene_failed ? 1 : exit_code;
}
