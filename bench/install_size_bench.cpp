// What the game installs: the stripped executable, the assets and the two
// fonts among them, against the install's 8 MB budget.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr double kMegabyte = 1e6;
constexpr double kBudgetMegabytes = 8.0;

// Bytes of the executable once stripped; -1 when it cannot be stripped.
double StrippedBytes(const std::filesystem::path& executable) {
  const auto stripped = std::filesystem::temp_directory_path() / "glimo_install_size_stripped";
  std::vector<std::string> args{GLIMO_STRIP, "-o", stripped.string(), executable.string()};
  // posix_spawn wants a null-terminated array of writable char pointers. These point into the
  // strings of args, so args must stay alive and unchanged until the spawn.
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  int status = 0;
  // The tests run in order and stop at the first failure: waitpid needs the pid of a spawn that
  // worked, and WEXITSTATUS means something only after WIFEXITED. posix_spawn does no PATH search,
  // so GLIMO_STRIP must be a path.
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0 || waitpid(pid, &status, 0) != pid ||
      !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return -1;
  const auto bytes = static_cast<double>(std::filesystem::file_size(stripped));
  std::filesystem::remove(stripped);
  return bytes;
}

double FolderBytes(const std::filesystem::path& folder) {
  double bytes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) bytes += static_cast<double>(entry.file_size());
  return bytes;
}

void BM_InstallSize(benchmark::State& state) {
  double executable = 0, assets = 0, fonts = 0;
  for (auto _ : state) {
    executable = StrippedBytes(GLIMO_EXECUTABLE);
    assets = FolderBytes(GLIMO_ASSETS);
    fonts = FolderBytes(std::filesystem::path(GLIMO_ASSETS) / "fonts");
  }
  // The -1 is tested before any sum, so a failed strip never reaches the counters.
  if (executable < 0) return state.SkipWithError("cannot strip the executable");
  const double total = (executable + assets) / kMegabyte;
  state.counters["executable_mb"] = executable / kMegabyte;
  // The fonts folder lies inside the assets, so FolderBytes counted it in both figures. Taking it
  // out here makes the three parts add up to the total: 3 MB of assets with 1 MB of fonts shows as
  // 2 and 1.
  state.counters["assets_mb"] = (assets - fonts) / kMegabyte;
  state.counters["fonts_mb"] = fonts / kMegabyte;
  state.counters["total_mb"] = total;
  state.counters["budget_mb"] = kBudgetMegabytes;
}
BENCHMARK(BM_InstallSize)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
