// The desktop game: `glimo` opens a window on the game's start-up, intro
// and lobby; `glimo --headless --frames N` runs N frames without one
// (`--capture out.png` saves the last frame). `--autoplay N` lets a bot
// play N levels by taps and prints one line about it. `--kit-demo`,
// `--counter-demo=P` and `--intro-demo` show parts of the UI kit instead.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "app/boot/autoplay_bot.h"
#include "app/boot/desktop_stand_ins.h"
#include "app/boot/game_scenes.h"
#include "app/boot/launch_options.h"
#include "app/sandbox/counter_demo_screen.h"
#include "app/sandbox/kit_demo_screen.h"
#include "app/states/app_screen_prefabs.h"
#include "app/states/intro_screen.h"
#include "engine/android/java_class_registry.h"
#include "engine/assets/prefab.h"
#include "engine/backend/host.h"
#include "engine/runtime/application.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"

namespace {

// Reports refused options or an unusable data folder with the usage text. Code 2 keeps these apart
// from the 1 of a failed start.
int Refuse(const std::string& error) {
  std::fprintf(stderr, "glimo: %s\n%s\n", error.c_str(), app::LaunchOptions::kUsage);
  return 2;
}

// The start-up's loading screen filling its bar over three seconds.
bool OpenIntroDemo(engine::PlayerLoop& loop) {
  app::RegisterAppScreenPrefabs();
  const auto prefab = engine::PrefabRegistry::Find(app::kIntroScreenPrefab);
  engine::GameObject* root = prefab ? prefab->Instantiate(nullptr) : nullptr;
  auto* intro = root ? root->GetComponent<app::IntroScreen>() : nullptr;
  // A missing prefab, object or component each end as a null intro, so one check covers them all.
  if (intro == nullptr) return false;
  intro->Open(false);
  // The loop keeps the callback after this function returns, so the callback owns its progress
  // through a shared pointer.
  loop.Add(engine::LoopPhase::Update, [intro, progress = std::make_shared<float>(0.0f)] {
    *progress = std::min(*progress + 1.0f / 180.0f, 0.9f);
    intro->UpdateProgress(*progress);
  });
  return true;
}

}  // namespace

// Settles options and the data folder before the host starts, then derives the exit code: 2 for a
// refusal, 1 for a failed start or an autoplay run without a report, otherwise the host's own
// code.
int main(int argc, char** argv) {
  engine::Application::SetCommandLine(argc, argv);
  std::string error;
  const app::LaunchOptions launch = app::LaunchOptions::Parse(engine::Application::CommandLine(), error);
  if (!error.empty()) return Refuse(error);
  engine::HostOptions options;
  if (auto hostError = engine::HostOptions::Parse(engine::Application::CommandLine(), options))
    return Refuse(*hostError);
  if (launch.dataDir) {
    std::error_code made;
    // An existing folder leaves the error code clear, so a data folder can be reused between runs.
    std::filesystem::create_directories(*launch.dataDir, made);
    if (made) return Refuse("cannot use the data folder " + launch.dataDir->string() + ": " + made.message());
    engine::Application::SetPersistentDataPath(*launch.dataDir);
  }
  app::RegisterDesktopStandIns(engine::android::JavaClassRegistry::Default());

  // The start callback captures these by reference; they carry the outcome from the loop to the
  // exit code after RunHost.
  bool startFailed = false;
  bool reported = false;
  std::unique_ptr<app::AutoplayBot> bot;
  engine::HostGame game;
  game.start = [&](engine::PlayerLoop& loop) {
    // Only asks the loop to quit; RunHost still returns normally and the flag then turns the exit
    // code into 1.
    const auto fail = [&] {
      startFailed = true;
      loop.RequestQuit();
    };
    // The first demo that is set wins, in the order counter, kit, intro, and each returns before
    // the game or the bot is started.
    if (launch.counterDemo) {
      if (!sandbox::OpenCounterDemoScreen(*launch.counterDemo)) fail();
      return;
    }
    if (launch.kitDemo) {
      sandbox::RegisterKitDemoScreenPrefab();
      if (sandbox::OpenKitDemoScreen() == nullptr) fail();
      return;
    }
    if (launch.introDemo) {
      if (!OpenIntroDemo(loop)) fail();
      return;
    }
    // A start-up exception is logged and becomes exit code 1 instead of escaping into the host.
    try {
      app::StartGame(loop, app::LaunchSettings{launch.serverUrl});
    } catch (const std::exception& exception) {
      engine::Log::Exception(exception);
      fail();
      return;
    }
    if (launch.autoplayLevels) {
      bot = std::make_unique<app::AutoplayBot>(loop, *launch.autoplayLevels, [&](const app::AutoplayBot::Report& r) {
        std::printf("%s\n", app::AutoplayBot::Line(r).c_str());
        // Flushed at once so that a piped reader gets the line without waiting for the buffer to
        // fill.
        std::fflush(stdout);
        reported = true;
      }, app::AutoplayBot::Options{launch.autobuy, launch.session});
      // The bot works on the loop but is owned by main, so it is released while the loop is
      // quitting, not after RunHost has returned.
      loop.quitting().Listen([&bot] { bot.reset(); });
    }
  };
  const int exitCode = engine::RunHost(options, game);
  if (startFailed) return 1;
  // Quitting before the bot has reported counts as a failure, even if the host ended normally.
  if (launch.autoplayLevels && !reported) return 1;
  return exitCode;
}
