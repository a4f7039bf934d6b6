/*
 * Makes popup components by name from template records, fills them from a creative's layout and
 * describes their tree to the authoring tools. The registered factories give each element its
 * internal name, and Show later uses that name to find the layout entry to populate it with. Show
 * also links the close controls to the popup's own closed event. GetLayout walks the same objects
 * the other way, from components to manifests, which WriteElementManifests turns into JSON.
 */
#include "liveops/creatives/live_ops_popup_component.h"

#include <fmt/format.h>

#include <array>
#include <optional>

#include "engine/assets/object_template.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/object_ref.h"
#include "engine/ui/button.h"
#include "liveops/creatives/creative_look.h"
#include "liveops/creatives/offer_container_components.h"
#include "liveops/creatives/piggy_bank_components.h"
#include "liveops/creatives/popup_elements.h"
#include "liveops/creatives/sequential_offers_components.h"
#include "liveops/files/file_delivery_loggers.h"

namespace Calmorren::LiveOps {
namespace {

constexpr std::array<const char*, 2> kNamespaces{"Calmorren.LiveOps.", "CalMorren.LiveOps."};

void RegisterType(const std::string& name, const engine::ComponentTypes::Factory& factory) {
  for (const char* ns : kNamespaces) engine::ComponentTypes::Register(ns + name, factory);
}

// The object's button (added when the template has none) runs `action` on
// the component while it lives.
template <class T>
void BindClick(engine::GameObject& object, T& component, void (T::*action)()) {
  // The listener belongs to the button and may be called after the component is gone, so it holds
  // an ObjectRef and does nothing once that gives null; a plain captured reference would dangle.
  engine::Button* button = object.GetComponent<engine::Button>();
  if (!button) button = &object.AddComponent<engine::Button>();
  button->onClick().Listen([target = engine::ObjectRef<T>(&component), action] {
    if (T* alive = target.get()) (alive->*action)();
  });
}

template <class Element>
Element& AddElement(engine::GameObject& object, const nlohmann::json& record) {
  Element& element = object.AddComponent<Element>();
  // A missing key gives an empty string, but nlohmann's value() throws when the key is present
  // with another type, such as null or a number.
  element.set_InternalName(record.value("internalName", std::string()));
  element.set_Description(record.value("description", std::string()));
  return element;
}

template <class Element>
void RegisterElement(const std::string& name) {
  RegisterType(name,
               [](engine::GameObject& object, const nlohmann::json& record) { AddElement<Element>(object, record); });
}

template <class Element>
void RegisterClickableElement(const std::string& name, void (Element::*action)()) {
  RegisterType(name, [action](engine::GameObject& object, const nlohmann::json& record) {
    BindClick(object, AddElement<Element>(object, record), action);
  });
}

// For behaviour components, which have no internal name or description; the record is therefore
// ignored.
template <class Component>
void RegisterClickable(const std::string& name, void (Component::*action)()) {
  RegisterType(name, [action](engine::GameObject& object, const nlohmann::json&) {
    BindClick(object, object.AddComponent<Component>(), action);
  });
}

// Lists the elements of each child, then descends. Below an object with a container, elements go
// into that container's Components; otherwise they join the current list, so a text under a plain
// object or a button is listed beside its surroundings. With several containers on one object, the
// last takes the children.
void HandleContainer(std::vector<BaseElementManifest>& list, const engine::GameObject& object) {
  for (const engine::Transform* child : object.transform().children()) {
    // An index, not a pointer, because a later push_back for the same object may move the list's
    // items. The reference passed down stays valid, since this list does not grow during the
    // recursion.
    std::optional<std::size_t> container;
    for (const auto* element : child->gameObject().GetComponents<ILiveOpsPopupElementComponent>()) {
      list.push_back(element->CreateElementManifest());
      if (list.back().Type == ElementTypeManifest::Container) container = list.size() - 1;
    }
    HandleContainer(container ? list[*container].Components : list, child->gameObject());
  }
}

}  // namespace

Serialization::Json WriteElementManifests(const std::vector<BaseElementManifest>& manifests) {
  // Starting from an explicit array makes an empty list come out as [] and not null, so a
  // container without elements still has its "components".
  Serialization::Json out = Serialization::Json::array();
  for (const BaseElementManifest& manifest : manifests) {
    Serialization::Json json{{"internal_name", manifest.InternalName},
                             {"description", manifest.Description},
                             {"type", Serialization::ToJson(manifest.Type)}};
    if (manifest.Type == ElementTypeManifest::Container)
      json["components"] = WriteElementManifests(manifest.Components);
    out.push_back(std::move(json));
  }
  return out;
}

void LiveOpsPopupComponent::Show(const CreativeModel& model, const PopupServices& services) {
  const auto logger = GetCreativeLogger(*services.loggerFactory);
  for (ILiveOpsPopupElementComponent* element : gameObject().GetComponentsInChildren<ILiveOpsPopupElementComponent>()) {
    const auto layout = GetLayoutElement(element->InternalName(), model);
    if (!layout) {
      Write(logger->Error(), fmt::format("Can't find layoutElement for component ({}) in creative ({}).",
                                         element->InternalName(), gameObject().name()));
      continue;
    }
    // A throw here leaves the elements before this one filled and skips the rest of Show, so the
    // behaviours and close controls are not set up by this call.
    element->Populate(layout, services);
  }
  for (auto* behaviour : gameObject().GetComponentsInChildren<BaseLiveOpsPopupBehaviourComponent>())
    behaviour->Populate(services.interactivity, services.processDelegate);
  // Earlier subscriptions are dropped first, so a repeated Show keeps one for each close control
  // found. Copying this component copies only its type, so a copy has no close controls until its
  // own Show has run.
  closeSubscriptions_.clear();
  closeComponents_ = gameObject().GetComponentsInChildren<ICreativeClose>();
  for (ICreativeClose* close : closeComponents_)
    closeSubscriptions_.push_back(close->Closed().Subscribe([this] { closed_.Raise(); }));
}

std::vector<BaseElementManifest> LiveOpsPopupComponent::GetLayout() const {
  std::vector<BaseElementManifest> layout;
  // The walk begins at the children, so an element placed on the root object itself is not listed.
  HandleContainer(layout, gameObject());
  return layout;
}

void RegisterLiveOpsPopupComponentTypes() {
  // A record without "type_manifest" passes an empty text to the conversion.
  RegisterType("LiveOpsPopupComponent", [](engine::GameObject& object, const nlohmann::json& record) {
    object.AddComponent<LiveOpsPopupComponent>().set_Type(
        CreativeTypeFromText(record.value("type_manifest", std::string())));
  });
  RegisterElement<TextMeshProTextPopupComponent>("TextMeshProTextPopupComponent");
  RegisterElement<TextMeshProTextLocalisedPopupComponent>("TextMeshProTextLocalisedPopupComponent");
  RegisterElement<I2LTextLocalisedPopupComponent>("I2LTextLocalisedPopupComponent");
  RegisterElement<PictureComponent>("PictureComponent");
  RegisterElement<TimerPopupElementComponent>("TimerPopupElementComponent");
  RegisterElement<LiveOpsContainerPopupComponent>("LiveOpsContainerPopupComponent");
  RegisterElement<LiveOpsButtonPopupComponent>("LiveOpsButtonPopupComponent");
  RegisterClickableElement<CreativeCloseComponent>("CreativeCloseComponent", &CreativeCloseComponent::OnClose);
  RegisterClickableElement<AppLinkButtonPopupComponent>("AppLinkButtonPopupComponent",
                                                        &AppLinkButtonPopupComponent::Trigger);
  RegisterClickable<LiveOpsCloseCreativeButtonComponent>("LiveOpsCloseCreativeButtonComponent",
                                                         &LiveOpsCloseCreativeButtonComponent::CloseCreativeUI);
  RegisterClickable<LiveOpsCreativeIconButtonComponent>("LiveOpsCreativeIconButtonComponent",
                                                        &LiveOpsCreativeIconButtonComponent::ShowCreative);
  // These take RegisterType as an argument, so what they register through it also gets both
  // namespace spellings. The look's types below are registered without it.
  RegisterOfferContainerComponentTypes(RegisterType);
  RegisterSequentialOffersComponentTypes(RegisterType);
  RegisterPiggyBankComponentTypes(RegisterType);
  RegisterCreativeLookComponentTypes();
}

}  // namespace Calmorren::LiveOps
