#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/i_log.h"

namespace foundation::testing {

// Keeps every message by level, in order.
class RecordingLog final : public foundation::ILog {
 public:
  void Info(std::string_view message) override { infos.emplace_back(message); }
  void Warn(std::string_view message) override { warnings.emplace_back(message); }
  void Error(std::string_view message) override { errors.emplace_back(message); }

  std::vector<std::string> infos;
  std::vector<std::string> warnings;
  std::vector<std::string> errors;
};

}  // namespace foundation::testing
