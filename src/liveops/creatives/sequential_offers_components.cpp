/*
 * Wires a popup's group of offers so that they are bought in turn. The group component hands its
 * offers and position to the display found below it, which fills one slot per offer and enables
 * the current one. A purchase travels upward: the offer container tells its slot, the slot raises
 * its event so the display advances and refills the slots, and then the slot tells the group,
 * which reports the interaction as its own. A display must be populated before HandleOffers runs,
 * because that works from the stored offers, position and services.
 */
#include "liveops/creatives/sequential_offers_components.h"

#include "engine/runtime/game_object.h"
#include "engine/ui/canvas_group.h"

namespace Calmorren::LiveOps {

void BaseSequentialOfferComponent::Populate(const OfferContainerLayoutValue& offer,
                                            std::shared_ptr<OfferBoughtLayoutInteractivity> layoutInteractivity,
                                            const PopupServices& services) {
  layoutInteractivity_ = std::move(layoutInteractivity);
  // A fresh object per call, with the subscription below assigned over the earlier one, so
  // refilling a slot does not stack handlers from earlier offers.
  slotInteractivity_ = std::make_shared<OfferBoughtLayoutInteractivity>();
  slotBought_ = slotInteractivity_->OnOfferBought.Subscribe([this] {
    // Held here: a display that re-populates this slot replaces both.
    const auto raising = slotInteractivity_;
    const auto group = layoutInteractivity_;
    OnOfferBought.Raise(*this);
    // No name: the group reports under its own entry.
    if (group) group->Interact("", ElementTypeManifest::OfferContainer);
  });
  // Stored before the container lookup, so Offer() is up to date even for a slot that has no
  // container.
  offer_ = offer;
  auto* container = LiveOpsOfferContainerPopupComponent();
  if (!container) return;
  container->gameObject().SetActive(true);
  // The container gets a copy of the services whose interactivity is the slot's, so its purchases
  // reach the slot first instead of whatever the caller's services point to.
  PopupServices slotServices = services;
  slotServices.interactivity = slotInteractivity_;
  container->Populate(std::make_shared<ElementLayout<OfferContainerLayoutValue>>(
                          "", "", std::make_shared<OfferContainerLayoutValue>(offer)),
                      slotServices);
}

LiveOpsOfferContainerPopupComponent* BaseSequentialOfferComponent::LiveOpsOfferContainerPopupComponent() const {
  // The type is written with its full path because inside this class the plain name means the
  // method.
  const auto found =
      gameObject().GetComponentsInChildren<::Calmorren::LiveOps::LiveOpsOfferContainerPopupComponent>(true);
  return found.empty() ? nullptr : found.front();
}

void BaseSequentialOffersDisplay::Populate(std::vector<OfferContainerLayoutValue> offers, std::int32_t currentPosition,
                                           std::shared_ptr<OfferBoughtLayoutInteractivity> layoutInteractivity,
                                           const PopupServices& services) {
  offers_ = std::move(offers);
  currentPosition_ = currentPosition;
  layoutInteractivity_ = std::move(layoutInteractivity);
  // Kept because HandleOffers runs again after a purchase, when the caller's arguments are gone.
  services_ = services;
}

BaseSequentialOffersDisplay* SequentialOffersComponent::SequentialOffersDisplay() const {
  const auto found = gameObject().GetComponentsInChildren<BaseSequentialOffersDisplay>(true);
  return found.empty() ? nullptr : found.front();
}

void SequentialOffersComponent::PopulateInternal(SequentialOffersLayoutValue& value, const PopupServices& services) {
  groupInteractivity_ = std::make_shared<OfferBoughtLayoutInteractivity>();
  groupBought_ = groupInteractivity_->OnOfferBought.Subscribe([this] { Interact(); });
  auto* display = SequentialOffersDisplay();
  if (!display) return;
  display->Populate(value.offers, static_cast<std::int32_t>(value.currentPosition), groupInteractivity_, services);
  display->HandleOffers();
}

// The position keeps counting up and is reduced only here: with three offers, position 2 enables
// slot 2, and a purchase makes it 3, which gives 3 % 3 = 0 and enables the first slot again. The
// unsigned cast keeps the remainder from going negative for a negative position.
void ChainSequentialOffersDisplay::HandleOffers() {
  // Every pass subscribes to the slots anew, so the old subscriptions go first; with both in place
  // one purchase would advance the position twice.
  bought_.clear();
  const auto slots = gameObject().GetComponentsInChildren<BaseSequentialOfferComponent>(true);
  const auto count = static_cast<std::int64_t>(Offers().size());
  // Without offers there is no current one (and nothing to divide by).
  const std::int64_t current =
      count == 0 ? -1 : static_cast<std::int64_t>(static_cast<std::uint32_t>(currentPosition_)) % count;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    BaseSequentialOfferComponent& slot = *slots[i];
    if (static_cast<std::int64_t>(i) >= count) {
      slot.gameObject().SetActive(false);
      continue;
    }
    slot.gameObject().SetActive(true);
    PopulateOffer(slot, Offers()[i]);
    if (static_cast<std::int64_t>(i) == current) {
      slot.EnableOffer();
    } else {
      slot.DisableOffer();
    }
    bought_.push_back(slot.OnOfferBought.Subscribe([this](BaseSequentialOfferComponent&) {
      ++currentPosition_;
      HandleOffers();
    }));
  }
}

void ChainSequentialOfferComponent::SetEnabled(bool enabled) {
  auto& group = EnsureComponent<engine::CanvasGroup>(gameObject());
  group.set_alpha(enabled ? 1.0f : kDisabledAlpha);
  // Alpha alone would only dim the slot and leave an offer that is out of turn open to input.
  group.set_interactable(enabled);
}

void RegisterSequentialOffersComponentTypes(const RegisterComponentType& registerType) {
  // A missing key gives an empty text, but a key holding something other than a string makes
  // value() throw.
  registerType("SequentialOffersComponent", [](engine::GameObject& object, const nlohmann::json& record) {
    auto& group = object.AddComponent<SequentialOffersComponent>();
    group.set_InternalName(record.value("internalName", std::string()));
    group.set_Description(record.value("description", std::string()));
  });
  registerType("ChainSequentialOffersDisplay", [](engine::GameObject& object, const nlohmann::json&) {
    object.AddComponent<ChainSequentialOffersDisplay>();
  });
  registerType("ChainSequentialOfferComponent", [](engine::GameObject& object, const nlohmann::json&) {
    object.AddComponent<ChainSequentialOfferComponent>();
  });
}

}  // namespace Calmorren::LiveOps
