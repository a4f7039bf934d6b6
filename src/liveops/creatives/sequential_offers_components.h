#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/runtime/component.h"
#include "engine/runtime/event.h"
#include "liveops/creatives/offer_container_components.h"
#include "liveops/creatives/popup_element_component.h"

namespace Calmorren::LiveOps {

// Hears only a completed purchase of an offer container.
class OfferBoughtLayoutInteractivity final : public ILayoutInteractivity {
 public:
  void Interact(const std::string&, ElementTypeManifest kind) override {
    if (kind == ElementTypeManifest::OfferContainer) OnOfferBought.Raise();
  }
  engine::Event<> OnOfferBought;
};

// One offer slot of a sequential group: it drives the (first) offer
// container below it. A purchase there raises OnOfferBought, then tells
// the group.
class BaseSequentialOfferComponent : public engine::Component {
 public:
  BaseSequentialOfferComponent() = default;
  // A copy of a template: nothing populated.
  BaseSequentialOfferComponent(const BaseSequentialOfferComponent& other) : Component(other) {}
  void Populate(const OfferContainerLayoutValue& offer,
                std::shared_ptr<OfferBoughtLayoutInteractivity> layoutInteractivity, const PopupServices& services);
  virtual void EnableOffer() = 0;
  virtual void DisableOffer() = 0;

  [[nodiscard]] LiveOpsOfferContainerPopupComponent* LiveOpsOfferContainerPopupComponent() const;
  [[nodiscard]] const std::optional<OfferContainerLayoutValue>& Offer() const { return offer_; }
  engine::Event<BaseSequentialOfferComponent&> OnOfferBought;

 private:
  std::shared_ptr<OfferBoughtLayoutInteractivity> layoutInteractivity_;  // the group's
  std::shared_ptr<OfferBoughtLayoutInteractivity> slotInteractivity_;
  engine::Subscription slotBought_;
  std::optional<OfferContainerLayoutValue> offer_;
};

// Arranges a group's offers in its slots from the current position.
class BaseSequentialOffersDisplay : public engine::Component {
 public:
  void Populate(std::vector<OfferContainerLayoutValue> offers, std::int32_t currentPosition,
                std::shared_ptr<OfferBoughtLayoutInteractivity> layoutInteractivity, const PopupServices& services);
  virtual void HandleOffers() = 0;

  [[nodiscard]] const std::shared_ptr<OfferBoughtLayoutInteractivity>& LayoutInteractivity() const {
    return layoutInteractivity_;
  }
  [[nodiscard]] const std::vector<OfferContainerLayoutValue>& Offers() const { return offers_; }
  [[nodiscard]] std::int32_t CurrentPosition() const { return currentPosition_; }
  [[nodiscard]] const PopupServices& Services() const { return services_; }

 protected:
  void PopulateOffer(BaseSequentialOfferComponent& component, const OfferContainerLayoutValue& offer) const {
    component.Populate(offer, layoutInteractivity_, services_);
  }
  std::int32_t currentPosition_ = 0;

 private:
  std::vector<OfferContainerLayoutValue> offers_;
  std::shared_ptr<OfferBoughtLayoutInteractivity> layoutInteractivity_;
  PopupServices services_;
};

// A group of offers sold one after another ("offer_container_group"): a
// purchase in any of its slots is reported as the group's.
class SequentialOffersComponent final
    : public engine::ComponentBase<SequentialOffersComponent,
                                   BaseLiveOpsPopupElementComponent<SequentialOffersLayoutValue>> {
 public:
  SequentialOffersComponent() = default;
  SequentialOffersComponent(const SequentialOffersComponent& other) : ComponentBase(other) {}
  [[nodiscard]] ElementTypeManifest ElementType() const override { return ElementTypeManifest::SequentialOffers; }
  // The first display on its object or below it.
  [[nodiscard]] BaseSequentialOffersDisplay* SequentialOffersDisplay() const;

 protected:
  void PopulateInternal(SequentialOffersLayoutValue& value, const PopupServices& services) override;

 private:
  std::shared_ptr<OfferBoughtLayoutInteractivity> groupInteractivity_;
  engine::Subscription groupBought_;
};

// The game's group display: slot i shows offer i, and only the slot of
// the current offer (position modulo the number of offers) can be bought;
// a purchase moves the choice on to the next, the first after the last.
// Slots beyond the offers are hidden; a group without offers hides them
// all.
class ChainSequentialOffersDisplay final
    : public engine::ComponentBase<ChainSequentialOffersDisplay, BaseSequentialOffersDisplay> {
 public:
  ChainSequentialOffersDisplay() = default;
  ChainSequentialOffersDisplay(const ChainSequentialOffersDisplay& other) : ComponentBase(other) {}
  void HandleOffers() override;

 private:
  std::vector<engine::Subscription> bought_;
};

// A slot of the chain: its canvas group dims and locks it while its offer
// is not the current one. The offer container's object may start inactive
// in the template (so the popup leaves it to the slot); it is shown once
// the slot has an offer.
class ChainSequentialOfferComponent final
    : public engine::ComponentBase<ChainSequentialOfferComponent, BaseSequentialOfferComponent> {
 public:
  ChainSequentialOfferComponent() = default;
  ChainSequentialOfferComponent(const ChainSequentialOfferComponent& other) : ComponentBase(other) {}
  static constexpr float kDisabledAlpha = 0.45f;
  void EnableOffer() override { SetEnabled(true); }
  void DisableOffer() override { SetEnabled(false); }

 private:
  void SetEnabled(bool enabled);
};

void RegisterSequentialOffersComponentTypes(const RegisterComponentType& registerType);

}  // namespace Calmorren::LiveOps
