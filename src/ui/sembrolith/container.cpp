/*
 * A container forwards initialisation, ticks and interactivity to three separate child lists.
 * AddChild fills them and RemoveChild empties them, while Initialize starts children not yet
 * initialised and then switches everything interactive at once. Each SetInteractive call with live
 * children gets its own Context, which counts their start and completion events, so overlapping
 * calls are counted apart.
 */
#include "ui/sembrolith/container.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/runtime/game_object.h"

namespace CalMorren::Sembrolith::UI::Components {

// The counts of one SetInteractive call.
struct Container::Context {
  int started = 0;
  int completed = 0;
  int total = 0;
  bool interactive = false;
  std::map<IInteractive*, engine::Subscription> starts;
  std::map<IInteractive*, engine::Subscription> completes;
  [[nodiscard]] bool Done() const { return starts.empty() && completes.empty(); }
};

// Events, contexts and the interactive flag start fresh in a copy. The copied references still
// name the source's children until RemapReferences swaps them for the cloned ones.
Container::Container(const Container& other)
    : VisualComponent(other),
      initialisables(other.initialisables),
      tickables(other.tickables),
      interactives(other.interactives) {}

void Container::RemapReferences(const engine::CloneMap& map) {
  for (auto* list : {&initialisables, &tickables, &interactives})
    for (auto& ref : *list) ref = map(ref);
}

void Container::Initialize() {
  VisualComponent::Initialize();
  for (const auto& child : initialisables)
    if (child && !child->IsInitialized()) child->Initialize();
  SetInteractive(true, true);
}

void Container::Tick(float deltaTime) {
  VisualComponent::Tick(deltaTime);
  // Iterating over a copy lets a child's Tick add or remove children without invalidating the
  // loop. A child added meanwhile first ticks on the next call.
  tickablesBuffer_.assign(tickables.begin(), tickables.end());
  for (const auto& child : tickablesBuffer_)
    if (child) child->Tick(deltaTime);
}

void Container::SetInteractive(bool interactive, bool instant) {
  isInteractive_ = interactive;
  // Finished contexts are dropped here and not in the callbacks, which still use a raw pointer to
  // their context.
  std::erase_if(contexts_, [](const auto& c) { return c->Done(); });
  // A destroyed child is skipped, as Tick and Initialize do.
  const int total = static_cast<int>(std::ranges::count_if(interactives, [](const auto& ref) { return bool(ref); }));
  // With no live child no callback would ever run, so both events are raised directly.
  if (total == 0) {
    interactiveStart_.Raise(*this, interactive);
    interactiveComplete_.Raise(*this, interactive);
    return;
  }
  auto context = std::make_shared<Context>();
  context->total = total;
  context->interactive = interactive;
  contexts_.push_back(context);
  Context* ctx = context.get();
  const engine::ObjectRef<Container> self(this);
  for (const auto& ref : interactives) {
    if (!ref) continue;
    auto* child = dynamic_cast<IInteractive*>(ref.get());
    if (child == nullptr) throw std::logic_error("Container '" + name() + "': a listed interactive is not interactive");
    // Subscribing comes before the child's SetInteractive because a child may raise its events
    // inside that call. The total is fixed beforehand: with three children, the first one
    // finishing at once gives 1 of 3, not completion.
    ctx->starts[child] = child->SetInteractiveStart().Subscribe([ctx, child, self](IInteractive&, bool) {
      ctx->starts.erase(child);
      if (++ctx->started == ctx->total && self) self->interactiveStart_.Raise(*self, ctx->interactive);
    });
    ctx->completes[child] = child->SetInteractiveComplete().Subscribe([ctx, child, self](IInteractive&, bool) {
      ctx->completes.erase(child);
      if (++ctx->completed == ctx->total && self) self->interactiveComplete_.Raise(*self, ctx->interactive);
    });
    child->SetInteractive(interactive, instant);
  }
}

std::vector<VisualComponent*> Container::Selection(VisualComponent& component, bool includeSiblings) {
  if (!includeSiblings) return {&component};
  return component.gameObject().GetComponents<VisualComponent>();
}

void Container::AddChild(VisualComponent& component, bool includeSiblings) {
  for (VisualComponent* child : Selection(component, includeSiblings)) {
    initialisables.emplace_back(child);
    if (!child->IsInitialized()) child->Initialize();
    tickables.emplace_back(child);
    if (dynamic_cast<IInteractive*>(child) != nullptr) interactives.emplace_back(child);
  }
}

void Container::RemoveChild(VisualComponent& component, bool includeSiblings) {
  const auto removeFirst = [](auto& list, VisualComponent* child) {
    // Only the first match goes, so a child added twice must be removed twice.
    const auto it = std::ranges::find(list, engine::ObjectRef<VisualComponent>(child));
    if (it != list.end()) list.erase(it);
  };
  for (VisualComponent* child : Selection(component, includeSiblings)) {
    removeFirst(initialisables, child);
    removeFirst(tickables, child);
    if (dynamic_cast<IInteractive*>(child) != nullptr) removeFirst(interactives, child);
  }
}

bool Container::ContainsChild(const VisualComponent& component) const {
  const engine::ObjectRef<VisualComponent> ref(const_cast<VisualComponent*>(&component));
  return std::ranges::find(initialisables, ref) != initialisables.end() ||
         std::ranges::find(tickables, ref) != tickables.end() ||
         std::ranges::find(interactives, ref) != interactives.end();
}

}  // namespace CalMorren::Sembrolith::UI::Components
