/*
 * Fills a popup's piggy bank and its offer, and turns taps on them into actions. Each of the two
 * containers receives its layout value and passes it to the parts below it, which set labels,
 * bars, prices and visibility. Taps go the other way: the opt-in button calls the bank container
 * above it, while the break button goes up to the popup and down to the offer container, which
 * buys through the process delegate and reports only a successful purchase. The registration at
 * the end ties the type names used by templates to the code that adds and configures the
 * components.
 */
#include "liveops/creatives/piggy_bank_components.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/runtime/game_object.h"
#include "engine/runtime/object_ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"
#include "liveops/creatives/live_ops_popup_component.h"

namespace Calmorren::LiveOps {
namespace {

// The smallest positive single-precision value, which the amounts'
// comparisons and percentages are offset by.
constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();

void SetText(engine::GameObject& object, std::uint32_t amount) {
  EnsureComponent<engine::TextLabel>(object).set_text(std::to_string(amount));
}

// A missing key, a value that is no array or an array of another length gives the fallback. The
// elements themselves are not checked: a string inside a two-element array makes get<float> throw.
engine::Vector2 PairOf(const nlohmann::json& record, const char* key, engine::Vector2 fallback) {
  const auto found = record.find(key);
  if (found == record.end() || !found->is_array() || found->size() != 2) return fallback;
  return {(*found)[0].get<float>(), (*found)[1].get<float>()};
}

// Runs `action` on the object's first T when its button is tapped.
template <class Find>
void OnClick(engine::GameObject& object, Find find) {
  engine::Button* button = object.GetComponent<engine::Button>();
  if (!button) button = &object.AddComponent<engine::Button>();
  // The listener keeps an ObjectRef rather than a pointer, so a tap that arrives after the object
  // is gone does nothing. `find` looks up its target at tap time, so the parents need not be in
  // place when the button is registered.
  button->onClick().Listen([target = engine::ObjectRef<engine::GameObject>(&object), find] {
    if (engine::GameObject* alive = target.get()) find(*alive);
  });
}

}  // namespace

void PiggyBankContainerComponent::PopulateInternal(OptInPiggyBankContainerLayoutValue& value, const PopupServices&) {
  for (auto* part : gameObject().GetComponentsInChildren<BasePiggyBankContainerComponent>(true)) part->Populate(value);
}

void PiggyOfferContainerComponent::PopulateInternal(PiggyOfferContainerLayoutValue& value,
                                                    const PopupServices& services) {
  liveOpsProcessDelegate_ = services.processDelegate;
  // The base class has stored elementLayout_ and checked its kind before this call, so the cast
  // succeeds. The shared pointer is kept because the purchase needs the value later, when the
  // reference passed in may no longer be valid.
  piggyOfferContainerLayoutValue_ = LayoutAs<PiggyOfferContainerLayoutValue>(elementLayout_.get())->ValuePointer();
  // The parts take both services by reference, so without either one they are left unfilled. The
  // members are set before this check, so a missing logger factory alone does not stop a purchase.
  if (!liveOpsProcessDelegate_ || !services.loggerFactory) return;
  for (auto* part : gameObject().GetComponentsInChildren<BasePiggyOfferContainerComponent>(true))
    part->Populate(value, *liveOpsProcessDelegate_, *services.loggerFactory);
}

void PiggyOfferContainerComponent::OnBuyOfferUI() { BuyAsync().Forget(); }

engine::Task<> PiggyOfferContainerComponent::BuyAsync() {
  if (!piggyOfferContainerLayoutValue_ || !liveOpsProcessDelegate_) co_return;
  // The component may be destroyed while the purchase runs. The weak reference and the local copy
  // of the delegate are therefore taken before the wait, and after it members are touched only if
  // self still resolves.
  const engine::ObjectRef<PiggyOfferContainerComponent> self(this);
  const auto processDelegate = liveOpsProcessDelegate_;
  // The cast selects the serialisation of the ShopOffer part, so the host receives a plain shop
  // offer rather than the whole container value.
  const bool bought = co_await processDelegate->MakePurchase(
      Serialization::ToJson(static_cast<const ShopOffer&>(*piggyOfferContainerLayoutValue_)));
  if (bought && self.get()) self->Interact();
}

void AccumulatedAmountPiggyComponent::Populate(const OptInPiggyBankContainerLayoutValue& value) {
  SetText(gameObject(), value.Amounts.AccumulatedAmount);
}
void MaxAmountPiggyComponent::Populate(const OptInPiggyBankContainerLayoutValue& value) {
  SetText(gameObject(), value.Amounts.MaxAmount);
}
void MinBreakAmountPiggyComponent::Populate(const OptInPiggyBankContainerLayoutValue& value) {
  SetText(gameObject(), value.Amounts.MinAmount);
}

// ButtonPiggyBankComponent tests the same flag the other way round, so the opt-in and break
// buttons take turns.
void OptInButtonPiggyComponent::Populate(const OptInPiggyBankContainerLayoutValue& value) {
  gameObject().SetActive(value.OptInPending());
}

// Reaching the minimum exactly is enough: with a minimum of 500, 499 gives false and 500 gives
// true. The offset is far too small to change a minimum of 1 or more.
bool ButtonPiggyBankComponent::CanBreak(const PiggyBankContainerLayoutValue& amounts) {
  return static_cast<float>(amounts.MinAmount) - kEpsilon <= static_cast<float>(amounts.AccumulatedAmount);
}

void ButtonPiggyBankComponent::Populate(const OptInPiggyBankContainerLayoutValue& value) {
  gameObject().SetActive(!value.OptInPending());
  // While hidden, the button keeps its old interactable state; the fill that shows it again sets a
  // new one.
  if (value.OptInPending()) return;
  const bool canBreak = CanBreak(value.Amounts);
  EnsureComponent<engine::Button>(gameObject()).set_interactable(canBreak);
}

float BaseProgressPiggyComponent::Fill(const PiggyBankContainerLayoutValue& amounts) {
  // Handled apart because the division below needs a maximum above 0. Otherwise 150 of 200 gives
  // 0.75, and 250 of 200 is capped at 1.
  if (amounts.MaxAmount == 0) return amounts.AccumulatedAmount > 0 ? 1.0f : 0.0f;
  return std::min(static_cast<float>(amounts.AccumulatedAmount) / static_cast<float>(amounts.MaxAmount), 1.0f);
}

void BaseProgressPiggyComponent::Populate(const OptInPiggyBankContainerLayoutValue& value) {
  // With a fill of 0.75, an interpolation of {0.1, 0.9} gives 0.1 + 0.8 * 0.75 = 0.7. An x above y
  // makes the bar run backwards: {1, 0} gives 0.25.
  progressValue_ = interpolation_.x + (interpolation_.y - interpolation_.x) * Fill(value.Amounts);
  ShowProgress(progressValue_);
}

void ImageProgressPiggyComponent::ShowProgress(float progressValue) {
  auto& image = EnsureComponent<engine::Image>(gameObject());
  // The image may be new or come from a template with other settings, so type and direction are
  // set on every fill.
  image.set_type(engine::Image::Type::Filled);
  image.set_fillMethod(engine::Image::FillMethod::Horizontal);
  image.set_fillAmount(progressValue);
}

void SliderProgressPiggyComponent::ShowProgress(float progressValue) {
  // Unlike the image, a missing slider is not added; the part then shows nothing.
  if (auto* slider = gameObject().GetComponent<engine::Slider>()) slider->set_value(progressValue);
}

std::int64_t ProgressionPiggyComponent::Percent(const PiggyBankContainerLayoutValue& amounts) {
  if (amounts.MaxAmount == 0) return amounts.AccumulatedAmount > 0 ? 100 : 0;
  const float ratio = static_cast<float>(amounts.AccumulatedAmount) / static_cast<float>(amounts.MaxAmount);
  // Rounds down and, unlike Fill, has no cap: 199 of 200 gives 99, and 250 of 200 gives 125.
  return static_cast<std::int64_t>(std::floor((ratio + kEpsilon) * 100.0f));
}

// Halves go to the even neighbour (the default rounding mode).
std::int32_t ProgressionPiggyComponent::FromPercent() const {
  // A bound of 12.5 becomes 12, and 13.5 becomes 14.
  return static_cast<std::int32_t>(std::lrint(percentRange_.x));
}
std::int32_t ProgressionPiggyComponent::ToPercent() const {
  return static_cast<std::int32_t>(std::lrint(percentRange_.y));
}

bool ProgressionPiggyComponent::Shows(std::int64_t percent) const {
  // The upper bound is exclusive so that neighbouring stages do not overlap: at 50 percent, {50,
  // 100} shows and {0, 50} does not. A range of {100, 0} shows from 100 up.
  return percent >= FromPercent() && (FromPercent() >= ToPercent() || percent < ToPercent());
}

void ProgressionPiggyComponent::Populate(const OptInPiggyBankContainerLayoutValue& value) {
  gameObject().SetActive(Shows(Percent(value.Amounts)));
}

void PricePiggyComponent::Populate(const PiggyOfferContainerLayoutValue& offer,
                                   ILiveOpsProcessDelegate& processDelegate, Logging::ILoggerFactory& loggerFactory) {
  PopulatePriceLabel(gameObject(), offer.price, processDelegate, loggerFactory);
}

void RewardOffersPiggyComponent::Populate(const PiggyOfferContainerLayoutValue& offer,
                                          ILiveOpsProcessDelegate& processDelegate,
                                          Logging::ILoggerFactory& loggerFactory) {
  // The container fills BasePiggyOfferContainerComponent parts; this walk hands the same offer to
  // the BaseOfferContainerComponent parts.
  for (auto* part : gameObject().GetComponentsInChildren<BaseOfferContainerComponent>(true))
    part->PopulateInternal(offer, processDelegate, loggerFactory);
}

void RegisterPiggyBankComponentTypes(const RegisterComponentType& registerType) {
  // The tag carries the component type into the generic lambda. The registered lambda uses only
  // that type and captures nothing, so it can outlive this function.
  const auto element = [&](const std::string& name, auto tag) {
    using Element = typename decltype(tag)::type;
    registerType(name, [](engine::GameObject& object, const nlohmann::json& record) {
      auto& added = object.AddComponent<Element>();
      // A record without the key gets an empty name, while a value that is not a string throws.
      added.set_InternalName(record.value("internalName", std::string()));
      added.set_Description(record.value("description", std::string()));
    });
  };
  element("PiggyBankContainerComponent", std::type_identity<PiggyBankContainerComponent>{});
  element("PiggyOfferContainerComponent", std::type_identity<PiggyOfferContainerComponent>{});
  const auto part = [&](const std::string& name, auto tag) {
    using Part = typename decltype(tag)::type;
    registerType(name, [](engine::GameObject& object, const nlohmann::json&) { object.AddComponent<Part>(); });
  };
  part("AccumulatedAmountPiggyComponent", std::type_identity<AccumulatedAmountPiggyComponent>{});
  part("MaxAmountPiggyComponent", std::type_identity<MaxAmountPiggyComponent>{});
  part("MinBreakAmountPiggyComponent", std::type_identity<MinBreakAmountPiggyComponent>{});
  part("PricePiggyComponent", std::type_identity<PricePiggyComponent>{});
  part("RewardOffersPiggyComponent", std::type_identity<RewardOffersPiggyComponent>{});
  part("CurrentRewardPiggyComponent", std::type_identity<CurrentRewardPiggyComponent>{});
  part("SliderProgressPiggyComponent", std::type_identity<SliderProgressPiggyComponent>{});
  // "color" "#RRGGBB[AA]": a plain bar of that colour (a painted shape would
  // be squeezed by the fill).
  registerType("ImageProgressPiggyComponent", [](engine::GameObject& object, const nlohmann::json& record) {
    // Without a colour no image is added here; ShowProgress adds one if needed and leaves the
    // colour alone.
    if (const auto color = record.value("color", std::string()); !color.empty())
      EnsureComponent<engine::Image>(object).set_color(engine::Color::FromHex(color.c_str()));
    object.AddComponent<ImageProgressPiggyComponent>().set_Interpolation(PairOf(record, "interpolation", {0, 1}));
  });
  registerType("ProgressionPiggyComponent", [](engine::GameObject& object, const nlohmann::json& record) {
    // The fallback {0, 0} has From not below To, so a part without a range shows at every
    // percentage.
    object.AddComponent<ProgressionPiggyComponent>().set_PercentRange(PairOf(record, "percent_range", {0, 0}));
  });
  registerType("OptInButtonPiggyComponent", [](engine::GameObject& object, const nlohmann::json&) {
    object.AddComponent<OptInButtonPiggyComponent>();
    OnClick(object, [](engine::GameObject& tapped) {
      if (auto* container = tapped.GetComponentInParent<PiggyBankContainerComponent>()) container->OnOptInPiggyBankUI();
    });
  });
  // The break button buys the popup's piggy offer.
  registerType("ButtonPiggyBankComponent", [](engine::GameObject& object, const nlohmann::json&) {
    object.AddComponent<ButtonPiggyBankComponent>();
    OnClick(object, [](engine::GameObject& tapped) {
      auto* popup = tapped.GetComponentInParent<LiveOpsPopupComponent>();
      if (!popup) return;
      // The offer container need not be above the button, hence the search through the whole
      // popup. With several offers the first one found is bought; with none the tap does nothing.
      const auto offers = popup->gameObject().GetComponentsInChildren<PiggyOfferContainerComponent>();
      if (!offers.empty()) offers.front()->OnBuyOfferUI();
    });
  });
}

}  // namespace Calmorren::LiveOps
