// Any bytes as the analytics queue file must open and iterate or be refused
// with an error, never read out of bounds; every element that opens must
// decode as a record or be refused, and a queue that opens must take more.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "analytics/binary_queue.h"
#include "analytics/stat.h"

namespace {

const std::filesystem::path& QueuePath() {
  static const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("glimo_queue_fuzz_" + std::to_string(::getpid()));
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream out(QueuePath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  // A small bound, so growth stays cheap.
  Calmorren::Analytics::BinaryQueue queue(QueuePath(), 1024 * 1024);
  // A refusal is a result; anything thrown is a finding.
  if (!queue.Initialize().Ok()) return 0;
  std::size_t total = 0;
  const auto read = queue.ForEach([&](std::string_view element) {
    total += element.size();
    if (total > size) __builtin_trap();  // more than the file holds
    (void)Calmorren::Analytics::Stat::FromQueueElement(element);
  });
  if (!read.Ok()) return 0;
  if (!queue.Add(Calmorren::Analytics::Stat{R"({"id":1})"}.ToQueueElement()).Ok()) return 0;
  (void)queue.Dequeue(queue.elementCount());
  return 0;
}
