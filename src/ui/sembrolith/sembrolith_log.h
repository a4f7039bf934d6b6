#pragma once

#include <string>
#include <string_view>

namespace engine {
class Object;
}

namespace CalMorren::Sembrolith {

// The toolkit's messages, to the engine log as "[Sembrolith] {0}".
class Logger {
 public:
  static void LogError(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogWarning(std::string_view message, const engine::Object& context);
};

// Checks compiled only into builds with SEMBROLITH_ENABLE_ASSERT; elsewhere
// they do nothing.
class Assert {
 public:
  static constexpr std::string_view Switch = "SEMBROLITH_ENABLE_ASSERT";
  static std::string GetFormattedMessage(std::string_view message);
#ifdef SEMBROLITH_ENABLE_ASSERT
  static void IsTrue(bool condition, std::string_view message);
  static void IsFalse(bool condition, std::string_view message) { IsTrue(!condition, message); }
  static void IsNotNull(const void* value, std::string_view message) { IsTrue(value != nullptr, message); }
#else
  static void IsTrue(bool, std::string_view) {}
  static void IsFalse(bool, std::string_view) {}
  static void IsNotNull(const void*, std::string_view) {}
#endif
};

}  // namespace CalMorren::Sembrolith
