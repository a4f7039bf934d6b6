/*
 * Collects the components below a container and stores them in its lists. Search and Precache call
 * each other: a nested container found on the way is precached by its own call, and its branch
 * ends there. The lists are written only when their contents differ, which also decides whether
 * the callback runs.
 */
#include "ui/sembrolith/precache_utility.h"

#include <algorithm>

namespace CalMorren::Sembrolith::UI::Components {
namespace {

using Refs = std::vector<engine::ObjectRef<VisualComponent>>;

void Search(engine::GameObject& object, const Container& precached, std::vector<VisualComponent*>& results,
            const std::function<void(Container&)>& onPrecached) {
  Container* nested = nullptr;
  for (VisualComponent* component : object.GetComponents<VisualComponent>()) {
    // The container must not become its own child.
    if (component == &precached) continue;
    if (std::ranges::find(results, component) == results.end()) results.push_back(component);
    // The first container found on the object is the nested one; the loop goes on, so the object's
    // other components are still collected.
    if (auto* container = dynamic_cast<Container*>(component); container && nested == nullptr) nested = container;
  }
  if (nested != nullptr) {
    // What lies below belongs to the nested container alone: with A above container B above C, A
    // lists B and B lists C.
    PrecacheUtility::Precache(*nested, onPrecached);
    return;
  }
  for (engine::Transform* child : object.transform().children())
    Search(child->gameObject(), precached, results, onPrecached);
}

bool SameElements(const Refs& list, const std::vector<VisualComponent*>& elements) {
  // Order does not count: [a, b] against [b, a] is the same, and the list keeps its order.
  if (list.size() != elements.size()) return false;
  const auto contains = [&list](VisualComponent* element) { return std::ranges::find(list, element) != list.end(); };
  const auto listed = [&elements](const engine::ObjectRef<VisualComponent>& ref) {
    return std::ranges::find(elements, ref.get()) != elements.end();
  };
  return std::ranges::all_of(elements, contains) && std::ranges::all_of(list, listed);
}

// Replaces `list` unless it already holds the same elements.
bool Apply(Refs& list, const std::vector<VisualComponent*>& elements) {
  if (SameElements(list, elements)) return false;
  list.assign(elements.begin(), elements.end());
  return true;
}

}  // namespace

void PrecacheUtility::Precache(Container& container, const std::function<void(Container&)>& onPrecached) {
  std::vector<VisualComponent*> results;
  // Nested containers finish during this search, so their callbacks come before this container's.
  Search(container.gameObject(), container, results, onPrecached);
  std::vector<VisualComponent*> interactive;
  std::ranges::copy_if(results, std::back_inserter(interactive),
                       [](VisualComponent* component) { return dynamic_cast<IInteractive*>(component) != nullptr; });
  bool changed = Apply(container.initialisables, results);
  // Apply stands left of the || so that it runs even when `changed` is already true; the other way
  // round, this list would be left stale.
  changed = Apply(container.tickables, results) || changed;
  changed = Apply(container.interactives, interactive) || changed;
  if (changed && onPrecached) onPrecached(container);
}

}  // namespace CalMorren::Sembrolith::UI::Components
