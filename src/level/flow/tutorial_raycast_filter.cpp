/*
 * Restricts pointer hits to the objects a tutorial step permits. The service hands one shared
 * filter to the raycasters of the current event system that accept one, and the filter keeps the
 * set of permitted objects. Adding and removing a target changes that set, and Perform checks each
 * hit against it. Disposing the service empties the set and detaches the filter.
 */
#include "level/flow/tutorial_raycast_filter.h"

#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/ui/base_raycaster.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"

namespace level::gameplay {

namespace {

// Casts sideways from the component to each handler interface. A component that implements none of
// these eight does not make its object permitted.
bool HandlesPointerEvents(const engine::Component& component) {
  return dynamic_cast<const engine::IPointerDownHandler*>(&component) != nullptr ||
         dynamic_cast<const engine::IPointerUpHandler*>(&component) != nullptr ||
         dynamic_cast<const engine::IPointerClickHandler*>(&component) != nullptr ||
         dynamic_cast<const engine::IPointerEnterHandler*>(&component) != nullptr ||
         dynamic_cast<const engine::IPointerExitHandler*>(&component) != nullptr ||
         dynamic_cast<const engine::IBeginDragHandler*>(&component) != nullptr ||
         dynamic_cast<const engine::IDragHandler*>(&component) != nullptr ||
         dynamic_cast<const engine::IEndDragHandler*>(&component) != nullptr;
}

}  // namespace

// An object is listed once per handling component, so one with a click handler and a separate drag
// handler appears twice. The set in the callers absorbs the duplicate.
std::vector<const engine::GameObject*> TutorialRaycastFilter::PointerHandlersOf(const engine::GameObject& target) {
  std::vector<const engine::GameObject*> objects;
  for (const engine::Component* component : target.GetComponentsInChildren<engine::Component>())
    if (HandlesPointerEvents(*component)) objects.push_back(&component->gameObject());
  return objects;
}

void TutorialRaycastFilter::AddTarget(const engine::GameObject& target) {
  for (const engine::GameObject* object : PointerHandlersOf(target)) permittedGameObjects_.insert(object);
}

void TutorialRaycastFilter::RemoveTarget(const engine::GameObject& target) {
  for (const engine::GameObject* object : PointerHandlersOf(target)) permittedGameObjects_.erase(object);
}

// Hits are emptied, not erased, so the list keeps its length and order. The match is on the exact
// object hit, not on its parents. A hit that is already null stays null, since the set holds no
// null.
void TutorialRaycastFilter::Perform(std::vector<engine::RaycastResult>& resultAppendList) {
  for (engine::RaycastResult& hit : resultAppendList)
    if (!permittedGameObjects_.contains(hit.gameObject.get())) hit.gameObject = nullptr;
}

std::vector<ui::helpers::IFilteredRaycaster*> TutorialRaycastFilterService::FilteredRaycasters() {
  std::vector<ui::helpers::IFilteredRaycaster*> filtered;
  // Looked up anew on each call, so no raycaster pointer is kept between calls. Without a running
  // loop or an event system the list is empty and the callers' loops do nothing.
  engine::PlayerLoop* loop = engine::PlayerLoop::TryCurrent();
  auto* events = loop != nullptr ? loop->TryService<engine::EventSystem>() : nullptr;
  if (events == nullptr) return filtered;
  for (engine::BaseRaycaster* raycaster : events->raycasters())
    if (auto* accepting = dynamic_cast<ui::helpers::IFilteredRaycaster*>(raycaster)) filtered.push_back(accepting);
  return filtered;
}

// The filter is created once and then reused. Installing it again on each call also reaches
// raycasters that were registered since the last one.
void TutorialRaycastFilterService::PopulateFilter() {
  if (!filter_) filter_ = std::make_shared<TutorialRaycastFilter>();
  for (ui::helpers::IFilteredRaycaster* raycaster : FilteredRaycasters()) raycaster->SetFilter(filter_);
}

void TutorialRaycastFilterService::AddPermittedGameObject(std::initializer_list<const engine::GameObject*> objects) {
  // Runs before the objects are looked at, so even a list of nulls installs the filter, and with
  // an empty set it lets no hit through.
  PopulateFilter();
  for (const engine::GameObject* object : objects)
    if (object != nullptr) filter_->AddTarget(*object);
}

void TutorialRaycastFilterService::RemovePermittedGameObject(std::initializer_list<const engine::GameObject*> objects) {
  if (!filter_) return;
  for (const engine::GameObject* object : objects)
    if (object != nullptr) filter_->RemoveTarget(*object);
}

void TutorialRaycastFilterService::Dispose() {
  // Checked first, so after the loop is gone neither the set nor a raycaster is touched. Otherwise
  // filter_ itself is kept, and the next PopulateFilter installs the same, now empty, object.
  if (engine::PlayerLoop::TryCurrent() == nullptr) return;
  if (filter_) filter_->Dispose();
  for (ui::helpers::IFilteredRaycaster* raycaster : FilteredRaycasters()) raycaster->SetFilter(nullptr);
}

}  // namespace level::gameplay
