#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

namespace test_support {

// The bytes this process has read through read calls so far ("rchar" of
// /proc/self/io); none where the system does not count them. A test takes
// the difference around a call to show a large file was not read.
inline std::optional<std::uint64_t> BytesReadSoFar() {
  std::ifstream io("/proc/self/io");
  for (std::string name; io >> name;) {
    std::uint64_t value = 0;
    if (!(io >> value)) return std::nullopt;
    if (name == "rchar:") return value;
  }
  return std::nullopt;
}

}  // namespace test_support
