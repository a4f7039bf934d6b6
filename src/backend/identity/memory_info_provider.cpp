#include "backend/identity/memory_info_provider.h"

#include "engine/android/android_java_class.h"
#include "engine/android/android_java_object.h"
#include "platform/android/plug_in_class_names.h"

namespace Calmorren::AppInfo {

std::shared_ptr<IMemoryInfoProvider> MemoryInfoProvider::Create() {
  return std::make_shared<AndroidMemoryInfoProvider>();
}

MemoryInfo AndroidMemoryInfoProvider::GetMemoryInfo() const {
  const engine::android::AndroidJavaClass plugin(platform::android::kMemoryPluginClass);
  const engine::android::AndroidJavaObject info(plugin.CallStatic<engine::android::JavaObjectPtr>("getMemoryInfo"));
  return MemoryInfo{info.Get<std::int64_t>("totalMem"), info.Get<std::int64_t>("availMem"),
                    info.Get<bool>("lowMemory")};
}

}  // namespace Calmorren::AppInfo
