#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/runtime/component.h"
#include "engine/runtime/event.h"
#include "engine/runtime/game_object.h"
#include "foundation/logger_factory.h"
#include "liveops/core/live_ops_process_delegate.h"
#include "liveops/creatives/element_layout.h"
#include "liveops/creatives/element_type_manifest.h"
#include "liveops/creatives/layout_interactivity.h"
#include "liveops/core/live_ops_time.h"

namespace Calmorren::LiveOps {

// The object's T, added when it has none (an element fills the label or
// image its template gave it, or a new one).
template <class T>
T& EnsureComponent(engine::GameObject& object) {
  if (T* found = object.GetComponent<T>()) return *found;
  return object.AddComponent<T>();
}

// What a shown popup hands its elements.
struct PopupServices {
  std::shared_ptr<ILayoutInteractivity> interactivity;
  std::shared_ptr<ILiveOpsProcessDelegate> processDelegate;
  std::shared_ptr<ITime> time;
  Logging::ILoggerFactory* loggerFactory = nullptr;
};

// An element of a popup, filled from the layout entry with its internal
// name; it reports the player's actions on it through the popup's
// interactivity.
class ILiveOpsPopupElementComponent : public engine::Component {
 public:
  [[nodiscard]] const std::string& InternalName() const { return internalName_; }
  void set_InternalName(std::string name) { internalName_ = std::move(name); }
  [[nodiscard]] const std::string& Description() const { return description_; }
  void set_Description(std::string description) { description_ = std::move(description); }
  [[nodiscard]] virtual ElementTypeManifest ElementType() const = 0;
  // Throws std::invalid_argument when the entry is not of the element's
  // own value kind.
  virtual void Populate(const std::shared_ptr<IElementLayout>& layout, const PopupServices& services) = 0;
  [[nodiscard]] BaseElementManifest CreateElementManifest() const {
    return {internalName_, description_, ElementType(), {}};
  }

 protected:
  // Reports an action with the name of the entry it was filled from.
  void Interact() const {
    if (interactivity_ && elementLayout_) interactivity_->Interact(elementLayout_->InternalName(), ElementType());
  }
  std::shared_ptr<IElementLayout> elementLayout_;
  std::shared_ptr<ILayoutInteractivity> interactivity_;

 private:
  std::string internalName_;
  std::string description_;
};

template <class TLayout>
class BaseLiveOpsPopupElementComponent : public ILiveOpsPopupElementComponent {
 public:
  void Populate(const std::shared_ptr<IElementLayout>& layout, const PopupServices& services) final {
    auto* typed = LayoutAs<TLayout>(layout.get());
    if (!typed)
      throw std::invalid_argument("layout entry \"" + InternalName() + "\" of type \"" +
                                  (layout ? layout->Type() : std::string("none")) + "\" does not fit its element");
    elementLayout_ = layout;
    interactivity_ = services.interactivity;
    PopulateInternal(typed->Value(), services);
  }

 protected:
  virtual void PopulateInternal(TLayout& value, const PopupServices& services) = 0;
};

// An element without a layout entry of its own: it only reports actions.
class BaseLiveOpsPopupBehaviourComponent : public engine::Component {
 public:
  void Populate(std::shared_ptr<ILayoutInteractivity> interactivity,
                std::shared_ptr<ILiveOpsProcessDelegate> processDelegate) {
    layoutInteractivity_ = std::move(interactivity);
    liveOpsProcessDelegate_ = std::move(processDelegate);
  }
  [[nodiscard]] virtual ElementTypeManifest ManifestCreativeType() const = 0;
  void Interact() const {
    if (layoutInteractivity_) layoutInteractivity_->Interact("", ManifestCreativeType());
  }

 private:
  std::shared_ptr<ILayoutInteractivity> layoutInteractivity_;
  std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate_;
};

// An element that ends the popup.
class ICreativeClose {
 public:
  virtual ~ICreativeClose() = default;
  virtual engine::Event<>& Closed() = 0;
};

}  // namespace Calmorren::LiveOps
