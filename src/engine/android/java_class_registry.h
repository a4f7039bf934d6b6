#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/android/java_class.h"

namespace engine::android {

// Java classes by fully qualified name ("android.os.SystemClock"). The
// process has one registry, like the process has one Java VM; on desktop it
// starts with the stand-ins of desktop_stand_ins.h.
class JavaClassRegistry {
 public:
  JavaClassRegistry() = default;
  JavaClassRegistry(const JavaClassRegistry&) = delete;
  JavaClassRegistry& operator=(const JavaClassRegistry&) = delete;

  static JavaClassRegistry& Default();

  // Installs `implementation` under its name; returns the one it replaced.
  std::shared_ptr<JavaClass> Register(std::shared_ptr<JavaClass> implementation);
  // Installs or removes (null) the class under `name`; returns the old one.
  std::shared_ptr<JavaClass> Replace(const std::string& name, std::shared_ptr<JavaClass> implementation);
  [[nodiscard]] std::shared_ptr<JavaClass> Find(std::string_view name) const;

 private:
  std::map<std::string, std::shared_ptr<JavaClass>, std::less<>> classes_;
};

// Puts a class into the default registry for its lifetime, then restores
// what was there (tests use it to stand in for a device).
class ScopedJavaClass {
 public:
  explicit ScopedJavaClass(std::shared_ptr<JavaClass> implementation);
  ~ScopedJavaClass();
  ScopedJavaClass(const ScopedJavaClass&) = delete;
  ScopedJavaClass& operator=(const ScopedJavaClass&) = delete;

  [[nodiscard]] JavaClass& get() const { return *current_; }

 private:
  std::shared_ptr<JavaClass> current_;
  std::shared_ptr<JavaClass> previous_;
};

}  // namespace engine::android
