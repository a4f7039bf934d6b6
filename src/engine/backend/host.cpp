/*
 * Reads the host's options and runs a game's PlayerLoop in an SDL window or headless, ending with
 * a process exit code. RunHost sets up stop signals and file saving, wraps the game's start hook
 * so that saving is attached to the loop first, then passes control to one of two runners. The
 * window runner turns SDL events into input, focus and pause changes, runs a frame and sleeps out
 * the rest of its time. The headless runner steps frames through HeadlessRunner and can save the
 * last image. Both attach a render backend that has to outlive the loop.
 */
#include "engine/backend/host.h"

#include <SDL.h>
#include <fmt/format.h>

#include <charconv>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/backend/headless_runner.h"
#include "engine/backend/sdl_keys.h"
#include "engine/backend/stop_signals.h"
#include "engine/input/input.h"
#include "engine/prefs/background_file_writer.h"
#include "engine/prefs/player_prefs_saving.h"
#include "engine/render/render_system.h"
#include "engine/render/sdl_render_backend.h"
#include "engine/render/software_render_backend.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "engine/ui/screen.h"
#include "engine/ui/text_input.h"

namespace engine {
namespace {

// The whole text has to be a number: "12a" stops at the "a" and fails, though `out` already holds
// 12 by then. Empty or overflowing text fails with `out` unchanged.
bool ParseInt(const std::string& text, int& out) {
  const auto* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// The host presents after everything else in the Render phase has drawn.
constexpr int kPresentOrder = 1000;

// The RenderSystem is given a plain pointer, so callers declare the backend before the loop.
void AttachRenderer(PlayerLoop& loop, RenderBackend& backend) {
  RenderSystem& render = loop.Service<RenderSystem>();
  render.set_screen_size(backend.size());
  render.set_backend(&backend);
}

// A stop signal becomes the loop's quit request: the normal way out.
bool QuitOnStopSignal(PlayerLoop& loop, const StopSignals& stop) {
  // True just for the call that makes the quit request. The signal flag stays raised, so without
  // the second test each later call would log and request again.
  if (!stop.raised() || loop.quit_requested()) return false;
  Log::Info("Stop signal received; quitting");
  loop.RequestQuit();
  return true;
}

// Shuts SDL down on whichever return path RunWindow takes once SDL_Init has succeeded.
struct SdlQuit {
  ~SdlQuit() { SDL_Quit(); }
};

// Sleeps for what is left of the frame's time. At 60 fps the budget is 16.67 ms; a frame that took
// 10 ms leaves 6.67, cut to a 6 ms delay. A frame over budget gets no delay, and the lost time is
// not carried over.
void PaceFrame(const PlayerLoop& loop, Uint64 frame_start) {
  const int fps = loop.time().target_frame_rate();
  const int target = fps > 0 ? fps : 60;
  const double budget = 1.0 / target;
  const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frame_start) / SDL_GetPerformanceFrequency();
  if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
}

// Window pixels → the game's screen (origin bottom-left, logical size).
Vector2 ToScreen(SDL_Renderer* renderer, int x, int y, int logical_height) {
  float lx = 0, ly = 0;
  SDL_RenderWindowToLogical(renderer, x, y, &lx, &ly);
  // SDL counts y downwards from the top: at a logical height of 960, y 100 becomes 860.
  return {lx, static_cast<float>(logical_height) - ly};
}

// Runs frames until quit; the backend and the loop go before the renderer.
void RunWindowLoop(const HostOptions& options, const HostGame& game, SDL_Renderer* renderer, const StopSignals& stop) {
  // Locals are destroyed in reverse order, so the loop ends while the backend its RenderSystem
  // points to still exists.
  SdlRenderBackend backend(renderer, options.width, options.height);
  PlayerLoop loop(std::make_unique<SystemClock>());
  loop.time().set_target_frame_rate(60);
  Input& input = loop.Service<Input>();
  AttachRenderer(loop, backend);
  // The display's real rate, unless a run poses as another device.
  SDL_DisplayMode mode{};
  // The index is negative when SDL cannot tell the display; the test below then leaves the refresh
  // rate as it was.
  const int display = SDL_GetWindowDisplayIndex(SDL_RenderGetWindow(renderer));
  if (!Application::CommandLineValue("refresh-rate") && display >= 0 &&
      SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
    loop.Service<Screen>().set_refreshRate({static_cast<std::uint32_t>(mode.refresh_rate), 1});
  if (game.start) game.start(loop);
  // After the RenderSystem has drawn.
  loop.Add(
      LoopPhase::Render, [renderer] { SDL_RenderPresent(renderer); }, kPresentOrder);

  while (!loop.quit_requested()) {
    const Uint64 frame_start = SDL_GetPerformanceCounter();
    // Tested ahead of the event queue, so a stop signal ends the run without starting another
    // frame.
    if (QuitOnStopSignal(loop, stop)) break;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      switch (event.type) {
        case SDL_QUIT: loop.RequestQuit(); break;
        case SDL_KEYDOWN:
          // Erase also runs for the repeats of a held key, so holding Backspace keeps deleting.
          // The key queue below drops repeats and sees one press and one release.
          if (event.key.keysym.sym == SDLK_BACKSPACE) loop.Service<TextInput>().Erase();
          if (event.key.keysym.sym == SDLK_RETURN) loop.Service<TextInput>().Submit();
          [[fallthrough]];
        case SDL_KEYUP:
          if (event.key.repeat == 0) input.QueueKey(FromSdlKey(event.key.keysym.sym), event.type == SDL_KEYDOWN);
          break;
        case SDL_TEXTINPUT: loop.Service<TextInput>().Type(event.text.text); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
          if (event.button.button == SDL_BUTTON_LEFT)
            input.QueuePointer(ToScreen(renderer, event.button.x, event.button.y, options.height),
                               event.type == SDL_MOUSEBUTTONDOWN);
          break;
        case SDL_MOUSEMOTION:
          input.QueuePointerMove(ToScreen(renderer, event.motion.x, event.motion.y, options.height));
          break;
        case SDL_AUDIODEVICEADDED:
        case SDL_AUDIODEVICEREMOVED:
          // Recording devices report a non-zero iscapture and are ignored; just playback devices
          // coming or going raise the event.
          if (event.adevice.iscapture == 0) loop.audio_configuration_changed().Raise(true);
          break;
        case SDL_WINDOWEVENT:
          if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) loop.SetFocused(true);
          if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) loop.SetFocused(false);
          if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) loop.SetPaused(true);
          if (event.window.event == SDL_WINDOWEVENT_RESTORED) loop.SetPaused(false);
          break;
        default: break;
      }
    }
    // A `break` inside the switch leaves the switch alone, so a quit found among the events has to
    // be tested again here, before a frame is run.
    if (loop.quit_requested()) break;
    loop.RunFrame();
    PaceFrame(loop, frame_start);
  }
}

int RunWindow(const HostOptions& options, const HostGame& game, const StopSignals& stop) {
  // SDL sets up video and events here; a failure returns before the guard exists. Each failure to
  // get a screen, window or renderer gives exit code 2.
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "glimo: cannot open a window: %s\n", SDL_GetError());
    return 2;
  }
  SdlQuit quit_guard;
  // SDL falls back to drivers that show nothing; a player needs a screen.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (driver == "offscreen" || driver == "dummy") {
    std::fprintf(stderr,
                 "glimo: no display to open a window on (video driver \"%s\"); "
                 "use --headless to run without one\n",
                 driver.c_str());
    return 2;
  }
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    std::fprintf(stderr, "glimo: cannot open a window: %s\n", SDL_GetError());
    return 2;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  // Software drawing is the fallback when no accelerated renderer can be made, so a machine
  // without one still gets a window.
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) {
    std::fprintf(stderr, "glimo: cannot create a renderer: %s\n", SDL_GetError());
    SDL_DestroyWindow(window);
    return 2;
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) == 0)
    Log::Info(fmt::format("Renderer: {0} ({1})", info.name,
                          (info.flags & SDL_RENDERER_ACCELERATED) != 0 ? "hardware-accelerated" : "software"));
  // Letterboxed portrait: the game always sees its logical size.
  SDL_RenderSetLogicalSize(renderer, options.width, options.height);
  RunWindowLoop(options, game, renderer, stop);
  // The renderer goes before its window, and both go before the guard's SDL_Quit. The loop and
  // backend that used them ended inside RunWindowLoop.
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  return 0;
}

int RunHeadless(const HostOptions& options, const HostGame& game, const StopSignals& stop) {
  // Rasterised only when a capture reads the last frame.
  auto backend = SoftwareRenderBackend::Create(options.width, options.height, SoftwareRenderBackend::Rasterize::OnRead);
  if (backend == nullptr) {
    std::fprintf(stderr, "glimo: cannot create a software renderer: %s\n", SDL_GetError());
    return 1;
  }
  // Kept outside the block below, whose end destroys the runner, and with it the loop, before the
  // backend and before the result is returned.
  int exit_code = 0;
  {
    // The same loop set-up and frame stepping as headless tests use.
    HeadlessRunner runner([&](PlayerLoop& loop) {
      AttachRenderer(loop, *backend);
      if (game.start) game.start(loop);
    });
    // -1 frames: run until the game asks to quit or a stop signal arrives.
    runner.RunUntil([&] { return QuitOnStopSignal(runner.loop(), stop); },
                    options.frames >= 0 ? options.frames : std::numeric_limits<int>::max());
    // Reaching the frame count leaves the loop with no quit request, so one is made here before
    // the loop is destroyed.
    runner.loop().RequestQuit();
    // Reading the image is what rasterises it, so it is saved while the loop is still alive.
    if (!options.capture_path.empty() && !backend->SavePng(options.capture_path)) {
      std::fprintf(stderr, "glimo: cannot save %s\n", options.capture_path.c_str());
      exit_code = 1;
    }
  }
  return exit_code;
}

}  // namespace

// Fills `out` as it goes, so after an error some fields may already have changed. When an option
// is repeated, its last value wins.
std::optional<std::string> HostOptions::Parse(const std::vector<std::string>& args, HostOptions& out) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto next = [&](const char* what) -> std::optional<std::string> {
      // Taking the value moves the outer loop's index past it, so it is not read as an option
      // itself. Whatever follows is taken: "--frames --headless" fails because "--headless" is not
      // a number.
      if (i + 1 >= args.size()) return std::nullopt;
      (void)what;
      return args[++i];
    };
    if (arg == "--headless") {
      out.headless = true;
    } else if (arg == "--frames") {
      auto value = next("frames");
      // The -1 that stands for "until quit" is the default and cannot be passed in.
      if (!value || !ParseInt(*value, out.frames) || out.frames < 0)
        return "--frames needs a frame count (a whole number >= 0)";
    } else if (arg == "--capture") {
      auto value = next("capture");
      if (!value || value->empty()) return "--capture needs a file name";
      out.capture_path = *value;
    } else if (arg == "--size") {
      auto value = next("size");
      // "540x960" splits at index 3 into 540 and 960. "540x960x2" fails because the second part,
      // "960x2", is not wholly a number. A missing value counts as no "x" found.
      const auto x = value ? value->find('x') : std::string::npos;
      if (x == std::string::npos || !ParseInt(value->substr(0, x), out.width) ||
          !ParseInt(value->substr(x + 1), out.height) || out.width <= 0 || out.height <= 0)
        return "--size needs WIDTHxHEIGHT, e.g. 540x960";
    }
  }
  // Checked after all arguments are read, so --capture may come before --headless.
  if (!out.capture_path.empty() && !out.headless) return "--capture works only with --headless";
  return std::nullopt;
}

int RunHost(const HostOptions& options, const HostGame& game) {
  // Stop signals are ours, never turned into SDL_QUIT events nobody polls.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Declared first and so destroyed last: the first SIGTERM or SIGINT during the closing saves
  // still just raises the flag.
  const StopSignals stop;
  // Outlives the loop, so what the game saves while it ends is written too.
  BackgroundFileWriter saves;
  const ScopedFileSaver inUse(saves);
  // Made with the loop, gone after it: its last save still reaches the writer.
  std::optional<PlayerPrefsSaving> prefs;
  // A copy, because the caller's game is const. The new hook calls the original's start, and the
  // locals it captures by reference outlive the run.
  HostGame hooked = game;
  hooked.start = [&saves, &prefs, &game](PlayerLoop& loop) {
    // The writer and the preference saving are tied to the loop before the game's own start code
    // runs. `prefs` is filled here because it needs a loop, which does not exist until a runner
    // makes one.
    saves.EndFramesOf(loop);
    prefs.emplace(loop);
    if (game.start) game.start(loop);
  };
  return options.headless ? RunHeadless(options, hooked, stop) : RunWindow(options, hooked, stop);
}

}  // namespace engine
