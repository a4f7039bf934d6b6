#pragma once

#include <map>
#include <string>

#include "platform/firebase/call_log.h"

namespace platform::firebase {

// The desktop stand-in of the crash-report SDK: keeps the custom keys and
// records every call.
class FirebaseCrashlytics {
 public:
  void SetCustomKey(const std::string& key, const std::string& value) {
    keys_[key] = value;
    calls_.Add("SetCustomKey " + key + "=\"" + value + "\"");
  }
  [[nodiscard]] const std::map<std::string, std::string>& customKeys() const { return keys_; }
  [[nodiscard]] CallLog& calls() { return calls_; }

 private:
  std::map<std::string, std::string> keys_;
  CallLog calls_;
};

}  // namespace platform::firebase
