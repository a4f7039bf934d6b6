#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Process-wide application facts: launch arguments and folders.
class Application {
 public:
  // Remembers the launch arguments (argv[0] excluded).
  static void SetCommandLine(int argc, const char* const* argv);
  static void SetCommandLine(std::vector<std::string> args);
  static const std::vector<std::string>& CommandLine();
  // The value of "--name=value" or "-name=value" (name compared exactly), a
  // bare "--name" gives "".
  static std::optional<std::string> CommandLineValue(std::string_view name);

  // Root of every relative save path. On desktop: $GLIMO_DATA_DIR, else
  // $XDG_DATA_HOME/glimo, else ~/.local/share/glimo. Tests override it.
  static const std::filesystem::path& PersistentDataPath();
  static void SetPersistentDataPath(std::filesystem::path path);

  // The shipped assets folder: $GLIMO_ASSETS_DIR, else the source tree's.
  static const std::filesystem::path& AssetsPath();
  static void SetAssetsPath(std::filesystem::path path);

  // The version name the platform reports for the installed app.
  static const std::string& Version();
  static void SetVersion(std::string version);

  // The app's package name (the Android application id).
  static const std::string& Identifier();
  static void SetIdentifier(std::string identifier);

  // A run nobody watches: --headless, or the dummy video driver.
  static bool IsHeadless();

  // Opens `url` with the system's opener; in a headless run only logs it. Throws std::invalid_argument for
  // an empty URL and std::runtime_error when the opener cannot be started
  // or fails.
  static void OpenURL(const std::string& url);

  static bool IsDeveloperBuild();
  static void SetDeveloperBuild(bool developer);
};

}  // namespace engine
