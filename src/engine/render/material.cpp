/*
 * Resolves property names to ids and forwards to the id overloads in the header, so values set by
 * name and by id land in the same set.
 */
#include "engine/render/material.h"

#include "engine/render/shader.h"

namespace engine {
namespace {
// The static makes the name lookup happen once, on the first call; later calls reuse the id.
int ColorId() {
  static const int id = Shader::PropertyToID("_Color");
  return id;
}
int MainTexId() {
  static const int id = Shader::PropertyToID("_MainTex");
  return id;
}
}  // namespace

void Material::SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
void Material::SetVector(std::string_view name, Vector4 value) { SetVector(Shader::PropertyToID(name), value); }
void Material::SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyToID(name), value); }
void Material::SetTexture(std::string_view name, std::shared_ptr<Texture2D> value) {
  SetTexture(Shader::PropertyToID(name), std::move(value));
}

// White until a colour is set, through GetColor's fallback.
Color Material::color() const { return GetColor(ColorId()); }
void Material::set_color(Color value) { SetColor(ColorId(), value); }
std::shared_ptr<Texture2D> Material::mainTexture() const { return GetTexture(MainTexId()); }
void Material::set_mainTexture(std::shared_ptr<Texture2D> value) { SetTexture(MainTexId(), std::move(value)); }

}  // namespace engine
