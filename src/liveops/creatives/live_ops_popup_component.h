#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/component.h"
#include "engine/runtime/event.h"
#include "liveops/creatives/creative_model.h"
#include "liveops/creatives/popup_element_component.h"

namespace Calmorren::LiveOps {

// The root of a creative's popup template.
class LiveOpsPopupComponent final : public engine::ComponentBase<LiveOpsPopupComponent> {
 public:
  LiveOpsPopupComponent() = default;
  LiveOpsPopupComponent(const LiveOpsPopupComponent& other) : ComponentBase(other), type_(other.type_) {}

  [[nodiscard]] ManifestCreativeType Type() const { return type_; }
  void set_Type(ManifestCreativeType type) { type_ = type; }

  // Fills every active element of the tree, parents first, from the first
  // layout entry with its internal name (an element without one keeps its
  // look, with an error line), hands the behaviour elements the
  // interactivity and collects the close controls. Throws
  // std::invalid_argument when an entry is of the wrong kind for its
  // element.
  void Show(const CreativeModel& model, const PopupServices& services);
  // Raised when one of the close controls found by Show is used.
  engine::Event<>& Closed() { return closed_; }
  [[nodiscard]] const std::vector<ICreativeClose*>& CreativeCloseComponents() const { return closeComponents_; }

  // The first entry of the model named `internalName`; null for none.
  static std::shared_ptr<IElementLayout> GetLayoutElement(const std::string& internalName,
                                                          const CreativeModel& model) {
    return model.FindLayout(internalName);
  }
  // The elements of the tree for the authoring tools: a container lists the
  // elements below it; objects without elements are transparent.
  [[nodiscard]] std::vector<BaseElementManifest> GetLayout() const;

 private:
  ManifestCreativeType type_ = ManifestCreativeType::None;
  std::vector<ICreativeClose*> closeComponents_;
  std::vector<engine::Subscription> closeSubscriptions_;
  engine::Event<> closed_;
};

// Elements that only show the popup's structure to the authoring tools.
class LiveOpsContainerPopupComponent final
    : public engine::ComponentBase<LiveOpsContainerPopupComponent, ILiveOpsPopupElementComponent> {
 public:
  [[nodiscard]] ElementTypeManifest ElementType() const override { return ElementTypeManifest::Container; }
  // Takes no value: an entry under its name changes nothing.
  void Populate(const std::shared_ptr<IElementLayout>&, const PopupServices&) override {}
};
class LiveOpsButtonPopupComponent final
    : public engine::ComponentBase<LiveOpsButtonPopupComponent, ILiveOpsPopupElementComponent> {
 public:
  [[nodiscard]] ElementTypeManifest ElementType() const override { return ElementTypeManifest::Button; }
  void Populate(const std::shared_ptr<IElementLayout>&, const PopupServices&) override {}
};

// Lets bundles' templates name the popup components
// ("Calmorren.LiveOps.<class>", and the same under "CalMorren.LiveOps.")
// and the look's drawing types (creative_look.h).
void RegisterLiveOpsPopupComponentTypes();

}  // namespace Calmorren::LiveOps
