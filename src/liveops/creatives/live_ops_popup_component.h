#pragma once

#include <functional>
#include <string>

#include "engine/runtime/component.h"
#include "liveops/creatives/creative_model.h"

namespace Calmorren::LiveOps {

// An element of a popup: filled from the layout entry with its internal
// name.
class LiveOpsElementComponent : public engine::Component {
 public:
  [[nodiscard]] const std::string& internalName() const { return internalName_; }
  void set_internalName(std::string name) { internalName_ = std::move(name); }
  virtual void Populate(const ElementLayout& layout) = 0;

 private:
  std::string internalName_;
};

// The root of a creative's popup template.
class LiveOpsPopupComponent final : public engine::ComponentBase<LiveOpsPopupComponent> {
 public:
  [[nodiscard]] const std::string& type() const { return type_; }
  void set_type(std::string type) { type_ = std::move(type); }

  // Fills every active element of the popup's tree from the model's entry
  // with its internal name (elements without one keep their look, with a
  // warning); `onClose` runs when a close element is used.
  void Show(CreativeModel& model, std::function<void()> onClose);
  void RequestClose() const;
  // Forgets the close handler (the popup is going away).
  void Detach() { onClose_ = nullptr; }

 private:
  std::string type_;
  std::function<void()> onClose_;
};

// Sets the TextLabel on its object from a "text" entry's "text".
class LiveOpsTextComponent final : public engine::ComponentBase<LiveOpsTextComponent, LiveOpsElementComponent> {
 public:
  void Populate(const ElementLayout& layout) override;
};

// Shows a "picture" entry's texture in the Image on its object.
class LiveOpsPictureComponent final : public engine::ComponentBase<LiveOpsPictureComponent, LiveOpsElementComponent> {
 public:
  void Populate(const ElementLayout& layout) override;
};

// Closes the popup when used.
class LiveOpsCloseComponent final : public engine::ComponentBase<LiveOpsCloseComponent, LiveOpsElementComponent> {
 public:
  void Populate(const ElementLayout&) override {}
  void Interact() const;
};

// Lets bundles' templates name these components ("Calmorren.LiveOps.X",
// and the same under "CalMorren.LiveOps.X").
void RegisterLiveOpsPopupComponentTypes();

}  // namespace Calmorren::LiveOps
