#pragma once

namespace engine {
class Camera;
}

namespace app {

// The gameplay scene's holder of the board camera.
class GameCamera {
 public:
  virtual ~GameCamera() = default;
  [[nodiscard]] virtual engine::Camera* Camera() const = 0;
};

}  // namespace app
