#include "liveops/creatives/live_ops_popup_component.h"

#include <fmt/format.h>

#include "engine/assets/object_template.h"
#include "engine/render/sprite.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"

namespace Calmorren::LiveOps {
namespace {

template <class T>
T& Ensure(engine::GameObject& object) {
  if (T* found = object.GetComponent<T>()) return *found;
  return object.AddComponent<T>();
}

template <class Element>
void RegisterElement(const std::string& name) {
  for (const char* ns : {"Calmorren.LiveOps.", "CalMorren.LiveOps."}) {
    engine::ComponentTypes::Register(ns + name, [](engine::GameObject& object, const nlohmann::json& record) {
      Element& element = object.AddComponent<Element>();
      element.set_internalName(record.value("internalName", std::string()));
    });
  }
}

}  // namespace

void LiveOpsPopupComponent::Show(CreativeModel& model, std::function<void()> onClose) {
  onClose_ = std::move(onClose);
  for (LiveOpsElementComponent* element : gameObject().GetComponentsInChildren<LiveOpsElementComponent>()) {
    const ElementLayout* layout = model.FindLayout(element->internalName());
    if (!layout) {
      engine::Log::Warning(fmt::format("Can't find layoutElement for component ({}) in creative ({}).",
                                       element->internalName(), model.InternalName));
      continue;
    }
    element->Populate(*layout);
  }
}

void LiveOpsPopupComponent::RequestClose() const {
  if (onClose_) onClose_();
}

void LiveOpsTextComponent::Populate(const ElementLayout& layout) {
  const auto text = layout.Value.is_object() ? layout.Value.find("text") : layout.Value.end();
  if (text == layout.Value.end() || !text->is_string()) return;
  Ensure<engine::TextLabel>(gameObject()).set_text(text->get<std::string>());
}

void LiveOpsPictureComponent::Populate(const ElementLayout& layout) {
  if (!layout.PictureTexture) return;
  Ensure<engine::Image>(gameObject()).set_sprite(engine::Sprite::Create(layout.PictureTexture));
}

void LiveOpsCloseComponent::Interact() const {
  if (const auto* popup = gameObject().GetComponentInParent<LiveOpsPopupComponent>()) popup->RequestClose();
}

void RegisterLiveOpsPopupComponentTypes() {
  for (const char* ns : {"Calmorren.LiveOps.", "CalMorren.LiveOps."}) {
    engine::ComponentTypes::Register(
        std::string(ns) + "LiveOpsPopupComponent", [](engine::GameObject& object, const nlohmann::json& record) {
          object.AddComponent<LiveOpsPopupComponent>().set_type(record.value("popupType", std::string()));
        });
  }
  RegisterElement<LiveOpsTextComponent>("LiveOpsTextComponent");
  RegisterElement<LiveOpsPictureComponent>("LiveOpsPictureComponent");
  RegisterElement<LiveOpsCloseComponent>("LiveOpsCloseComponent");
}

}  // namespace Calmorren::LiveOps
