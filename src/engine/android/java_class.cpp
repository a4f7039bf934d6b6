/*
 * Keeps a Java class as tables of callables and values by name, plus one optional constructor. The
 * setters fill the tables and return the class for chaining; the lookups turn a missing entry into
 * a JavaException with the Java error's name.
 */
#include "engine/android/java_class.h"

namespace engine::android {

JavaClass& JavaClass::Define(std::string method, Method implementation) {
  methods_.insert_or_assign(std::move(method), std::move(implementation));
  return *this;
}

JavaClass& JavaClass::DefineConstructor(Method implementation) {
  constructor_ = std::move(implementation);
  return *this;
}

JavaClass& JavaClass::SetStaticField(std::string field, JavaValue value) {
  static_fields_.insert_or_assign(std::move(field), std::move(value));
  return *this;
}

bool JavaClass::HasMethod(std::string_view method) const { return methods_.find(method) != methods_.end(); }

JavaValue JavaClass::CallStatic(std::string_view method, std::span<const JavaValue> args) const {
  const auto it = methods_.find(method);
  if (it == methods_.end()) throw JavaException("java.lang.NoSuchMethodError: " + name_ + "." + std::string(method));
  return it->second(args);
}

JavaValue JavaClass::New(std::span<const JavaValue> args) const {
  // Calling an empty std::function would throw std::bad_function_call, which handlers of
  // JavaException would miss.
  if (!constructor_) throw JavaException("java.lang.NoSuchMethodError: " + name_ + ".<init>");
  return constructor_(args);
}

const JavaValue& JavaClass::GetStatic(std::string_view field) const {
  const auto it = static_fields_.find(field);
  if (it == static_fields_.end())
    throw JavaException("java.lang.NoSuchFieldError: " + name_ + "." + std::string(field));
  // A reference into the table: a later SetStaticField on the same field changes the value behind
  // it.
  return it->second;
}

}  // namespace engine::android
