#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/object_ref.h"
#include "ui/sembrolith/visual_component.h"

namespace CalMorren::Sembrolith::UI::Components {

// Initialises and ticks its child components and switches their
// interactivity together: its own interactivity events come once every
// interactive child has raised the same event for that call.
class Container : public VisualComponent, public IInteractive {
 public:
  std::vector<engine::ObjectRef<VisualComponent>> initialisables;
  std::vector<engine::ObjectRef<VisualComponent>> tickables;
  std::vector<engine::ObjectRef<VisualComponent>> interactives;

  void Initialize() override;
  void Tick(float deltaTime) override;

  [[nodiscard]] engine::Event<IInteractive&, bool>& SetInteractiveStart() final { return interactiveStart_; }
  [[nodiscard]] engine::Event<IInteractive&, bool>& SetInteractiveComplete() final { return interactiveComplete_; }
  [[nodiscard]] bool IsInteractive() const final { return isInteractive_; }
  void SetInteractive(bool interactive, bool instant) final;

  // With `includeSiblings`, every toolkit component of its object.
  void AddChild(VisualComponent& component, bool includeSiblings);
  void RemoveChild(VisualComponent& component, bool includeSiblings);
  [[nodiscard]] bool ContainsChild(const VisualComponent& component) const;

 protected:
  Container() = default;
  Container(const Container& other);
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  struct Context;
  static std::vector<VisualComponent*> Selection(VisualComponent& component, bool includeSiblings);

  engine::Event<IInteractive&, bool> interactiveStart_;
  engine::Event<IInteractive&, bool> interactiveComplete_;
  bool isInteractive_ = false;
  std::vector<engine::ObjectRef<VisualComponent>> tickablesBuffer_;
  std::vector<std::shared_ptr<Context>> contexts_;
};

}  // namespace CalMorren::Sembrolith::UI::Components
