#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/android/java_object.h"
#include "engine/android/java_value.h"

namespace Calmorren::Telemetry {

// One object of the maker's telemetry plug-in, held only while its user is
// enabled, with its methods looked up once per object. On failure it logs
// "[KVRSDK][Telemetry] <name> initialization error: …" (no object held), or
// "<name> retrieving native methods error: …" and rethrows.
class NativePlugInObject {
 public:
  using Obtain = std::function<engine::android::JavaObjectPtr()>;

  NativePlugInObject(std::string logName, Obtain obtain, std::vector<std::string> methods);

  // Obtains the object when none is held and looks up its methods.
  void Acquire();
  void Release() { object_.reset(); }
  [[nodiscard]] bool Held() const { return object_ != nullptr; }

  // Only with an object held.
  template <class R = void, class... Args>
  R Call(std::string_view method, Args&&... args) const {
    const std::vector<engine::android::JavaValue> values{engine::android::ToJava(std::forward<Args>(args))...};
    return engine::android::FromJava<R>(object_->Call(method, values));
  }

  // An obtainer constructing `className` without arguments.
  static Obtain Construct(std::string className);

 private:
  std::string logName_;
  Obtain obtain_;
  std::vector<std::string> methods_;
  engine::android::JavaObjectPtr object_;
};

}  // namespace Calmorren::Telemetry
