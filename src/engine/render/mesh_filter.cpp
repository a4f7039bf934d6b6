/*
 * Copies the shared mesh on first access, or starts an empty one.
 */
#include "engine/render/mesh_filter.h"

namespace engine {

Mesh& MeshFilter::mesh() {
  if (!owns_copy_) {
    mesh_ = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
    owns_copy_ = true;
  }
  return *mesh_;
}

}  // namespace engine
