#pragma once

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "analytics/api/user_funnel_tracker_data.h"
#include "app/api/app_settings_data.h"
#include "app/api/last_seen_progress.h"
#include "app/api/user_profile.h"
#include "meta/api/chapters_data.h"

namespace app {

// Where the app's own records live under the persistent data folder, and
// what each holds before its file exists. Every default is a new object.
struct DataConstants {
  static constexpr const char* AppSettingsDataPath = "App/SettingsData.json";
  static constexpr const char* ChaptersDataPath = "App/ChaptersData.json";
  static constexpr const char* LastSeenProgressDataPath = "App/LastSeenProgress.json";
  static constexpr const char* UserProfileDataPath = "App/UserProfile";
  static constexpr const char* UserProfileDefaultPortrait = "PortraitDefault";
  static constexpr const char* UserFunnelDataPrefsKey = "Analytics_UserFunnelData";

  static AppSettingsData DefaultAppSettingsData() { return AppSettingsData{true, true, true}; }

  // "PLAYER_" and the whole part of a uniform draw from [0, 1] times 10000.
  static UserProfile DefaultUserProfile() {
    static std::mt19937 random{std::random_device{}()};
    // The upper bound is taken too, as the draw includes 1.
    std::uniform_real_distribution<double> draw(0.0, std::nextafter(1.0, 2.0));
    const auto number = static_cast<int>(std::floor(std::min(draw(random), 1.0) * 10000));
    return UserProfile{"PLAYER_" + std::to_string(number), UserProfileDefaultPortrait};
  }

  static meta::ChaptersData DefaultChaptersData() { return meta::ChaptersData{}; }
  static LastSeenProgress DefaultLastSeenProgress() { return LastSeenProgress{}; }
  static analytics::UserFunnelTrackerData DefaultUserFunnelTrackerData() { return {}; }
};

}  // namespace app
