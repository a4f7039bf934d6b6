// Level packs: reading a level reads its pack from the first line up to the
// level's, so the cost grows with the level's place in the pack; a
// downloaded pack is checked whole (hash and every line) before use.
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/crypto/sha256.h"
#include "engine/runtime/player_loop.h"
#include "foundation/downloader/file_downloader.h"
#include "foundation/memory_data_sources.h"
#include "meta/chapters/level_config_converter.h"
#include "meta/chapters/level_config_provider.h"
#include "meta/chapters/level_pack_line.h"
#include "meta/chapters/level_pack_loader.h"
#include "puzzle/presenter/gameplay_prefab_handles.h"

namespace {

namespace fs = std::filesystem;
using namespace meta::chapters;

// `count` levels of eight bottles of four colours, like the built-in ones.
std::string Pack(int count) {
  Game::Configs::LevelConfig level;
  level.Guid = std::string(64, 'a');
  for (int i = 0; i < 8; ++i)
    level.Bottles.push_back({{-2.7f + 1.8f * (i % 4), i < 4 ? 2.7f : -2.7f, 0}, 0, 4, {i % 6, (i + 1) % 6, i % 6, 3}});
  level.Bottles.push_back({{0, 0, 0}, 1, 4, {}});
  level.BottlesNeedFill = {{8}};
  std::string pack;
  // Each line holds the same level and differs only by the number n, so lines are nearly equal in
  // length and the pack's size grows with count.
  for (int n = 1; n <= count; ++n) pack += WriteLevelPackLine(MakeLevelPackRecord(level, n)) + "\n";
  return pack;
}

// A provider over one registered local pack of `count` levels.
struct LoadedPack {
  explicit LoadedPack(int count) {
    const std::string text = Pack(count);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the provider is started. Binary mode keeps the bytes on disk equal to the text hashed
    // on the next line.
    std::ofstream(path, std::ios::binary) << text;
    meta::ChapterSetConfig set{1, {{1, count, engine::crypto::Sha256HexLower(text), path.string()}}, {{1, "c", count}}};
    settings = {count, set, ChapterSetConfigSource::Remote};
    const auto task = provider.InitializeAsync(settings);
    // Nothing steps the loop here, so a task that is still pending counts as not loaded. Result is
    // read only once the task has completed.
    loaded = task.IsCompleted() && task.Result();
  }
  ~LoadedPack() { fs::remove_all(root); }

  // Members are built in this order and destroyed in reverse. The provider's initialiser uses
  // root, loggers and registry, so they must stay above it, and they are still alive when it is
  // destroyed.
  engine::PlayerLoop loop;
  fs::path root = fs::temp_directory_path() / ("level_packs_bench_" + std::to_string(::getpid()));
  // The comma expression creates the folder while the members are being built, so it exists by the
  // time the constructor body writes the pack.
  fs::path path = (fs::create_directories(root), root / "pack.txt");
  Calmorren::Logging::LoggerFactory loggers;
  // The provider and its loader are given this same registry, not one each.
  std::shared_ptr<LevelPackRegistry> registry = std::make_shared<LevelPackRegistry>();
  LevelConfigProvider provider{
      registry, std::make_shared<LevelConfigConverter>(loggers),
      std::make_shared<LevelPackLoader>(
          std::make_shared<Calmorren::FileDownloader::FileDownloader>(&loggers, root / "cache"), loggers, registry,
          std::make_shared<Calmorren::Data::InMemoryDataSource<meta::ChaptersData>>(meta::ChaptersData{}),
          puzzle::ShippedLevelValidator()),
      loggers};
  Settings settings;
  bool loaded = false;
};

void BM_ReadLastLevelOfPack(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  LoadedPack pack(count);
  const level::LevelConfigValidator validator = puzzle::ShippedLevelValidator();
  // The loop dereferences the result without a test, so the last level is looked up once here.
  // After SkipWithError the loop runs no iterations, which is why no return is needed.
  if (!pack.loaded || !pack.provider.GetLevelConfigForLevel(count)) state.SkipWithError("the pack was not loaded");
  for (auto _ : state) {
    benchmark::DoNotOptimize(ToPlayableLevel(*pack.provider.GetLevelConfigForLevel(count), validator));
  }
}
BENCHMARK(BM_ReadLastLevelOfPack)->Arg(50)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_CheckDownloadedPack(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::string text = Pack(count);
  const level::LevelConfigValidator validator = puzzle::ShippedLevelValidator();
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::crypto::Sha256HexLower(text));
    // Reading uses up the stream, so each pass needs a new one over the same text. Building it is
    // part of the measured time.
    std::istringstream in(text);
    CheckLevelPack(in, 1, count, validator);
  }
  // The text counts once per pass, though it is both hashed and parsed, so the rate is for the
  // whole check.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CheckDownloadedPack)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
