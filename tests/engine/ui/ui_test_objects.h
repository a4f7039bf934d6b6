/*
 * Provides helpers for UI tests: one creates objects with a RectTransform, and a component records
 * the pointer events that reach its object as text, for tests to compare with an expected list.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/runtime/game_object.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// A UI object: a GameObject with a RectTransform.
inline RectTransform& MakeRect(const std::string& name, Transform* parent = nullptr) {
  GameObject* object = GameObject::Create(name, parent);
  return object->AddComponent<RectTransform>();
}

// Writes "<object>:<event>" lines for the pointer events it receives.
class PointerRecorder : public ComponentBase<PointerRecorder>,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler {
 public:
  // The log is borrowed, not owned: it must not be null and must outlive the events sent to this
  // component. Several recorders may share one log, which then shows the order of events across
  // objects.
  explicit PointerRecorder(std::vector<std::string>* log) : log_(log) {}

  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnBeginDrag(PointerEventData&) override { Note("begin-drag"); }
  void OnDrag(PointerEventData&) override { Note("drag"); }
  void OnEndDrag(PointerEventData&) override { Note("end-drag"); }

 private:
  // A press on an object named "Ball" adds "Ball:down". The name is read when the event arrives,
  // so a renamed object is logged under its new name.
  void Note(const char* what) { log_->push_back(gameObject().name() + ":" + what); }
  std::vector<std::string>* log_;
};

}  // namespace engine
