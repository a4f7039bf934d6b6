#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/api/config_type.h"
#include "backend/api/i_remote_config_analytics_event_listener.h"
#include "backend/api/remote_config_definition.h"
#include "engine/async/task.h"
#include "engine/runtime/event.h"

namespace Calmorren::RemoteConfig {

// The configuration records in force. They start from the cached copy of
// the last applied document (else the built-in "RemoteConfig" document);
// a fetched document is validated and kept pending until ApplyFetchedConfig
// caches it and puts it in force. Records are read through
// RemoteConfigDataSource<T>. Main thread only.
class IRemoteConfigProvider {
 public:
  using ConfigUpdatedEvent = engine::Event<>;
  using ConfigUpdatedForTypeEvent = engine::Event<const ConfigType&>;

  virtual ~IRemoteConfigProvider() = default;

  // Completes at the next apply; already complete when an apply happened
  // and no document was fetched since.
  virtual engine::Task<> FetchedConfigAppliedTask() = 0;
  // Loads the records in force; later calls do nothing.
  virtual void Initialize() = 0;

  // The record of `type` in force (or served by its external loader); null
  // when there is none. Throws std::logic_error before Initialize. A type
  // with no definition logs the missing registration and gives null.
  virtual ConfigRecord GetRecord(const ConfigType& type) = 0;
  // The record of `type` in the built-in document, read once; null when the
  // document has none. Readers with no default of their own fall back to it.
  virtual ConfigRecord GetBuiltInRecord(const ConfigType& type) = 0;

  template <class T>
  [[deprecated("Use RemoteConfigDataSource instead")]] std::optional<T> Get() {
    const ConfigRecord record = GetRecord(ConfigType::Of<T>());
    return record ? std::optional<T>(*static_cast<const T*>(record.get())) : std::nullopt;
  }

  // Validates a fetched document (nullopt: the server sent none) and keeps
  // it pending; the records in force do not change.
  virtual void HandleFetchedConfig(const std::optional<std::string>& json) = 0;
  // Subscribes to successful fetches. Once a fetch has succeeded, the new
  // handler (only it) is also called at once, inside this call.
  [[nodiscard]] virtual engine::Subscription SubscribeConfigFetched(std::function<void()> handler) = 0;
  // Caches the pending document, puts its records in force and raises
  // ConfigUpdatedForType per record type, then ConfigUpdated. Nothing
  // pending: does nothing.
  virtual void ApplyFetchedConfig() = 0;

  virtual ConfigUpdatedEvent& ConfigUpdated() = 0;
  virtual ConfigUpdatedForTypeEvent& ConfigUpdatedForType() = 0;

  virtual void RegisterAnalyticsEventListener(std::shared_ptr<IRemoteConfigAnalyticsEventListener> listener) = 0;
};

}  // namespace Calmorren::RemoteConfig
