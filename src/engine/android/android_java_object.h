#pragma once

#include <string_view>
#include <vector>

#include "engine/android/java_class_registry.h"
#include "engine/android/java_object.h"

namespace engine::android {

// A handle to a Java object, made by a class's constructor or taken from a
// returned value; it can be released early (Dispose) like a local
// reference. Calls through a released handle throw JavaException.
class AndroidJavaObject {
 public:
  // Runs the constructor of `class_name`; throws JavaException when the
  // class or its constructor is missing.
  template <class... Args>
  explicit AndroidJavaObject(std::string_view class_name, Args&&... args)
      : AndroidJavaObject(Construct(class_name, {ToJava(std::forward<Args>(args))...})) {}
  explicit AndroidJavaObject(JavaObjectPtr object);

  template <class R = void, class... Args>
  R Call(std::string_view method, Args&&... args) const {
    const std::vector<JavaValue> values{ToJava(std::forward<Args>(args))...};
    return FromJava<R>(Object().Call(method, values));
  }
  // An object returned by `method`, as a handle of its own.
  template <class... Args>
  AndroidJavaObject CallObject(std::string_view method, Args&&... args) const {
    return AndroidJavaObject(Call<JavaObjectPtr>(method, std::forward<Args>(args)...));
  }
  template <class R>
  R Get(std::string_view field) const {
    return FromJava<R>(Object().Get(field));
  }

  void Dispose() { object_.reset(); }

 private:
  static JavaObjectPtr Construct(std::string_view class_name, const std::vector<JavaValue>& args);
  const JavaObject& Object() const;

  JavaObjectPtr object_;
};

}  // namespace engine::android
