#include "engine/android/java_class.h"

namespace engine::android {

JavaClass& JavaClass::Define(std::string method, Method implementation) {
  methods_.insert_or_assign(std::move(method), std::move(implementation));
  return *this;
}

bool JavaClass::HasMethod(std::string_view method) const { return methods_.find(method) != methods_.end(); }

JavaValue JavaClass::CallStatic(std::string_view method, std::span<const JavaValue> args) const {
  const auto it = methods_.find(method);
  if (it == methods_.end())
    throw JavaException("java.lang.NoSuchMethodError: " + name_ + "." + std::string(method));
  return it->second(args);
}

}  // namespace engine::android
