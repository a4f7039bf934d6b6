/*
 * Looks a Java class up by name once, at construction, and forwards static calls and field reads
 * to it. The handle shares ownership of the class until Dispose, after which both throw.
 */
#include "engine/android/android_java_class.h"

namespace engine::android {

AndroidJavaClass::AndroidJavaClass(std::string_view class_name, const JavaClassRegistry& registry)
    : class_(registry.Find(class_name)) {
  if (!class_) throw JavaException("java.lang.ClassNotFoundException: " + std::string(class_name));
}

JavaValue AndroidJavaClass::Call(std::string_view method, const std::vector<JavaValue>& args) const {
  if (!class_) throw JavaException("Java class handle already released");
  return class_->CallStatic(method, args);
}

const JavaValue& AndroidJavaClass::Static(std::string_view field) const {
  if (!class_) throw JavaException("Java class handle already released");
  return class_->GetStatic(field);
}

}  // namespace engine::android
