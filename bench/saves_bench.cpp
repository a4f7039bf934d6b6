// The saves of twenty levels played by the bot (headless, offline, in
// process): the fsyncs the main thread issues and its time in them, the
// most of that time in one frame, the longest frame (in time and in the main
// thread's CPU, which other processes on the machine do not lengthen; with
// the frame it was and how many frames took over 16.7 ms of that CPU), and
// the fsyncs of the background writer. Argument 0 saves
// at once on the main thread, as the game did; 1 is the game's way, merged
// saves written by the host's background writer.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/boot/autoplay_bot.h"
#include "app/boot/desktop_stand_ins.h"
#include "app/boot/game_scenes.h"
#include "engine/android/java_class_registry.h"
#include "engine/prefs/background_file_writer.h"
#include "engine/prefs/file_system.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"

namespace {

using Clock = std::chrono::steady_clock;

// The real files, counting the flushes made on the main thread.
class CountingFileSystem final : public engine::FileSystem {
 public:
  bool Exists(const std::filesystem::path& path) override { return real_.Exists(path); }
  bool IsFolder(const std::filesystem::path& path) override { return real_.IsFolder(path); }
  std::string Read(const std::filesystem::path& path) override { return real_.Read(path); }
  void CreateFolders(const std::filesystem::path& folder) override { real_.CreateFolders(folder); }
  Handle Open(const std::filesystem::path& path) override { return real_.Open(path); }
  void Write(Handle file, std::string_view bytes) override { real_.Write(file, bytes); }
  void Sync(Handle file) override {
    Timed([&] { real_.Sync(file); });
  }
  void Close(Handle file) override { real_.Close(file); }
  void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override { real_.Rename(from, to); }
  void Link(const std::filesystem::path& from, const std::filesystem::path& to) override { real_.Link(from, to); }
  bool Remove(const std::filesystem::path& path) override { return real_.Remove(path); }
  void SyncFolder(const std::filesystem::path& folder) override {
    Timed([&] { real_.SyncFolder(folder); });
  }

  int mainSyncs = 0;
  Clock::duration mainTime{};
  // Only the writer thread touches it, and it is read after the writer ended.
  int writerSyncs = 0;

 private:
  template <class F>
  void Timed(F&& flush) {
    if (std::this_thread::get_id() != main_) {
      ++writerSyncs;
      return flush();
    }
    const auto start = Clock::now();
    flush();
    mainTime += Clock::now() - start;
    ++mainSyncs;
  }

  engine::FileSystem& real_ = engine::RealFileSystem();
  std::thread::id main_ = std::this_thread::get_id();
};

// A frame at 60 frames a second.
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

double Ms(Clock::duration span) { return std::chrono::duration<double, std::milli>(span).count(); }

double CpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

void BM_AutoplaySaves(benchmark::State& state) {
  app::RegisterDesktopStandIns(engine::android::JavaClassRegistry::Default());
  CountingFileSystem files;
  const engine::ScopedFileSystem counted(files);
  Clock::duration longestFrame{};
  double longestFrameCpu = 0;
  int longestFrameCpuIndex = 0;
  int framesOverBudget = 0;
  Clock::duration mostFlushingInAFrame{};
  int won = 0;
  for (auto _ : state) {
    const engine::testing::ScopedDataFolder folder;
    files.mainSyncs = 0;
    files.writerSyncs = 0;
    files.mainTime = {};
    framesOverBudget = 0;
    std::optional<engine::BackgroundFileWriter> writer;
    std::optional<engine::ScopedFileSaver> inUse;
    if (state.range(0) == 1) inUse.emplace(writer.emplace());
    {
      engine::PlayerLoop loop;
      loop.Service<engine::World>();
      if (writer) writer->EndFramesOf(loop);
      app::StartGame(loop, {});
      bool done = false;
      app::AutoplayBot bot(loop, 20,
                           [&](const app::AutoplayBot::Report& report) {
                             won = report.won;
                             done = true;
                           },
                           {});
      for (int frame = 0; frame < 40'000 && !done; ++frame) {
        const auto flushed = files.mainTime;
        const auto start = Clock::now();
        const double cpuStart = CpuMs();
        loop.StepFrame(1.0 / 60.0);
        longestFrame = std::max(longestFrame, Clock::now() - start);
        const double cpu = CpuMs() - cpuStart;
        if (cpu > longestFrameCpu) {
          longestFrameCpu = cpu;
          longestFrameCpuIndex = frame;
        }
        if (cpu > kFrameBudgetMs) ++framesOverBudget;
        mostFlushingInAFrame = std::max(mostFlushingInAFrame, files.mainTime - flushed);
      }
    }
    inUse.reset();
    writer.reset();
    if (won != 20) state.SkipWithError("the bot did not win twenty levels");
  }
  state.counters["main_fsyncs"] = files.mainSyncs;
  state.counters["main_fsync_ms"] = Ms(files.mainTime);
  state.counters["writer_fsyncs"] = files.writerSyncs;
  state.counters["most_fsync_ms_in_a_frame"] = Ms(mostFlushingInAFrame);
  state.counters["longest_frame_ms"] = Ms(longestFrame);
  state.counters["longest_frame_cpu_ms"] = longestFrameCpu;
  state.counters["longest_frame_cpu_index"] = longestFrameCpuIndex;
  state.counters["frames_over_16_7_ms_cpu"] = framesOverBudget;
}
BENCHMARK(BM_AutoplaySaves)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
