/*
 * Keeps one process-wide record of launch arguments, folders, version strings and the developer
 * flag, and opens URLs through a child process. Each folder is looked up on first read and then
 * kept, so later environment changes do not reach it. String, path and argument getters return
 * references into the record, so a setter changes what earlier callers see.
 */
#include "engine/runtime/application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "engine/runtime/log.h"

#ifndef GLIMO_ASSETS_DIR
#define GLIMO_ASSETS_DIR "assets"
#endif

namespace engine {
namespace {

struct AppState {
  std::vector<std::string> args;
  std::filesystem::path persistent;
  std::filesystem::path assets;
  std::string version = "1.0.0";
  std::string identifier = "com.calmorren.glimo";
  bool developer =
#ifdef NDEBUG
      false;
#else
      true;
#endif
};

// Built on the first call, so static initialisers elsewhere can use it whatever order they run in.
AppState& State() {
  static AppState state;
  return state;
}

// An empty variable counts as unset. XDG_DATA_HOME=/data gives /data/glimo, while GLIMO_DATA_DIR
// is taken as it is. The folder is only named here, not created.
std::filesystem::path DefaultPersistentPath() {
  if (const char* dir = std::getenv("GLIMO_DATA_DIR"); dir && *dir) return dir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "glimo";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "glimo";
  return std::filesystem::temp_directory_path() / "glimo";
}

}  // namespace

void Application::SetCommandLine(int argc, const char* const* argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  SetCommandLine(std::move(args));
}

void Application::SetCommandLine(std::vector<std::string> args) { State().args = std::move(args); }

const std::vector<std::string>& Application::CommandLine() { return State().args; }

std::optional<std::string> Application::CommandLineValue(std::string_view name) {
  for (const auto& arg : State().args) {
    std::string_view view(arg);
    // The two-dash test must come first: "--x" also starts with "-" and would keep one dash.
    if (view.starts_with("--"))
      view.remove_prefix(2);
    else if (view.starts_with("-"))
      view.remove_prefix(1);
    else
      continue;
    // Asked for "head", "--headless" leaves "less", which is neither empty nor led by '=', so the
    // search goes on. The first match wins, and "--out=a=b" gives "a=b".
    if (!view.starts_with(name)) continue;
    const std::string_view rest = view.substr(name.size());
    if (rest.empty()) return std::string();
    if (rest.front() == '=') return std::string(rest.substr(1));
  }
  return std::nullopt;
}

const std::filesystem::path& Application::PersistentDataPath() {
  auto& state = State();
  // Empty means not resolved yet, so setting an empty path brings the default back on the next
  // read.
  if (state.persistent.empty()) state.persistent = DefaultPersistentPath();
  return state.persistent;
}

void Application::SetPersistentDataPath(std::filesystem::path path) { State().persistent = std::move(path); }

const std::filesystem::path& Application::AssetsPath() {
  auto& state = State();
  if (state.assets.empty()) {
    const char* dir = std::getenv("GLIMO_ASSETS_DIR");
    state.assets = (dir && *dir) ? std::filesystem::path(dir) : std::filesystem::path(GLIMO_ASSETS_DIR);
  }
  return state.assets;
}

void Application::SetAssetsPath(std::filesystem::path path) { State().assets = std::move(path); }

bool Application::IsDeveloperBuild() { return State().developer; }
void Application::SetDeveloperBuild(bool developer) { State().developer = developer; }

const std::string& Application::Version() { return State().version; }
void Application::SetVersion(std::string version) { State().version = std::move(version); }

const std::string& Application::Identifier() { return State().identifier; }
void Application::SetIdentifier(std::string identifier) { State().identifier = std::move(identifier); }

bool Application::IsHeadless() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  // Only the presence of the flag counts, so "--headless=no" is headless too.
  return CommandLineValue("headless") || (driver != nullptr && std::strcmp(driver, "dummy") == 0);
}

void Application::OpenURL(const std::string& url) {
  if (url.empty()) throw std::invalid_argument("OpenURL: empty URL");
  if (IsHeadless()) {
    Log::Info("OpenURL (headless): " + url);
    return;
  }
  // The URL is one argument to the opener, never parsed by a shell.
  std::string opener = "xdg-open";
  // The list must end with a null pointer, and both strings must outlive the spawn call.
  std::vector<char*> argv{opener.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, opener.c_str(), nullptr, nullptr, argv.data(), environ);
  // posix_spawnp returns the error number itself rather than setting errno.
  if (spawned != 0) throw std::runtime_error("OpenURL: cannot start xdg-open: " + std::string(std::strerror(spawned)));
  // The opener hands the URL to the browser and returns at once.
  int status = 0;
  // Waiting also reaps the child. The exit code has meaning only after a normal exit, so WIFEXITED
  // is tested first.
  if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("OpenURL: xdg-open could not open " + url);
}

}  // namespace engine
