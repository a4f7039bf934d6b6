#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/runtime/player_loop.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/raycast_result.h"

namespace engine {

class BaseRaycaster;
class GameObject;

// Turns the one pointer into events for the topmost object under it. Each
// frame (Input phase, after Input has read its queue) every enabled
// raycaster appends its hits to one list, the list is sorted topmost first,
// the filters may edit it, and its first live hit is the object under the
// pointer: objects below it, inactive objects and disabled handlers get
// nothing. Order on release: pointer up, click, end drag.
class EventSystem {
 public:
  using Filter = std::function<void(std::vector<RaycastResult>&)>;
  using FilterId = std::uint64_t;
  // Pixels the pointer must move while pressed before a drag begins.
  static constexpr float kDragThreshold = 10;

  explicit EventSystem(PlayerLoop& loop);
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  void Register(BaseRaycaster& raycaster);
  void Unregister(BaseRaycaster& raycaster);
  [[nodiscard]] const std::vector<BaseRaycaster*>& raycasters() const { return raycasters_; }

  // Filters run in the order added, on the sorted list.
  FilterId AddRaycastFilter(Filter filter);
  void RemoveRaycastFilter(FilterId id);

  // Every hit at the pointer described by `data`: sorted, filtered, and
  // without hits on destroyed objects.
  void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results);

  // Whether the pointer was over an object in the last processed frame.
  [[nodiscard]] bool IsPointerOverGameObject() const { return static_cast<bool>(data_.pointerEnter); }
  [[nodiscard]] const PointerEventData& pointer() const { return data_; }

  // Off: no raycasts and no events (pressed objects get their release).
  [[nodiscard]] bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);

  // One frame of pointer handling; the Input phase calls it.
  void Process();

 private:
  void UpdateHover(GameObject* target);
  void Press(GameObject* target);
  void Drag();
  void Release(GameObject* target);
  // Ends a press without a click (the system was turned off).
  void CancelPress();
  void ResetPress();

  PlayerLoop& loop_;
  PlayerLoop::HandlerId handler_;
  std::vector<BaseRaycaster*> raycasters_;
  struct FilterEntry {
    FilterId id;
    Filter filter;
  };
  std::vector<FilterEntry> filters_;
  FilterId last_filter_ = 0;
  std::vector<RaycastResult> hits_;
  PointerEventData data_;
  std::vector<ObjectRef<GameObject>> hovered_;  // the hovered object and its ancestors
  Vector2 last_position_{-1, -1};
  bool pressed_ = false;
  bool enabled_ = true;
};

}  // namespace engine
