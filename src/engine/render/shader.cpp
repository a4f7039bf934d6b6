/*
 * Holds the tables of property ids and shader functions, the two built-in shaders, and the input
 * and output they work through. A shader reads properties from the block first and then the
 * material, calls Begin on its output, and adds vertices and triangles that go to the draw list
 * under the context's key. Both tables are created on first use and their entries are never
 * removed.
 */
#include "engine/render/shader.h"

#include <map>
#include <stdexcept>
#include <unordered_map>

#include "engine/render/texture_2d.h"

namespace engine {
namespace {

// The transparent hash lets PropertyIds be searched by string_view without building a string.
struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

std::unordered_map<std::string, int, StringHash, std::equal_to<>>& PropertyIds() {
  static std::unordered_map<std::string, int, StringHash, std::equal_to<>> ids;
  return ids;
}

// The static keeps the id, so the name is looked up only once.
int MainTexId() {
  static const int id = Shader::PropertyToID("_MainTex");
  return id;
}
int ColorId() {
  static const int id = Shader::PropertyToID("_Color");
  return id;
}

// Mesh triangles on one texture; colour = vertex colour × _Color × tint.
void DrawTinted(const ShaderInput& input, ShaderOutput& out, const Texture2D* texture) {
  const Mesh& mesh = input.mesh;
  const Color tint = input.GetColor(ColorId());
  const Color color{tint.r * input.tint.r, tint.g * input.tint.g, tint.b * input.tint.b, tint.a * input.tint.a};
  out.Begin(texture);
  const auto& vertices = mesh.vertices();
  for (std::size_t i = 0; i < vertices.size(); ++i)
    out.AddVertex(vertices[i], mesh.UvAt(i), Modulate(mesh.ColorAt(i), color));
  const auto& triangles = mesh.triangles();
  // Indices left over after the last full triple are ignored: 7 indices give 2 triangles.
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3)
    out.AddTriangle(triangles[i], triangles[i + 1], triangles[i + 2]);
}

std::map<std::string, ShaderFunction, std::less<>> BuiltInShaders() {
  std::map<std::string, ShaderFunction, std::less<>> shaders;
  shaders.emplace(Shader::kSprite,
                  [](const ShaderInput& input, ShaderOutput& out) { DrawTinted(input, out, input.MainTexture()); });
  shaders.emplace(Shader::kUnlitVertexColor,
                  [](const ShaderInput& input, ShaderOutput& out) { DrawTinted(input, out, nullptr); });
  return shaders;
}

// The built-ins are in the table before any Register call reaches it, so registering under their
// names replaces them.
std::map<std::string, ShaderFunction, std::less<>>& Shaders() {
  static std::map<std::string, ShaderFunction, std::less<>> shaders = BuiltInShaders();
  return shaders;
}

}  // namespace

// Factors above 1 saturate. The clamp comes before the rounding: 255 × 0.5 gives 128, and 255 × 2
// is held at 255, then 255.5 is cut to 255.
Color32 Modulate(Color32 a, Color b) {
  auto channel = [](std::uint8_t c, float f) {
    return static_cast<std::uint8_t>(std::clamp(static_cast<float>(c) * f, 0.0f, 255.0f) + 0.5f);
  };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

// Tests whether a value is present, not whether it is non-zero, so a 0 in the block still
// overrides the material.
float ShaderInput::GetFloat(int id) const {
  if (block != nullptr)
    if (auto value = block->properties().FindFloat(id)) return *value;
  return material.GetFloat(id);
}

Vector4 ShaderInput::GetVector(int id) const {
  if (block != nullptr)
    if (auto value = block->properties().FindVector(id)) return *value;
  return material.GetVector(id);
}

Color ShaderInput::GetColor(int id) const {
  if (block != nullptr)
    if (auto value = block->properties().FindColor(id)) return *value;
  return material.GetColor(id);
}

// A null texture in the block counts as unset and falls through to the material.
std::shared_ptr<Texture2D> ShaderInput::GetTexture(int id) const {
  if (block != nullptr)
    if (auto value = block->properties().FindTexture(id)) return value;
  return material.GetTexture(id);
}

const Texture2D* ShaderInput::MainTexture() const {
  if (main_texture != nullptr) return main_texture;
  if (block != nullptr)
    if (auto value = block->properties().FindTexture(MainTexId())) return value.get();
  return material.properties().FindTexture(MainTexId()).get();
}

// Replaces the previous writer, so later vertices and triangles belong to the new run.
void ShaderOutput::Begin(const Texture2D* texture, std::optional<Rect> clip) {
  writer_.emplace(context_.draw_list.Begin(context_.key, texture, clip));
}

std::uint32_t ShaderOutput::AddVertex(Vector3 local, Vector2 uv, Color32 color) {
  return AddVertex(ToScreen(local, uv, color));
}

std::uint32_t ShaderOutput::AddVertex(const DrawVertex& vertex) {
  if (!writer_) throw std::logic_error("ShaderOutput::AddVertex before Begin");
  return writer_->AddVertex(vertex);
}

void ShaderOutput::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  if (!writer_) throw std::logic_error("ShaderOutput::AddTriangle before Begin");
  writer_->AddTriangle(a, b, c);
}

Vector3 ShaderOutput::LocalToWorld(Vector3 local) const { return local_to_world_.MultiplyPoint3x4(local); }

int Shader::PropertyToID(std::string_view name) {
  auto& ids = PropertyIds();
  if (const auto it = ids.find(name); it != ids.end()) return it->second;
  // Ids start at 1 and stay unique because names are never removed; 0 is never given out.
  const int id = static_cast<int>(ids.size()) + 1;
  ids.emplace(std::string(name), id);
  return id;
}

// Replacing assigns into the existing map node, so a pointer from an earlier Find stays valid and
// sees the new function.
void Shader::Register(std::string name, ShaderFunction shader) { Shaders()[std::move(name)] = std::move(shader); }

const ShaderFunction* Shader::Find(std::string_view name) {
  const auto& shaders = Shaders();
  const auto it = shaders.find(name);
  return it == shaders.end() ? nullptr : &it->second;
}

}  // namespace engine
