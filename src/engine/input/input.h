#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/runtime/math.h"
#include "engine/runtime/player_loop.h"

namespace engine {

enum class KeyCode : std::uint8_t {
  None,
  Escape,  // the Android back key
  Space,
  Return,
  Backspace,
  Tab,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  LeftShift,
  LeftAlt,
  Count
};

// Keyboard and pointer state of the current frame. The window (or a test)
// queues raw events at any time; the Input phase of the next frame turns
// them into this frame's down/up/held state. The mouse is the one touch
// pointer; screen coordinates have their origin at the bottom left, in pixels.
class Input {
 public:
  explicit Input(PlayerLoop& loop);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  void QueueKey(KeyCode key, bool down);
  void QueuePointer(Vector2 screen_position, bool down);
  void QueuePointerMove(Vector2 screen_position);

  [[nodiscard]] bool GetKey(KeyCode key) const { return held_[Index(key)]; }
  [[nodiscard]] bool GetKeyDown(KeyCode key) const { return went_down_[Index(key)]; }
  [[nodiscard]] bool GetKeyUp(KeyCode key) const { return went_up_[Index(key)]; }

  [[nodiscard]] Vector2 pointer_position() const { return pointer_position_; }
  [[nodiscard]] bool pointer_held() const { return pointer_held_; }
  [[nodiscard]] bool pointer_down() const { return pointer_went_down_; }
  [[nodiscard]] bool pointer_up() const { return pointer_went_up_; }

  [[nodiscard]] bool multi_touch_enabled() const { return multi_touch_; }
  void set_multi_touch_enabled(bool enabled) { multi_touch_ = enabled; }

  // Called once per frame by the Input phase.
  void BeginFrame();

 private:
  struct Queued {
    enum class Kind { Key, Pointer, PointerMove } kind;
    KeyCode key;
    bool down;
    Vector2 position;
  };
  static constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);
  static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }

  PlayerLoop& loop_;
  PlayerLoop::HandlerId handler_;
  std::vector<Queued> queue_;
  std::array<bool, kKeys> held_{};
  std::array<bool, kKeys> went_down_{};
  std::array<bool, kKeys> went_up_{};
  Vector2 pointer_position_{};
  bool pointer_held_ = false;
  bool pointer_went_down_ = false;
  bool pointer_went_up_ = false;
  bool multi_touch_ = false;
};

}  // namespace engine
