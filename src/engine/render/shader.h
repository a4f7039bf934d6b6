#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_context.h"
#include "engine/render/shader_cache.h"
#include "engine/runtime/matrix.h"

namespace engine {

// What a shader reads: the renderer's mesh, material, property block and
// colour. Property lookups try the block first, then the material.
struct ShaderInput {
  const Mesh& mesh;
  const Material& material;
  const MaterialPropertyBlock* block = nullptr;
  Color tint = Color::White();
  // The renderer's own main texture (a sprite's), used before "_MainTex".
  const Texture2D* main_texture = nullptr;
  // The renderer's cache; null when the shader runs outside a renderer.
  ShaderCacheSlot* cache = nullptr;

  [[nodiscard]] float GetFloat(int id) const;
  [[nodiscard]] Vector4 GetVector(int id) const;
  [[nodiscard]] Color GetColor(int id) const;  // white when unset
  [[nodiscard]] std::shared_ptr<Texture2D> GetTexture(int id) const;
  // main_texture, else "_MainTex" from the block or material.
  [[nodiscard]] const Texture2D* MainTexture() const;
};

// Where a shader writes its triangles: vertices in the renderer's local
// space, carried to the screen through its transform and the pass's camera.
class ShaderOutput {
 public:
  ShaderOutput(RenderContext& context, const Matrix4x4& local_to_world)
      : context_(context),
        local_to_world_(local_to_world),
        local_to_screen_(context.world_to_screen * local_to_world) {}

  // Starts a run of triangles on one texture (null: untextured).
  void Begin(const Texture2D* texture, std::optional<Rect> clip = std::nullopt);
  // Returns the vertex's number for AddTriangle. Needs a Begin first.
  std::uint32_t AddVertex(Vector3 local, Vector2 uv, Color32 color);
  // The vertex AddVertex adds for a local point, placed on screen once for
  // a point that several triangles use.
  [[nodiscard]] DrawVertex ToScreen(Vector3 local, Vector2 uv, Color32 color) const {
    return {local_to_screen_.MultiplyPoint3x4(local).xy(), color, uv};
  }
  std::uint32_t AddVertex(const DrawVertex& vertex);
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

  [[nodiscard]] Vector3 LocalToWorld(Vector3 local) const;
  [[nodiscard]] const Matrix4x4& localToWorld() const { return local_to_world_; }
  [[nodiscard]] const RenderContext& context() const { return context_; }

 private:
  RenderContext& context_;
  Matrix4x4 local_to_world_;
  Matrix4x4 local_to_screen_;
  std::optional<DrawList::Writer> writer_;
};

using ShaderFunction = std::function<void(const ShaderInput&, ShaderOutput&)>;

// Shaders are C++ functions registered by name. Built in: "Sprites/Default"
// (_MainTex tinted by vertex colour × _Color × the renderer's colour) and
// "Unlit/VertexColor" (the same without a texture).
class Shader {
 public:
  static constexpr std::string_view kSprite = "Sprites/Default";
  static constexpr std::string_view kUnlitVertexColor = "Unlit/VertexColor";

  // The same name always gives the same id.
  [[nodiscard]] static int PropertyToID(std::string_view name);
  // Registers or replaces a shader.
  static void Register(std::string name, ShaderFunction shader);
  // Null when no shader has that name.
  [[nodiscard]] static const ShaderFunction* Find(std::string_view name);
};

// Multiplies two colours channel by channel.
[[nodiscard]] Color32 Modulate(Color32 a, Color b);

}  // namespace engine
