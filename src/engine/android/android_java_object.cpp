/*
 * Wraps a shared Java object that is non-null from construction until Dispose, which is why
 * Object() checks it on each access.
 */
#include "engine/android/android_java_object.h"

#include <string>

namespace engine::android {

AndroidJavaObject::AndroidJavaObject(JavaObjectPtr object) : object_(std::move(object)) {
  if (!object_) throw JavaException("java.lang.NullPointerException");
}

// Static because it runs before the handle exists: its result feeds the pointer constructor, which
// refuses null.
JavaObjectPtr AndroidJavaObject::Construct(std::string_view class_name, const std::vector<JavaValue>& args) {
  const auto cls = JavaClassRegistry::Default().Find(class_name);
  if (!cls) throw JavaException("java.lang.ClassNotFoundException: " + std::string(class_name));
  return FromJava<JavaObjectPtr>(cls->New(args));
}

const JavaObject& AndroidJavaObject::Object() const {
  if (!object_) throw JavaException("Java object handle already released");
  return *object_;
}

}  // namespace engine::android
