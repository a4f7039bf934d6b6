#pragma once

// The Java classes of the maker's Android plug-ins and of the engine's
// player, as the game calls them through the Android bridge.
namespace platform::android {

inline constexpr const char* kLanguageCodeClass = "com.calmorren.languageCode.LanguageCode";
inline constexpr const char* kMemoryPluginClass = "com.calmorren.MemoryPlugin";
inline constexpr const char* kStartupTimeClass = "com.calmorren.StartupTime";
inline constexpr const char* kAdvertisingIdPluginClass = "com.calmorren.GoogleAdvertisingIdPlugin";
inline constexpr const char* kAppSetUtilityClass = "com.calmorren.appsetutility.AppSetUtility";
inline constexpr const char* kCrossPromotionClass = "com.calmorren.AndroidCrossPromotionDataProvider";
// The engine's player class; its "currentActivity" is the running activity.
inline constexpr const char* kPlayerClass = "com.glimo.engine.GlimoPlayer";
// What a link is opened with: a view intent on the parsed address, started
// from the running activity.
inline constexpr const char* kUriClass = "android.net.Uri";
inline constexpr const char* kIntentClass = "android.content.Intent";
inline constexpr const char* kActionView = "android.intent.action.VIEW";

}  // namespace platform::android
