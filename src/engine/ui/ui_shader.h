#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/render/material.h"
#include "engine/runtime/matrix.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

// A UI graphic's material shader: reshapes or fades the graphic's mesh (in
// its local space, `localToWorld` carrying it to the world) before the
// canvas draws it, reading the material's properties.
using UIShaderFunction = std::function<void(const Material&, const Matrix4x4& localToWorld, UIMesh& mesh)>;

// UI shaders are C++ functions registered by shader name.
class UIShader {
 public:
  // Registers or replaces a shader.
  static void Register(std::string name, UIShaderFunction shader);
  // Null when no UI shader has that name.
  [[nodiscard]] static const UIShaderFunction* Find(std::string_view name);
};

}  // namespace engine
