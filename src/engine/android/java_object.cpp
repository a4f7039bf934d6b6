#include "engine/android/java_object.h"

namespace engine::android {

JavaObject& JavaObject::Define(std::string method, Method implementation) {
  methods_.insert_or_assign(std::move(method), std::move(implementation));
  return *this;
}

JavaObject& JavaObject::SetField(std::string field, JavaValue value) {
  fields_.insert_or_assign(std::move(field), std::move(value));
  return *this;
}

bool JavaObject::HasMethod(std::string_view method) const { return methods_.find(method) != methods_.end(); }

JavaValue JavaObject::Call(std::string_view method, std::span<const JavaValue> args) const {
  const auto it = methods_.find(method);
  if (it == methods_.end())
    throw JavaException("java.lang.NoSuchMethodError: " + class_name_ + "." + std::string(method));
  return it->second(args);
}

const JavaValue& JavaObject::Get(std::string_view field) const {
  const auto it = fields_.find(field);
  if (it == fields_.end()) throw JavaException("java.lang.NoSuchFieldError: " + class_name_ + "." + std::string(field));
  return it->second;
}

}  // namespace engine::android
