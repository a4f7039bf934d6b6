/*
 * Keeps shader property values by integer id, in a full material and in a lighter block of
 * overrides. Both wrap a ShaderPropertySet, and their getters replace a missing value with a
 * default, so reading never fails. The two differ in the default colour, and the block has no
 * shader name and no matrix access.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/shader_property_set.h"

namespace engine {

// A shader by name plus its property values. Copying a material copies its
// values (a renderer's own instance starts as a copy of its shared material).
class Material {
 public:
  explicit Material(std::string shader_name) : shader_(std::move(shader_name)) {}

  [[nodiscard]] const std::string& shader() const { return shader_; }
  // Only the name changes; the property values already set stay.
  void set_shader(std::string name) { shader_ = std::move(name); }

  void SetFloat(int id, float value) { properties_.SetFloat(id, value); }
  void SetVector(int id, Vector4 value) { properties_.SetVector(id, value); }
  void SetColor(int id, Color value) { properties_.SetColor(id, value); }
  void SetTexture(int id, std::shared_ptr<Texture2D> value) { properties_.SetTexture(id, std::move(value)); }
  void SetMatrix(int id, const Matrix4x4& value) { properties_.SetMatrix(id, value); }
  // The overloads taking a name look up its id on each call, so code that sets a value often can
  // keep the id and use the overloads above.
  void SetFloat(std::string_view name, float value);
  void SetVector(std::string_view name, Vector4 value);
  void SetColor(std::string_view name, Color value);
  void SetTexture(std::string_view name, std::shared_ptr<Texture2D> value);

  // Missing values read as 0, a zero vector, white and no texture.
  [[nodiscard]] float GetFloat(int id) const { return properties_.FindFloat(id).value_or(0.0f); }
  [[nodiscard]] Vector4 GetVector(int id) const { return properties_.FindVector(id).value_or(Vector4{}); }
  [[nodiscard]] Color GetColor(int id) const { return properties_.FindColor(id).value_or(Color::White()); }
  [[nodiscard]] std::shared_ptr<Texture2D> GetTexture(int id) const { return properties_.FindTexture(id); }
  // The identity when unset.
  [[nodiscard]] Matrix4x4 GetMatrix(int id) const { return properties_.FindMatrix(id).value_or(Matrix4x4::Identity()); }
  // Tells a value that was set from a getter's default: GetFloat returns 0 both for a stored 0 and
  // for a missing value.
  [[nodiscard]] bool HasProperty(int id) const { return properties_.Has(id); }

  // "_Color" and "_MainTex".
  [[nodiscard]] Color color() const;
  void set_color(Color value);
  [[nodiscard]] std::shared_ptr<Texture2D> mainTexture() const;
  void set_mainTexture(std::shared_ptr<Texture2D> value);

  [[nodiscard]] const ShaderPropertySet& properties() const { return properties_; }

 private:
  // Kept as a name and resolved by Renderer::DrawMesh at each draw, so an unknown name shows up
  // there and not when it is set.
  std::string shader_;
  ShaderPropertySet properties_;
};

// Per-renderer overrides of material values, applied without copying the
// material.
class MaterialPropertyBlock {
 public:
  void SetFloat(int id, float value) { properties_.SetFloat(id, value); }
  void SetVector(int id, Vector4 value) { properties_.SetVector(id, value); }
  void SetColor(int id, Color value) { properties_.SetColor(id, value); }
  void SetTexture(int id, std::shared_ptr<Texture2D> value) { properties_.SetTexture(id, std::move(value)); }
  [[nodiscard]] float GetFloat(int id) const { return properties_.FindFloat(id).value_or(0.0f); }
  [[nodiscard]] Vector4 GetVector(int id) const { return properties_.FindVector(id).value_or(Vector4{}); }
  // A missing colour reads as clear here, while Material::GetColor gives white.
  [[nodiscard]] Color GetColor(int id) const { return properties_.FindColor(id).value_or(Color::Clear()); }
  [[nodiscard]] std::shared_ptr<Texture2D> GetTexture(int id) const { return properties_.FindTexture(id); }
  [[nodiscard]] bool HasProperty(int id) const { return properties_.Has(id); }
  // Renderer::SetPropertyBlock treats an empty block as a request to remove the overrides.
  [[nodiscard]] bool isEmpty() const { return properties_.empty(); }
  void Clear() { properties_.Clear(); }

  [[nodiscard]] const ShaderPropertySet& properties() const { return properties_; }

 private:
  ShaderPropertySet properties_;
};

}  // namespace engine
