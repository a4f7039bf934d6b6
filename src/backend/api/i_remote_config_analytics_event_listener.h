#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Calmorren::RemoteConfig {

// Where a rejected or failed configuration came from.
struct RemoteConfigSource {
  static constexpr std::string_view Remote = "remote";
  static constexpr std::string_view Cached = "cached";
  static constexpr std::string_view Default = "default";
};

// What remote configuration reports to analytics (implemented by the
// analytics side and registered with the provider before it initialises).
class IRemoteConfigAnalyticsEventListener {
 public:
  virtual ~IRemoteConfigAnalyticsEventListener() = default;
  // The applied document was written to the cache; `hash` is the lower-case
  // hexadecimal SHA-256 of exactly the cached text.
  virtual void OnConfigSaved(const std::string& hash) = 0;
  virtual void OnConfigSaveFailed(const std::string& message) = 0;
  // An external configuration file could not be downloaded.
  virtual void OnConfigLoadFailed(std::string_view source, const std::string& message,
                                  const std::optional<std::string>& url) = 0;
  // A document or an external configuration was rejected; no url for the
  // fetched document.
  virtual void OnConfigValidationFailed(std::string_view source, const std::string& message,
                                        const std::optional<std::string>& url) = 0;
};

}  // namespace Calmorren::RemoteConfig
