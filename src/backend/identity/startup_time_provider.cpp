#include "backend/identity/startup_time_provider.h"

#include <string_view>

#include "engine/android/android_java_class.h"
#include "engine/android/android_java_object.h"
#include "platform/android/plug_in_class_names.h"

namespace Calmorren::AppInfo {
namespace {

std::int64_t AskInstance(std::string_view method) {
  const engine::android::AndroidJavaClass plugin(platform::android::kStartupTimeClass);
  const engine::android::AndroidJavaObject instance(plugin.CallStatic<engine::android::JavaObjectPtr>("getInstance"));
  return instance.Call<std::int64_t>(method);
}

}  // namespace

std::shared_ptr<IStartupTimeProvider> StartupTimeProvider::Create() {
  return std::make_shared<AndroidStartupTimeProvider>();
}

std::int64_t AndroidStartupTimeProvider::GetTimeSinceManualStartupMs() const {
  return AskInstance("getElapsedTimeSinceInitMs");
}

std::int64_t AndroidStartupTimeProvider::GetTimeSinceProcessLaunchMs() const {
  return AskInstance("getElapsedTimeSinceProcessStartMs");
}

}  // namespace Calmorren::AppInfo
