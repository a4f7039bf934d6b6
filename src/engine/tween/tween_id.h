#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <variant>

namespace engine::tween {

// What a tween is called for kills by id: nothing, a text, or a type (a view
// may tag its tweens with its own type). Ids of different kinds never match.
class TweenId {
 public:
  TweenId() = default;
  TweenId(std::string text) : value_(std::move(text)) {}         // NOLINT: ids read as text
  TweenId(std::string_view text) : value_(std::string(text)) {}  // NOLINT
  TweenId(const char* text) : value_(std::string(text)) {}       // NOLINT
  explicit TweenId(std::type_index type) : value_(type) {}

  template <class T>
  static TweenId Of() {
    return TweenId(std::type_index(typeid(T)));
  }

  [[nodiscard]] bool empty() const { return std::holds_alternative<std::monostate>(value_); }
  friend bool operator==(const TweenId&, const TweenId&) = default;

 private:
  std::variant<std::monostate, std::string, std::type_index> value_;
};

}  // namespace engine::tween
