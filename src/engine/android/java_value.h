#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>

namespace engine::android {

class JavaObject;
using JavaObjectPtr = std::shared_ptr<JavaObject>;

// A value crossing the bridge: Java's null, boolean, int, long, double,
// String or an object reference. Only simple values and objects whose
// members are such values cross; richer data travels as JSON text.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string, JavaObjectPtr>;

// What the Java side throws (class or method missing, wrong argument).
class JavaException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T>
JavaValue ToJava(T&& value) {
  using V = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<V, bool>)
    return JavaValue(value);
  else if constexpr (std::is_integral_v<V> && sizeof(V) <= 4)
    return JavaValue(static_cast<std::int32_t>(value));
  else if constexpr (std::is_integral_v<V>)
    return JavaValue(static_cast<std::int64_t>(value));
  else if constexpr (std::is_floating_point_v<V>)
    return JavaValue(static_cast<double>(value));
  else if constexpr (std::is_same_v<V, std::nullptr_t>)
    return JavaValue();
  else if constexpr (std::is_same_v<V, JavaObjectPtr>)
    return JavaValue(std::forward<T>(value));
  else if constexpr (std::is_same_v<V, std::optional<std::string>>)
    return value ? JavaValue(*value) : JavaValue();
  else
    return JavaValue(std::string(std::forward<T>(value)));
}

// Converts a returned value to R: void, bool, std::int32_t, std::int64_t,
// double, std::string (null is refused), std::optional<std::string> or
// JavaObjectPtr (null is refused).
// Integers widen (int to long); anything else is a JavaException.
template <class R>
R FromJava(const JavaValue& value) {
  if constexpr (std::is_void_v<R>) {
    return;
  } else if constexpr (std::is_same_v<R, std::optional<std::string>>) {
    if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
    return FromJava<std::string>(value);
  } else if constexpr (std::is_same_v<R, std::int64_t>) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return *i;
    if (const auto* l = std::get_if<std::int64_t>(&value)) return *l;
    throw JavaException("Java value is not an integer");
  } else if constexpr (std::is_same_v<R, JavaObjectPtr>) {
    if (const auto* o = std::get_if<JavaObjectPtr>(&value); o && *o) return *o;
    throw JavaException("Java value is not an object");
  } else if constexpr (std::is_same_v<R, double>) {
    if (const auto* d = std::get_if<double>(&value)) return *d;
    throw JavaException("Java value is not a double");
  } else {
    if (const auto* v = std::get_if<R>(&value)) return *v;
    throw JavaException("Java value has another type");
  }
}

}  // namespace engine::android
