#include "backend/identity/language_code_provider.h"

#include <exception>

#include "engine/android/android_java_object.h"
#include "engine/runtime/log.h"
#include "platform/android/plug_in_class_names.h"

namespace Calmorren::AppInfo {

std::shared_ptr<ILanguageCodeProvider> LanguageCodeProvider::Create() {
  return std::make_shared<AndroidLanguageCodeProvider>();
}

std::string AndroidLanguageCodeProvider::LanguageCode() const {
  try {
    engine::android::AndroidJavaObject languageCode(platform::android::kLanguageCodeClass);
    return languageCode.Call<std::string>("getDefaultLocale");
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
    return LanguageCodeProvider::DefaultValue;
  }
}

}  // namespace Calmorren::AppInfo
