// The desktop game: `glimo` opens a window; `glimo --headless --frames N`
// runs N frames without one (and `--capture out.png` saves the last frame).
// Until the game's start-up exists it opens the level sandbox; `--level=N`
// starts at built-in level N, `--kit-demo` shows the UI kit's demo popup,
// `--counter-demo=P` the value displays with the progress ring at P (0..1),
// `--intro-demo` the start-up's loading screen filling its bar.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "app/sandbox/counter_demo_screen.h"
#include "app/sandbox/kit_demo_screen.h"
#include "app/sandbox/level_sandbox.h"
#include "app/states/app_screen_prefabs.h"
#include "app/states/intro_screen.h"
#include "engine/android/java_class_registry.h"
#include "engine/assets/prefab.h"
#include "engine/backend/host.h"
#include "engine/input/input.h"
#include "engine/runtime/application.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "platform/android/desktop_plug_ins.h"

namespace {

// The level to start at; 0 for a value that is not a level number.
int FirstLevel() {
  const auto value = engine::Application::CommandLineValue("level");
  if (!value) return 1;
  int level = 0;
  const auto* end = value->data() + value->size();
  const auto [ptr, ec] = std::from_chars(value->data(), end, level);
  return ec == std::errc() && ptr == end && level > 0 ? level : 0;
}

}  // namespace

int main(int argc, char** argv) {
  engine::Application::SetCommandLine(argc, argv);
  // The maker's Android plug-ins answer through their desktop stand-ins.
  platform::android::RegisterDesktopPlugIns(engine::android::JavaClassRegistry::Default());
  engine::HostOptions options;
  if (auto error = engine::HostOptions::Parse(engine::Application::CommandLine(), options)) {
    std::fprintf(stderr, "glimo: %s\n", error->c_str());
    return 64;
  }
  const int firstLevel = FirstLevel();
  if (firstLevel == 0) {
    std::fprintf(stderr, "glimo: --level needs a level number (1 or more)\n");
    return 64;
  }

  bool start_failed = false;
  std::unique_ptr<sandbox::LevelSandbox> game_sandbox;
  engine::HostGame game;
  game.start = [&](engine::PlayerLoop& loop) {
    // Escape is the back key; the sandbox goes before the loop does.
    loop.Add(engine::LoopPhase::Update, [&loop] {
      if (loop.Service<engine::Input>().GetKeyDown(engine::KeyCode::Escape)) loop.RequestQuit();
    });
    loop.quitting().Listen([&game_sandbox] { game_sandbox.reset(); });
    if (const auto progress = engine::Application::CommandLineValue("counter-demo")) {
      if (!sandbox::OpenCounterDemoScreen(progress->empty() ? 0.5f : std::strtof(progress->c_str(), nullptr))) {
        start_failed = true;
        loop.RequestQuit();
      }
      return;
    }
    if (engine::Application::CommandLineValue("kit-demo")) {
      sandbox::RegisterKitDemoScreenPrefab();
      if (sandbox::OpenKitDemoScreen() == nullptr) {
        start_failed = true;
        loop.RequestQuit();
      }
      return;
    }
    if (engine::Application::CommandLineValue("intro-demo")) {
      app::RegisterAppScreenPrefabs();
      const auto prefab = engine::PrefabRegistry::Find(app::kIntroScreenPrefab);
      engine::GameObject* root = prefab ? prefab->Instantiate(nullptr) : nullptr;
      auto* intro = root ? root->GetComponent<app::IntroScreen>() : nullptr;
      if (intro == nullptr) {
        start_failed = true;
        loop.RequestQuit();
        return;
      }
      intro->Open(false);
      // The bar fills over three seconds (180 frames), as during start-up.
      loop.Add(engine::LoopPhase::Update, [intro, progress = std::make_shared<float>(0.0f)] {
        *progress = std::min(*progress + 1.0f / 180.0f, 0.9f);
        intro->UpdateProgress(*progress);
      });
      return;
    }
    try {
      sandbox::BuiltInLevels levels;
      if (levels.Count() == 0) throw std::runtime_error("no built-in levels in " + levels.DefaultFolder().string());
      game_sandbox = std::make_unique<sandbox::LevelSandbox>(loop, std::move(levels), firstLevel, /*powerUps=*/true);
      if (game_sandbox->Session() == nullptr) start_failed = true;
    } catch (const std::exception& error) {
      engine::Log::Exception(error);
      start_failed = true;
      loop.RequestQuit();
    }
  };
  int exit_code = engine::RunHost(options, game);
  return start_failed ? 1 : exit_code;
}
