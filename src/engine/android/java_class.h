#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/android/java_value.h"

namespace engine::android {

// The implementation of one Java class: its static methods by name. On the
// device these forward to Java; on desktop they are our stand-ins.
class JavaClass {
 public:
  using Method = std::function<JavaValue(std::span<const JavaValue>)>;

  explicit JavaClass(std::string name) : name_(std::move(name)) {}
  virtual ~JavaClass() = default;
  JavaClass(const JavaClass&) = delete;
  JavaClass& operator=(const JavaClass&) = delete;

  [[nodiscard]] const std::string& name() const { return name_; }

  // Adds or replaces a static method.
  JavaClass& Define(std::string method, Method implementation);
  // The constructor ("<init>"), answering the new object.
  JavaClass& DefineConstructor(Method implementation);
  JavaClass& SetStaticField(std::string field, JavaValue value);
  [[nodiscard]] bool HasMethod(std::string_view method) const;

  // Throws JavaException ("NoSuchMethodError") when the method is missing.
  JavaValue CallStatic(std::string_view method, std::span<const JavaValue> args) const;
  // Throws JavaException ("NoSuchMethodError: <init>") without a constructor.
  JavaValue New(std::span<const JavaValue> args) const;
  // Throws JavaException ("NoSuchFieldError") when the field is missing.
  [[nodiscard]] const JavaValue& GetStatic(std::string_view field) const;

 private:
  std::string name_;
  std::map<std::string, Method, std::less<>> methods_;
  std::map<std::string, JavaValue, std::less<>> static_fields_;
  Method constructor_;
};

}  // namespace engine::android
