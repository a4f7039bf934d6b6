#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/android/java_class.h"
#include "engine/android/java_class_registry.h"

namespace platform::adnetworks {

// How the desktop Google plug-in answers; tests change it while it runs.
struct GoogleScript {
  bool fill = true;
  bool displayFails = false;
  bool click = false;
  // A rewarded video is watched to its end (the reward message comes).
  bool watched = true;
};

// The desktop stand-in of one of the maker's Google plug-in classes:
// "getInstance", then "request…"(adUnitId, floor) and "show…"(adUnitId).
// Answers go to "CalmorrenGoogleAdProviderCallbacks" on the next frame as
// the plug-in sends them ("Google AdMob", revenue 1.0, creative
// "postbid_creative"). Records each call as "method(adUnitId)".
class DesktopGoogleAds final : public engine::android::JavaClass {
 public:
  // The actions of one format, as the plug-in names them.
  struct Actions {
    std::string loaded, loadFailed, displayFailed, hidden, revenuePaid, clicked, reward;
  };

  DesktopGoogleAds(std::string className, std::string requestMethod, std::string showMethod, Actions actions);

  GoogleScript& script() { return *script_; }
  [[nodiscard]] const std::vector<std::string>& calls() const { return *calls_; }

 private:
  std::shared_ptr<GoogleScript> script_ = std::make_shared<GoogleScript>();
  std::shared_ptr<std::vector<std::string>> calls_ = std::make_shared<std::vector<std::string>>();
};

// Its interstitial and rewarded-video classes.
std::shared_ptr<DesktopGoogleAds> MakeDesktopGoogleInterstitials();
std::shared_ptr<DesktopGoogleAds> MakeDesktopGoogleRewardedVideos();
void RegisterDesktopGoogleAds(engine::android::JavaClassRegistry& registry);

}  // namespace platform::adnetworks
