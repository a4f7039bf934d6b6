#include "backend/identity/build_number_provider.h"

#include "engine/android/android_java_class.h"
#include "engine/android/android_java_object.h"
#include "engine/runtime/application.h"
#include "platform/android/plug_in_class_names.h"

namespace Calmorren::AppInfo {

std::string AndroidBuildNumberProvider::BuildNumber() const {
  using engine::android::AndroidJavaObject;
  const engine::android::AndroidJavaClass player(platform::android::kPlayerClass);
  const AndroidJavaObject activity(player.GetStatic<engine::android::JavaObjectPtr>("currentActivity"));
  const AndroidJavaObject packageManager = activity.CallObject("getPackageManager");
  const AndroidJavaObject packageInfo =
      packageManager.CallObject("getPackageInfo", engine::Application::Identifier(), 0);
  return std::to_string(packageInfo.Get<std::int32_t>("versionCode"));
}

}  // namespace Calmorren::AppInfo
