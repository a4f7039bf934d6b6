/*
 * Reaches the Java haptic helper through static calls on its class. Construction finds the class,
 * checks the method names and makes one helper object; after that each method packs its arguments
 * behind the object's handle, makes the call and converts the answer where there is one. Shapes
 * cross as two JSON texts, timings first.
 */
#include "device/haptics/android_native_wrapper.h"

#include <array>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/android/java_class_registry.h"

namespace Calmorren::HapticFeedback {
namespace {

using engine::android::FromJava;
using engine::android::JavaException;
using engine::android::JavaValue;
using engine::android::ToJava;

// Checked at construction, so a missing method shows up there and not at the first vibration. A
// method newly passed to Call belongs in this list too; newInstance is checked apart, as it is
// called without a handle.
constexpr std::array kMethods = {"hasVibrator",  "hasAmplitudeControl", "getManufacturer", "getApiLevel",  "trigger",
                                 "triggerShape", "triggerRaw",          "stopVibrating",   "registerShape"};

std::shared_ptr<const engine::android::JavaClass> FindHelperClass() {
  auto cls = engine::android::JavaClassRegistry::Default().Find(AndroidNativeWrapper::kClassName);
  if (!cls) throw JavaException(std::string("java.lang.ClassNotFoundException: ") + AndroidNativeWrapper::kClassName);
  if (!cls->HasMethod("newInstance"))
    throw JavaException(std::string("java.lang.NoSuchMethodError: ") + AndroidNativeWrapper::kClassName +
                        ".newInstance");
  for (const char* method : kMethods)
    if (!cls->HasMethod(method))
      throw JavaException(std::string("java.lang.NoSuchMethodError: ") + AndroidNativeWrapper::kClassName + "." +
                          method);
  return cls;
}

// Timings of 100 and 50 become "[100,50]", and an empty vector becomes "[]".
std::string ToJsonArray(const auto& values) { return nlohmann::json(values).dump(); }

}  // namespace

// The class is declared before the handle in the header and so is initialised first; swapping the
// two fields would call through an empty pointer.
AndroidNativeWrapper::AndroidNativeWrapper()
    : hapticHelperClass_(FindHelperClass()),
      hapticHelperObject_(FromJava<std::int64_t>(hapticHelperClass_->CallStatic("newInstance", {}))) {}

template <class... Args>
JavaValue AndroidNativeWrapper::Call(const char* method, Args&&... args) const {
  // The handle must stay first: TriggerShape(7) sends the handle, then 7.
  const std::vector<JavaValue> values{ToJava(hapticHelperObject_), ToJava(std::forward<Args>(args))...};
  return hapticHelperClass_->CallStatic(method, values);
}

bool AndroidNativeWrapper::IsHapticSupported() const { return FromJava<bool>(Call("hasVibrator")); }
bool AndroidNativeWrapper::IsAmplitudeSupported() const { return FromJava<bool>(Call("hasAmplitudeControl")); }
std::string AndroidNativeWrapper::Manufacturer() const { return FromJava<std::string>(Call("getManufacturer")); }
std::int32_t AndroidNativeWrapper::ApiLevel() const { return FromJava<std::int32_t>(Call("getApiLevel")); }

// The returned id is what TriggerShape takes later to play the shape.
std::int32_t AndroidNativeWrapper::RegisterShape(const AndroidShapeContainer& shape) {
  return FromJava<std::int32_t>(Call("registerShape", ToJsonArray(shape.Timings), ToJsonArray(shape.Amplitudes)));
}

// The enum's number is what crosses to Java, so renumbering HapticType changes what the helper
// receives.
void AndroidNativeWrapper::Trigger(HapticType type) { Call("trigger", static_cast<std::int32_t>(type)); }
void AndroidNativeWrapper::TriggerShape(std::int32_t shapeId) { Call("triggerShape", shapeId); }

void AndroidNativeWrapper::TriggerRaw(const AndroidShapeContainer& shape) {
  Call("triggerRaw", ToJsonArray(shape.Timings), ToJsonArray(shape.Amplitudes));
}

void AndroidNativeWrapper::StopVibrating() { Call("stopVibrating"); }

}  // namespace Calmorren::HapticFeedback
