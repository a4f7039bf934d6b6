#pragma once

#include <memory>

#include "engine/render/mesh.h"
#include "engine/runtime/component.h"

namespace engine {

// Holds the mesh a MeshRenderer on the same object draws.
class MeshFilter : public ComponentBase<MeshFilter> {
 public:
  [[nodiscard]] const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void set_sharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    owns_copy_ = false;
  }
  // This filter's own copy of the shared mesh, made on first use.
  Mesh& mesh();

 private:
  std::shared_ptr<Mesh> mesh_;
  bool owns_copy_ = false;
};

}  // namespace engine
