#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "analytics/api/analytics_value.h"
#include "engine/async/task.h"
#include "engine/runtime/event.h"
#include "foundation/date_time.h"

namespace Calmorren::Analytics {

// The persisted analytics state.
struct AnalyticsData {
  std::string GameRoundId;
  std::int32_t EventCounter = 0;
};

// The remote analytics settings; delays in milliseconds.
struct AnalyticsConfigData {
  std::vector<std::string> AppsflyerEventAllowlist;
  std::string AppsflyerEventWhitelist;
  std::int32_t AnalyticsBatchingStartupDuration = 0;
  std::int32_t AnalyticsBatchingDelay = 0;
  std::int32_t AnalyticsBatchingDelayStartup = 0;
  // Event name to milestone counts; absent while the remote settings hold none.
  std::optional<std::map<std::string, std::vector<std::int32_t>>> AnalyticsMilestones;
};

struct FirebaseConfig {
  // The names Firebase is sent; absent: every event.
  std::optional<std::set<std::string>> EventAllowlist;
};

struct MemoryInfo {
  std::int64_t TotalMemory = 0;
  std::int64_t AvailableMemory = 0;
  bool IsLowMemory = false;
};

struct SessionInfo {
  std::int32_t SessionNumber = 0;
  DateTime SessionStartTime;
  TimeSpan SessionLength{};
  TimeSpan SessionLastBreakLength{};
  TimeSpan SessionTotalBreakLength{};
};

// Everything the analytics package needs from its host: the backend token
// and delivery, persisted state, remote settings, device facts and the clock.
class IAnalyticsProxy {
 public:
  virtual ~IAnalyticsProxy() = default;

  // Raised when the advertising id's authorisation changes.
  virtual engine::Event<>& IdfaUpdated() = 0;
  // The app version differs from the one of the previous run.
  [[nodiscard]] virtual bool UpdatingUser() const = 0;
  // The backend token; absent until the game server gave one.
  [[nodiscard]] virtual std::optional<std::string> Token() const = 0;
  // Completes once a backend token exists.
  virtual engine::Task<> InitCallTask() = 0;
  // Posts one request body to the analytics endpoint and gives the HTTP
  // status (0 when no reply came).
  virtual engine::Task<int> SendAnalyticsEventsAsync(std::string postContent) = 0;
  [[nodiscard]] virtual std::optional<SessionInfo> GetSessionInfo() const = 0;
  [[nodiscard]] virtual AnalyticsData GetAnalyticsData() const = 0;
  // Stores and persists at once.
  virtual void SetAnalyticsData(const AnalyticsData& data) = 0;
  [[nodiscard]] virtual bool IsIdfaAuthorized() const = 0;
  virtual void InitAppsFlyer() = 0;
  [[nodiscard]] virtual MemoryInfo GetMemoryInfo() const = 0;
  [[nodiscard]] virtual DateTime GetDateTimeNowUtc() const = 0;
  virtual void SendAppsFlyerEvent(const std::string& eventName) = 0;
  virtual void SendAppsFlyerPurchaseEvent(const std::string& currencyIsoCode, const Decimal& revenue,
                                          const std::string& contentType) = 0;
  virtual void InitAdjust() = 0;
  virtual void SendAdjustEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters) = 0;
  [[nodiscard]] virtual AnalyticsConfigData GetConfigData() const = 0;
  [[nodiscard]] virtual FirebaseConfig GetFirebaseConfig() const = 0;
};

}  // namespace Calmorren::Analytics
