#pragma once

#include <memory>

#include "engine/android/java_class.h"
#include "engine/android/java_class_registry.h"

// Desktop stand-ins of the maker's Android plug-ins and of the engine's
// player class. They answer as a device would; launch arguments pose as
// another device:
//   --device-locale=en-GB            LanguageCode "getDefaultLocale"
//   --device-total-memory=BYTES      MemoryPlugin "totalMem" (default: this machine's)
//   --device-available-memory=BYTES  MemoryPlugin "availMem" (default: this machine's)
//   --device-low-memory=True|False   MemoryPlugin "lowMemory" (default: under a tenth free)
//   --advertising-id=ID              GoogleAdvertisingIdPlugin's id
//   --limit-ad-tracking=True|False   its limit-tracking flag (default False)
//   --advertising-id-answer=success|error|none   how "getAdvertisingId" answers
//   --app-set-id=ID                  AppSetUtility's id
//   --installed-apps=ID,ID           AndroidCrossPromotionDataProvider "check"
//   --version-code=N                 the package's "versionCode" (default 1)
// Answers by message arrive on the next frame; after it, the advertising
// id and app-set id plug-ins know their answer ("getCached…").
namespace platform::android {

std::shared_ptr<engine::android::JavaClass> MakeDesktopLanguageCode();
std::shared_ptr<engine::android::JavaClass> MakeDesktopMemoryPlugin();
std::shared_ptr<engine::android::JavaClass> MakeDesktopStartupTime();
std::shared_ptr<engine::android::JavaClass> MakeDesktopAdvertisingIdPlugin();
std::shared_ptr<engine::android::JavaClass> MakeDesktopAppSetUtility();
std::shared_ptr<engine::android::JavaClass> MakeDesktopCrossPromotion();
// The player's activity also starts view intents: their address goes to
// engine::Application::OpenURL, a store link as its web page.
std::shared_ptr<engine::android::JavaClass> MakeDesktopPlayer();
std::shared_ptr<engine::android::JavaClass> MakeDesktopUri();
std::shared_ptr<engine::android::JavaClass> MakeDesktopIntent();

void RegisterDesktopPlugIns(engine::android::JavaClassRegistry& registry);

}  // namespace platform::android
