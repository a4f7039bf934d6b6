/*
 * Holds the JSON records behind the analytics proxy and converts the two remote ones to the types
 * the analytics package reads. Optional fields keep a missing setting distinct from an empty one
 * until ToConfigData or ToFirebaseConfig settles what absence means. The registrar enters those
 * two records in the remote-config registry; HostAnalyticsData is not registered there.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "analytics/api/i_analytics_proxy.h"
#include "backend/api/remote_config_registry.h"
#include "foundation/json_codec.h"

namespace Calmorren::Analytics {

// "Analytics/AnalyticsData.json".
struct HostAnalyticsData {
  std::string _gameRoundId;
  std::int32_t _eventCounter = 0;
  GLIMO_JSON_RECORD(HostAnalyticsData, GLIMO_JSON_FIELD(_gameRoundId), GLIMO_JSON_FIELD(_eventCounter))
};

// The analytics settings at the root of the remote configuration.
struct AnalyticsRemoteConfig {
  std::optional<std::vector<std::string>> _appsflyerEventAllowlist;
  std::optional<std::string> _appsflyerEventWhitelist;
  std::int32_t _analyticsBatchingStartupDuration = 0;
  std::int32_t _analyticsBatchingDelay = 0;
  std::int32_t _analyticsBatchingDelayStartup = 0;
  // Stays optional through ToConfigData, so MilestoneHelper can tell that no remote lists are
  // there yet and ask again on a later event.
  std::optional<std::map<std::string, std::vector<std::int32_t>>> _analyticsMilestones;
  GLIMO_JSON_RECORD(AnalyticsRemoteConfig, GLIMO_JSON_FIELD(_appsflyerEventAllowlist),
                    GLIMO_JSON_FIELD(_appsflyerEventWhitelist), GLIMO_JSON_FIELD(_analyticsBatchingStartupDuration),
                    GLIMO_JSON_FIELD(_analyticsBatchingDelay), GLIMO_JSON_FIELD(_analyticsBatchingDelayStartup),
                    GLIMO_JSON_FIELD(_analyticsMilestones))

  [[nodiscard]] AnalyticsConfigData ToConfigData() const {
    // The braces fill the result by position. The three batching values share one type, so
    // swapping two of them would still compile and silently exchange the settings. An absent
    // allow-list or text becomes empty here.
    return {_appsflyerEventAllowlist.value_or(std::vector<std::string>{}),
            _appsflyerEventWhitelist.value_or(""),
            _analyticsBatchingStartupDuration,
            _analyticsBatchingDelay,
            _analyticsBatchingDelayStartup,
            _analyticsMilestones};
  }
};

// Remote key "firebase_config"; no allow-list lets every event through.
struct HostFirebaseConfig {
  std::optional<std::vector<std::string>> _eventAllowlist;
  GLIMO_JSON_RECORD(HostFirebaseConfig, GLIMO_JSON_FIELD(_eventAllowlist))

  [[nodiscard]] FirebaseConfig ToFirebaseConfig() const {
    // Absence gives the default config. A present list, even an empty one, is copied into a set,
    // where repeated names collapse into one.
    if (!_eventAllowlist) return {};
    return {std::set<std::string>(_eventAllowlist->begin(), _eventAllowlist->end())};
  }
};

struct HostAnalyticsRecordsRegistrar {
  static void RegisterRemoteConfig(RemoteConfig::RemoteConfigRegistry& registry) {
    registry.Register<AnalyticsRemoteConfig>("", /*isRequired=*/false);
    registry.Register<HostFirebaseConfig>("firebase_config", /*isRequired=*/false);
  }
};

}  // namespace Calmorren::Analytics
