/*
 * Extends the LiveOps fixture with the events and open-chest modules, the paths of their requests
 * and access to the cached events file. Tests build a facade with MakeWithEvents, script the
 * backend's replies, and drive tasks to their end with Await or InitAndWait, which pump frames.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/prefs/atomic_file.h"
#include "liveops/core/live_ops_fixture.h"
#include "liveops/events/events_module.h"
#include "liveops/events/open_chest_module.h"

namespace Calmorren::LiveOps::testing {

using Fault = glimo::backend::LiveOpsRoutes::Fault;
inline constexpr const char* kInit = "/api/v3/init";
inline constexpr const char* kEventsCurrent = "/api/v3/events/current";
inline constexpr const char* kOpenChests = "/api/v2/events/open_chests";

// A facade with the events and open-chest modules, as the composer installs them.
class EventsTest : public LiveOpsTest {
 protected:
  std::unique_ptr<LiveOps> MakeWithEvents() {
    LiveOpsOptions options = Options();
    options.installers = {std::make_shared<EventsModuleInstaller>(), std::make_shared<OpenChestModuleInstaller>()};
    return Make(std::move(options));
  }
  std::filesystem::path EventsFile() const { return folder_.path() / "LiveOps" / "v2" / "eventsX.json"; }
  static EventsCurrentResponse EventsWithId(int id) {
    EventModel event;
    event.Id = id;
    return {std::vector<EventModel>{event}, std::nullopt};
  }
  // Replaces whatever is cached. An id of the test's own choosing then shows whether an answer
  // came from this file or from the server.
  void WriteEventsFile(const EventsCurrentResponse& events) const {
    engine::WriteFileAtomically(EventsFile(), Serialization::JsonSerializer().ToText(events, false));
  }
  template <class T>
  T Await(const engine::Task<T>& task, double frameSeconds = 0.05) {
    // Tasks advance only while frames are pumped. A smaller frameSeconds moves the game clock in
    // finer steps, which tests that measure pauses need.
    EXPECT_TRUE(Pump([&] { return task.IsCompleted(); }, frameSeconds));
    return task.Result();
  }
  void InitAndWait(LiveOps& liveOps) {
    const auto init = liveOps.Init();
    // ASSERT_TRUE returns from the enclosing function, so this helper has to return void.
    ASSERT_TRUE(Pump([&] { return init.IsCompleted(); }));
  }
};

}  // namespace Calmorren::LiveOps::testing
