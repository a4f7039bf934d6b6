#include "engine/animation/animated_property.h"

#include <cmath>

#include "engine/runtime/game_object.h"
#include "engine/runtime/object_ref.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

GameObject* FindPath(GameObject& root, std::string_view path) {
  GameObject* node = &root;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    GameObject* next = nullptr;
    for (Transform* child : node->transform().children())
      if (child->gameObject().name() == name) {
        next = &child->gameObject();
        break;
      }
    if (next == nullptr) return nullptr;
    node = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return node;
}

float& Axis(Vector3& v, char axis) { return axis == 'x' ? v.x : axis == 'y' ? v.y : v.z; }
float& Axis(Vector2& v, char axis) { return axis == 'x' ? v.x : v.y; }
float& Channel(Color& c, char channel) {
  return channel == 'r' ? c.r : channel == 'g' ? c.g : channel == 'b' ? c.b : c.a;
}

// A property of component T read and written through a value of type V.
template <class T, class V>
AnimatedProperty Make(T& component, V (T::*getter)() const, void (T::*setter)(V), float& (*part)(V&, char),
                      char which) {
  ObjectRef<T> ref(&component);
  return {[ref, getter, part, which]() -> float {
            if (!ref) return 0;
            V value = ((*ref).*getter)();
            return part(value, which);
          },
          [ref, getter, setter, part, which](float f) {
            if (!ref) return;
            V value = ((*ref).*getter)();
            part(value, which) = f;
            ((*ref).*setter)(value);
          }};
}

}  // namespace

std::optional<AnimatedProperty> AnimatedProperty::Resolve(GameObject& root, std::string_view property) {
  const auto colon = property.rfind(':');
  GameObject* object = colon == std::string_view::npos ? &root : FindPath(root, property.substr(0, colon));
  if (object == nullptr) return std::nullopt;
  const std::string_view name = colon == std::string_view::npos ? property : property.substr(colon + 1);
  const char last = name.empty() ? '\0' : name.back();
  // "<stem>.<c>" with c one of `parts`.
  const auto is = [name](std::string_view stem, std::string_view parts) {
    return name.size() == stem.size() + 2 && name.starts_with(stem) && name[stem.size()] == '.' &&
           parts.find(name.back()) != std::string_view::npos;
  };
  Transform& transform = object->transform();
  if (is("localPosition", "xyz"))
    return Make<Transform, Vector3>(transform, &Transform::localPosition, &Transform::set_localPosition, Axis, last);
  if (is("localScale", "xyz"))
    return Make<Transform, Vector3>(transform, &Transform::localScale, &Transform::set_localScale, Axis, last);
  if (is("anchoredPosition", "xy")) {
    auto* rect = dynamic_cast<RectTransform*>(&transform);
    if (rect == nullptr) return std::nullopt;
    return Make<RectTransform, Vector2>(*rect, &RectTransform::anchoredPosition, &RectTransform::set_anchoredPosition,
                                        Axis, last);
  }
  if (name == "rotation.z") {
    ObjectRef<Transform> ref(&transform);
    return AnimatedProperty{[ref] {
                              if (!ref) return 0.0f;
                              const float z = ref->localEulerAngles().z;
                              return z > 180 ? z - 360 : z;
                            },
                            [ref](float degrees) {
                              if (!ref) return;
                              Vector3 angles = ref->localEulerAngles();
                              angles.z = degrees;
                              ref->set_localEulerAngles(angles);
                            }};
  }
  if (is("color", "rgba")) {
    Graphic* graphic = object->GetComponent<Graphic>();
    if (graphic == nullptr) return std::nullopt;
    return Make<Graphic, Color>(*graphic, &Graphic::color, &Graphic::set_color, Channel, last);
  }
  if (name == "alpha") {
    auto* group = object->GetComponent<CanvasGroup>();
    if (group == nullptr) return std::nullopt;
    ObjectRef<CanvasGroup> ref(group);
    return AnimatedProperty{[ref] { return ref ? ref->alpha() : 0.0f; },
                            [ref](float a) {
                              if (ref) ref->set_alpha(a);
                            }};
  }
  if (name == "active") {
    ObjectRef<GameObject> ref(object);
    return AnimatedProperty{[ref] { return ref && ref->activeSelf() ? 1.0f : 0.0f; },
                            [ref](float on) {
                              if (ref) ref->SetActive(on > 0.5f);
                            }};
  }
  return std::nullopt;
}

}  // namespace engine
