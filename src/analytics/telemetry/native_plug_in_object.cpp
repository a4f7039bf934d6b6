/*
 * Obtains a Java object and checks that it has the needed methods before it is used. Acquire
 * either leaves an object held with every listed method present, or logs, holds nothing and
 * throws.
 */
#include "analytics/telemetry/native_plug_in_object.h"

#include "analytics/telemetry/logger_helper.h"
#include "engine/android/java_class_registry.h"
#include "foundation/text_format.h"

namespace Calmorren::Telemetry {

NativePlugInObject::NativePlugInObject(std::string logName, Obtain obtain, std::vector<std::string> methods)
    : logName_(std::move(logName)), obtain_(std::move(obtain)), methods_(std::move(methods)) {}

void NativePlugInObject::Acquire() {
  if (!object_) {
    try {
      object_ = obtain_();
    } catch (const std::exception& error) {
      // Not rethrown here: the null check below raises its own error, so a failed obtain logs two
      // messages and the caller gets the second error.
      LogException(Format("{0} initialization error: {1}", logName_, error.what()));
    }
  }
  try {
    if (!object_) throw engine::android::JavaException("java.lang.NullPointerException: no native object");
    for (const auto& method : methods_)
      if (!object_->HasMethod(method)) throw engine::android::JavaException("java.lang.NoSuchMethodError: " + method);
  } catch (const std::exception& error) {
    LogException(Format("{0} retrieving native methods error: {1}", logName_, error.what()));
    // Released before the rethrow, so Held() is false and the next Acquire obtains a new object.
    object_.reset();
    throw;
  }
}

NativePlugInObject::Obtain NativePlugInObject::Construct(std::string className) {
  // The class is looked up when the obtainer is called, not when Construct runs.
  return [className = std::move(className)]() -> engine::android::JavaObjectPtr {
    const auto cls = engine::android::JavaClassRegistry::Default().Find(className);
    if (!cls) throw engine::android::JavaException("java.lang.ClassNotFoundException: " + className);
    return engine::android::FromJava<engine::android::JavaObjectPtr>(cls->New({}));
  };
}

}  // namespace Calmorren::Telemetry
