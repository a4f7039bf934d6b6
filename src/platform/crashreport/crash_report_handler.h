#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace platform::crashreport {

// The desktop stand-in of the engine's crash-report handler: the user
// metadata a crash report would carry, and every pair in call order.
class CrashReportHandler {
 public:
  void SetUserMetadata(const std::string& key, const std::string& value) {
    metadata_[key] = value;
    calls_.emplace_back(key, value);
  }
  [[nodiscard]] const std::map<std::string, std::string>& userMetadata() const { return metadata_; }
  [[nodiscard]] const std::vector<std::pair<std::string, std::string>>& calls() const { return calls_; }

 private:
  std::map<std::string, std::string> metadata_;
  std::vector<std::pair<std::string, std::string>> calls_;
};

}  // namespace platform::crashreport
