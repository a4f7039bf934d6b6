#pragma once

#include <cmath>
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/runtime/math.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweener.h"

namespace engine::tween {

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Color> ||
    std::same_as<T, Vector2> || std::same_as<T, Vector3>;

namespace detail {

// Unclamped: eases that overshoot carry the value past its end.
inline float Interpolate(float a, float b, float t) { return a + (b - a) * t; }
inline int Interpolate(int a, int b, float t) {
  return static_cast<int>(std::lround(a + (static_cast<double>(b) - a) * t));
}
inline Vector2 Interpolate(Vector2 a, Vector2 b, float t) {
  return {Interpolate(a.x, b.x, t), Interpolate(a.y, b.y, t)};
}
inline Vector3 Interpolate(Vector3 a, Vector3 b, float t) {
  return {Interpolate(a.x, b.x, t), Interpolate(a.y, b.y, t), Interpolate(a.z, b.z, t)};
}
inline Color Interpolate(Color a, Color b, float t) {
  return {Interpolate(a.r, b.r, t), Interpolate(a.g, b.g, t), Interpolate(a.b, b.b, t), Interpolate(a.a, b.a, t)};
}

// Registers a new tweener with the current loop's manager, eased by the
// project default.
Tween Start(std::shared_ptr<TweenerCore> core);

template <class T>
Tween Make(std::function<T()> getter, std::function<void(T)> setter, float duration,
           typename Tweener<T>::Evaluator evaluate) {
  return Start(std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), duration, std::move(evaluate)));
}

}  // namespace detail

// Tweens a value from what `getter` reads when the tween starts to `end`
// over `duration` seconds, writing each step through `setter`. The value
// type (float, int, Color, Vector2, Vector3) is the getter's; ints round to
// the nearest. The project default ease applies until SetEase.
template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter&>>>
requires TweenValue<T> && std::invocable<Setter&, T> Tween To(Getter getter, Setter setter, std::type_identity_t<T> end,
                                                              float duration) {
  return detail::Make<T>(std::move(getter), std::move(setter), duration,
                         [end](const T& start, float eased) { return detail::Interpolate(start, end, eased); });
}

}  // namespace engine::tween
