#pragma once

#include <string_view>

namespace engine {
class Camera;
}

namespace flow {

// Cameras by name for flow views; never returns null.
class ICameraProvider {
 public:
  virtual ~ICameraProvider() = default;
  [[nodiscard]] virtual engine::Camera* GetCamera(std::string_view name) = 0;
};

}  // namespace flow
