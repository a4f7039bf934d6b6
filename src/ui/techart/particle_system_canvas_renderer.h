#pragma once

#include <memory>
#include <vector>

#include "engine/animation/particle_system.h"
#include "engine/runtime/object_ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/vertex_helper.h"

namespace CalMorren::UI {

// Draws the particles of the particle system on its object as part of a UI
// canvas, so they sort and mask with the other UI: one textured, tinted,
// rotated quad per particle slot, dead slots collapsed to a point. Positions
// are taken as the system reports them, in the graphic's local space.
class ParticleSystemCanvasRenderer : public engine::ComponentBase<ParticleSystemCanvasRenderer, engine::Graphic> {
 public:
  ParticleSystemCanvasRenderer() = default;
  ParticleSystemCanvasRenderer(const ParticleSystemCanvasRenderer& other);

  // Null draws with the UI's plain white.
  std::shared_ptr<engine::Texture2D> texture;

  void OnPopulateMesh(engine::VertexHelper& vh);
  void CreateMesh(engine::VertexHelper& vh);
  void UpdateMesh(engine::VertexHelper& vh);
  void ValidateParticlesArray();
  // Appends a quad from its four corners in order top left, top right,
  // bottom right, bottom left.
  static void AddPolygon(engine::VertexHelper& vh, const engine::Vector3 (&vertices)[4],
                         const engine::Color (&vertexColors)[4], const std::vector<engine::Vector2>& uvCoords);
  const std::vector<engine::Vector2>& GetDefaultUVs();
  [[nodiscard]] std::vector<engine::Vector2> GetTextureAnimationFrameUvs(const engine::Particle& particle);

  [[nodiscard]] int numParticlesAlive() const { return numParticlesAlive_; }
  [[nodiscard]] const engine::VertexHelper& mesh() const { return vh_; }

  void OnEnable() override;
  void LateUpdate() override;

 protected:
  void PopulateMesh(engine::UIMesh& mesh) const override;
  [[nodiscard]] const engine::Texture2D* mainTexture() const override { return texture.get(); }

 private:
  [[nodiscard]] int MaxParticles() const { return emitter_ ? emitter_->maxParticles() : 0; }

  engine::ObjectRef<engine::ParticleSystem> emitter_;
  std::vector<engine::Particle> particles_;
  std::vector<engine::UIVertexData> vertexStream_;
  int numParticlesAlive_ = 0;
  std::vector<engine::Vector2> defaultUvs_;
  // The mesh is rebuilt at the first draw after the particles were copied.
  engine::VertexHelper vh_;
  bool verticesDirty_ = false;
};

}  // namespace CalMorren::UI
