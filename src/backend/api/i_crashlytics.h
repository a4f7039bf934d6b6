#pragma once

#include <string>

namespace Calmorren::Crashlytics {

// String metadata that crash reports carry (player ids, the last ad shown);
// a later value for a key replaces the earlier one.
class ICrashlytics {
 public:
  virtual ~ICrashlytics() = default;
  virtual void SetMetadata(const std::string& key, const std::string& value) = 0;
};

class ICrashlyticsSink {
 public:
  virtual ~ICrashlyticsSink() = default;
  virtual void SetMetadata(const std::string& key, const std::string& value) = 0;
};

}  // namespace Calmorren::Crashlytics
