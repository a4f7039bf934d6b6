#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <random>
#include <stdexcept>
#include <thread>

#include "analytics/binary_queue.h"
#include "analytics/stat.h"
#include "engine/prefs/scoped_data_folder.h"

namespace Calmorren::Analytics {
namespace {

// A record of `id` padded to a size that varies, so runs wrap and grow.
std::string Element(std::int64_t id) {
  const std::string padding(static_cast<std::size_t>(100 + (id * 7919) % 1900), 'p');
  return Stat{R"({"id":)" + std::to_string(id) + R"(,"padding":")" + padding + R"("})"}.ToQueueElement();
}

// Appends records from `next` on, writing each id to `report` once its
// append has returned.
[[noreturn]] void AppendForever(const std::filesystem::path& path, std::int64_t next, int report) {
  BinaryQueue queue(path);
  if (!queue.Initialize().Ok()) ::_exit(4);
  for (;; ++next) {
    if (!queue.Add(Element(next)).Ok()) ::_exit(4);
    if (::write(report, &next, sizeof next) != sizeof next) ::_exit(3);
  }
}

std::vector<std::int64_t> StoredIds(const std::filesystem::path& path) {
  BinaryQueue queue(path);
  if (const QueueStatus opened = queue.Initialize(); !opened.Ok()) throw std::runtime_error(opened.message);
  std::vector<std::int64_t> ids;
  const QueueStatus read = queue.ForEach([&](std::string_view element) {
    const auto record = Stat::FromQueueElement(element);
    if (!record) throw std::runtime_error("undecodable element");
    ids.push_back(nlohmann::json::parse(record->Json)["id"].get<std::int64_t>());
  });
  if (!read.Ok()) throw std::runtime_error(read.message);
  return ids;
}

// A child appends records and is killed with SIGKILL at random moments;
// after each kill the queue opens and holds every record whose append
// returned, in order, plus at most the one in flight.
TEST(BinaryQueueCrashTest, AKilledAppenderLosesAtMostTheRecordInFlight) {
  const engine::testing::ScopedDataFolder folder;
  const auto path = folder.path() / "new_kvr_analytics_binary_queue";
  std::mt19937 random(20261228);
  std::uniform_int_distribution<int> delayUs(0, 20'000);
  std::int64_t next = 1;
  int kills = 0;
  for (; kills < 40; ++kills) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeEnds[0]);
      AppendForever(path, next, pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the appender stopped by itself";
    std::int64_t lastReturned = next - 1;
    for (std::int64_t id; ::read(pipeEnds[0], &id, sizeof id) == sizeof id;) lastReturned = id;
    ::close(pipeEnds[0]);

    std::vector<std::int64_t> ids;
    ASSERT_NO_THROW(ids = StoredIds(path)) << "after kill " << kills;
    ASSERT_GE(static_cast<std::int64_t>(ids.size()), lastReturned - next + 1) << "after kill " << kills;
    ASSERT_LE(static_cast<std::int64_t>(ids.size()), lastReturned - next + 2) << "after kill " << kills;
    for (std::size_t i = 0; i < ids.size(); ++i) ASSERT_EQ(ids[i], next + static_cast<std::int64_t>(i));

    // Hand the records over, as a sent batch would, and go on.
    next += static_cast<std::int64_t>(ids.size());
    BinaryQueue queue(path);
    ASSERT_TRUE(queue.Initialize().Ok());
    ASSERT_TRUE(queue.Dequeue(queue.elementCount()).Ok());
  }
  EXPECT_GT(next, 100) << "the children appended too little to test anything";
}

}  // namespace
}  // namespace Calmorren::Analytics
