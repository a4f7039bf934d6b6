#pragma once

#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/runtime/math.h"
#include "engine/runtime/matrix.h"

namespace engine {

class Texture2D;

// Named shader inputs by property id (Shader::PropertyToID): floats,
// vectors, colours, matrices and textures. Shared by materials and property blocks.
class ShaderPropertySet {
 public:
  using Value = std::variant<float, Vector4, Color, std::shared_ptr<Texture2D>, Matrix4x4>;

  void SetFloat(int id, float value) { Set(id, value); }
  void SetVector(int id, Vector4 value) { Set(id, value); }
  void SetColor(int id, Color value) { Set(id, value); }
  void SetTexture(int id, std::shared_ptr<Texture2D> value) { Set(id, std::move(value)); }
  void SetMatrix(int id, const Matrix4x4& value) { Set(id, value); }

  // nullopt when the property is missing or holds another kind of value.
  [[nodiscard]] std::optional<float> FindFloat(int id) const { return Find<float>(id); }
  [[nodiscard]] std::optional<Vector4> FindVector(int id) const { return Find<Vector4>(id); }
  [[nodiscard]] std::optional<Color> FindColor(int id) const { return Find<Color>(id); }
  [[nodiscard]] std::optional<Matrix4x4> FindMatrix(int id) const { return Find<Matrix4x4>(id); }
  [[nodiscard]] std::shared_ptr<Texture2D> FindTexture(int id) const {
    return Find<std::shared_ptr<Texture2D>>(id).value_or(nullptr);
  }

  [[nodiscard]] bool Has(int id) const { return Lookup(id) != nullptr; }
  [[nodiscard]] bool empty() const { return values_.empty(); }
  void Clear() { values_.clear(); }

 private:
  struct Entry {
    int id;
    Value value;
  };

  void Set(int id, Value value);
  [[nodiscard]] const Value* Lookup(int id) const;
  template <class T>
  [[nodiscard]] std::optional<T> Find(int id) const {
    const Value* value = Lookup(id);
    if (value == nullptr) return std::nullopt;
    if (const T* typed = std::get_if<T>(value)) return *typed;
    return std::nullopt;
  }

  std::vector<Entry> values_;  // few properties each: a flat list beats a map
};

}  // namespace engine
