#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform::firebase {

// Every call a desktop SDK stand-in received, one line each, in call order.
// With a file set, the whole record is rewritten there after each call so a
// person can follow what the device SDK would have been told.
class CallLog {
 public:
  void Add(std::string line);
  void WriteTo(std::filesystem::path file);

  [[nodiscard]] const std::vector<std::string>& lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
  std::optional<std::filesystem::path> file_;
};

}  // namespace platform::firebase
