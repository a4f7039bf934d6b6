/*
 * Compares the pointer with the previous frame, raycasts, and then sends hover, press, drag and
 * release events in that order. The state of a press lives in data_ across frames: Press fills it,
 * Drag and Release read it, and ResetPress clears it. Handlers are looked up again at each
 * dispatch, so an object that turns inactive during a press gets no further calls. The object to
 * drag is chosen at the press, whereas hover follows the topmost hit.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/base_raycaster.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/execute_events.h"

namespace engine {

EventSystem::EventSystem(PlayerLoop& loop)
    : loop_(loop),
      handler_(loop.Add(
          LoopPhase::Input, [this] { Process(); }, -50)) {
  loop_.Service<Input>();  // so its frame state is read before ours
}

EventSystem::~EventSystem() { loop_.Remove(handler_); }

void EventSystem::Register(BaseRaycaster& raycaster) {
  // A raycaster is listed once however often it registers, so its hits are not doubled.
  if (std::find(raycasters_.begin(), raycasters_.end(), &raycaster) == raycasters_.end())
    raycasters_.push_back(&raycaster);
}

void EventSystem::Unregister(BaseRaycaster& raycaster) { std::erase(raycasters_, &raycaster); }

EventSystem::FilterId EventSystem::AddRaycastFilter(Filter filter) {
  // Ids count up from 1 and are not handed out again, so removing an old id cannot take away a
  // newer filter.
  filters_.push_back(FilterEntry{++last_filter_, std::move(filter)});
  return last_filter_;
}

void EventSystem::RemoveRaycastFilter(FilterId id) {
  std::erase_if(filters_, [id](const FilterEntry& e) { return e.id == id; });
}

void EventSystem::RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) {
  results.clear();
  // Index loop: a raycaster may enable or disable others.
  for (std::size_t i = 0; i < raycasters_.size(); ++i)
    if (raycasters_[i]->isActiveAndEnabled()) raycasters_[i]->Raycast(data, results);
  // std::sort does not keep the order of equal elements, so the order of arrival is recorded in
  // the results beforehand.
  for (std::size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<int>(i);
  std::sort(results.begin(), results.end(), IsAbove);
  const auto filters = filters_;  // a filter may remove itself
  for (const auto& entry : filters) entry.filter(results);
  // Done after the filters, so results they add or invalidate are checked as well.
  std::erase_if(results, [](const RaycastResult& r) { return !r.isValid(); });
}

void EventSystem::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!enabled) {
    // The press ends before hover is cleared. The null target gives an empty chain, so the live
    // objects that were hovered are sent their exit.
    CancelPress();
    UpdateHover(nullptr);
  }
}

void EventSystem::Process() {
  if (!enabled_) return;
  const Input& input = loop_.Service<Input>();
  const Vector2 position = input.pointer_position();
  const bool moved = position != last_position_;
  const bool down = input.pointer_down();
  const bool up = input.pointer_up();
  // Without motion, a button change or a held press there is no raycast, and hover stays as last
  // computed.
  if (!down && !up && !moved && !pressed_) return;

  data_.delta = position - last_position_;
  last_position_ = position;
  data_.position = position;
  // Comes before the raycast, so that hits are tested against updated canvases.
  if (auto* canvases = loop_.TryService<CanvasSystem>()) canvases->UpdateCanvases();
  RaycastAll(data_, hits_);
  data_.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
  GameObject* target = data_.pointerCurrentRaycast.gameObject.get();

  UpdateHover(target);
  // Down and up may arrive in the same frame; the press then runs before the release, so a quick
  // tap can still click. Drag is held back on the frame of the press.
  if (down) Press(target);
  if (pressed_ && moved && !down) Drag();
  if (up && pressed_) Release(target);
}

// Compares the old chain of ancestors with the new one, so a shared parent is left alone: moving
// from child B to child C of A sends an exit to B and an enter to C. The chains hold references,
// not raw pointers, because a handler may destroy an object that is still to be visited.
void EventSystem::UpdateHover(GameObject* target) {
  std::vector<ObjectRef<GameObject>> chain;
  for (Transform* t = target ? &target->transform() : nullptr; t != nullptr; t = t->parent())
    chain.emplace_back(&t->gameObject());
  const auto contains = [](const std::vector<ObjectRef<GameObject>>& list, const ObjectRef<GameObject>& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
  };
  for (const auto& old : hovered_)
    if (old && !contains(chain, old))
      ExecuteEvents::Execute<IPointerExitHandler>(old.get(), [&](auto& h) { h.OnPointerExit(data_); });
  // Set between the two loops, so exit handlers still see the previous object and enter handlers
  // the new one.
  data_.pointerEnter = target;
  for (const auto& fresh : chain)
    if (fresh && !contains(hovered_, fresh))
      ExecuteEvents::Execute<IPointerEnterHandler>(fresh.get(), [&](auto& h) { h.OnPointerEnter(data_); });
  hovered_ = std::move(chain);
}

void EventSystem::Press(GameObject* target) {
  pressed_ = true;
  data_.pressPosition = data_.position;
  data_.pointerPressRaycast = data_.pointerCurrentRaycast;
  data_.eligibleForClick = true;
  data_.dragging = false;
  // A down handler takes the press; failing that, the nearest click handler does, so an object
  // that only takes clicks can still be pressed. The drag handler is searched for separately and
  // may be another object, such as an ancestor.
  GameObject* press = ExecuteEvents::GetEventHandler<IPointerDownHandler>(target);
  if (press != nullptr)
    ExecuteEvents::Execute<IPointerDownHandler>(press, [&](auto& h) { h.OnPointerDown(data_); });
  else
    press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
  data_.pointerPress = press;
  data_.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(target);
}

void EventSystem::Drag() {
  GameObject* drag = data_.pointerDrag.get();
  if (drag == nullptr) return;
  if (!data_.dragging) {
    // Measured from where the press began, so slow movement adds up over frames. A move of 6
    // across and 8 down has length 10 and starts the drag.
    if ((data_.position - data_.pressPosition).Length() < kDragThreshold) return;
    ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](auto& h) { h.OnBeginDrag(data_); });
    data_.dragging = true;
    // A drag taken by another object ends the press: no click follows.
    if (data_.pointerPress.get() != drag) {
      ExecuteEvents::Execute<IPointerUpHandler>(data_.pointerPress.get(), [&](auto& h) { h.OnPointerUp(data_); });
      data_.eligibleForClick = false;
      data_.pointerPress = nullptr;
    }
  }
  ExecuteEvents::Execute<IDragHandler>(drag, [&](auto& h) { h.OnDrag(data_); });
}

void EventSystem::Release(GameObject* target) {
  GameObject* press = data_.pointerPress.get();
  ExecuteEvents::Execute<IPointerUpHandler>(press, [&](auto& h) { h.OnPointerUp(data_); });
  GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target);
  // A click needs the release to find the same object that took the press, so sliding off it
  // before letting go gives none.
  if (press != nullptr && press == click && data_.eligibleForClick) {
    ++data_.clickCount;
    ExecuteEvents::Execute<IPointerClickHandler>(click, [&](auto& h) { h.OnPointerClick(data_); });
  }
  if (data_.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(data_.pointerDrag.get(), [&](auto& h) { h.OnEndDrag(data_); });
  ResetPress();
}

void EventSystem::CancelPress() {
  if (!pressed_) return;
  // Follows the order of Release, with the click left out.
  ExecuteEvents::Execute<IPointerUpHandler>(data_.pointerPress.get(), [&](auto& h) { h.OnPointerUp(data_); });
  if (data_.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(data_.pointerDrag.get(), [&](auto& h) { h.OnEndDrag(data_); });
  ResetPress();
}

void EventSystem::ResetPress() {
  pressed_ = false;
  data_.pointerPress = nullptr;
  data_.pointerDrag = nullptr;
  data_.dragging = false;
  data_.eligibleForClick = false;
}

}  // namespace engine
