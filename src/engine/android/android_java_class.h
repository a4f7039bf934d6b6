#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/android/java_class_registry.h"

namespace engine::android {

// A handle to a Java class, looked up when made; it can be released early
// (Dispose) like a local reference. Calls through a released or missing
// class throw JavaException.
class AndroidJavaClass {
 public:
  // Throws JavaException ("ClassNotFoundException") when no class of that
  // name is registered.
  explicit AndroidJavaClass(std::string_view class_name,
                            const JavaClassRegistry& registry = JavaClassRegistry::Default());

  template <class R = void, class... Args>
  R CallStatic(std::string_view method, Args&&... args) const {
    const std::vector<JavaValue> values{ToJava(std::forward<Args>(args))...};
    return FromJava<R>(Call(method, values));
  }

  template <class R>
  R GetStatic(std::string_view field) const {
    return FromJava<R>(Static(field));
  }

  void Dispose() { class_.reset(); }

 private:
  JavaValue Call(std::string_view method, const std::vector<JavaValue>& args) const;
  const JavaValue& Static(std::string_view field) const;

  std::shared_ptr<const JavaClass> class_;
};

}  // namespace engine::android
