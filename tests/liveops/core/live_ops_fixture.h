/*
 * Gives live-ops tests one harness: a facade pointed at a loopback server, a loop that moves only
 * when a test pumps it, and readers for what the server received and what was written to disk. A
 * test makes options, builds the facade, starts an operation and pumps until its task completes.
 * It then inspects the recorded requests, the captured log or the queue file. Time checks read the
 * loop's clock, so pauses are measured in game seconds.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/server_connection.h"
#include "backend/test_backend.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "foundation/logger_factory.h"
#include "liveops/core/live_ops.h"
#include "support/fixed_device_unique_identifier.h"

namespace Calmorren::LiveOps::testing {

// A fresh data folder and preferences, a loop stepped in game time, the
// loopback server and a facade over it.
class LiveOpsTest : public ::testing::Test {
 protected:
  // Members are built before this body and destroyed after the destructor's body, so both clears
  // run while folder_ and log_ exist.
  LiveOpsTest() {
    engine::PlayerPrefs::DeleteAll();
    Logging::LoggerFactory::Default().Settings().SetLogLevel(Logging::LogLevel::Info);
  }
  ~LiveOpsTest() override { engine::PlayerPrefs::DeleteAll(); }

  LiveOpsOptions Options(std::optional<std::string> url = std::nullopt) {
    LiveOpsOptions options;
    // Without a URL the facade talks to this fixture's own backend; a test passes one to aim it
    // elsewhere.
    options.config.UseServer(url.value_or(backend_.BaseUrl()));
    options.deviceUniqueIdentifier = std::make_shared<test_support::FixedDeviceUniqueIdentifier>();
    options.utcOffset = std::chrono::hours(-5);
    return options;
  }
  std::unique_ptr<LiveOps> Make(LiveOpsOptions options) {
    return std::make_unique<LiveOps>("install-1", HostLiveOpsProxy{0, "glimo"}, std::move(options));
  }
  std::unique_ptr<LiveOps> Make() { return Make(Options()); }

  bool Pump(const std::function<bool()>& done, double frameSeconds = 0.25) {
    return glimo::backend::PumpUntil(loop_, done, std::chrono::seconds(20), frameSeconds);
  }
  // The 1e-9 slack absorbs rounding in summed frame times: 0.5 s in steps of 0.05 may add up to
  // slightly less than 0.5 and would otherwise cost an extra frame.
  void PumpGameSeconds(double seconds, double frameSeconds = 0.25) {
    const double end = loop_.time().time() + seconds;
    Pump([&] { return loop_.time().time() >= end - 1e-9; }, frameSeconds);
  }

  // Pumps until `done`, noting the game time at which each request to
  // `path` arrived; nullopt when `done` never came.
  std::optional<std::vector<double>> ArrivalsUntil(const std::string& path, const std::function<bool()>& done,
                                                   double frameSeconds) {
    std::vector<double> arrivals;
    const bool finished = Pump(
        [&] {
          while (arrivals.size() < Requests(path).size()) arrivals.push_back(loop_.time().time());
          return done();
        },
        frameSeconds);
    if (!finished) return std::nullopt;
    return arrivals;
  }

  std::vector<glimo::backend::LiveOpsRoutes::Request> Requests(const std::string& path) const {
    std::vector<glimo::backend::LiveOpsRoutes::Request> found;
    for (const auto& request : backend_.live_ops().Requests())
      if (request.path == path) found.push_back(request);
    return found;
  }
  static nlohmann::json Body(const glimo::backend::LiveOpsRoutes::Request& request) {
    return nlohmann::json::parse(request.body);
  }
  nlohmann::json QueueFile() const {
    return nlohmann::json::parse(engine::ReadWholeFile(folder_.path() / "LiveOps" / "trigger_queue.json"));
  }

  engine::LogCapture log_;
  engine::testing::ScopedDataFolder folder_;
  engine::PlayerLoop loop_;
  // Mutable so that the const Requests can go through live_ops().
  mutable glimo::backend::TestBackend backend_;
};

}  // namespace Calmorren::LiveOps::testing
