#pragma once

#include <cstdint>
#include <memory>

#include "engine/async/task.h"
#include "engine/runtime/component.h"
#include "liveops/creatives/offer_container_components.h"
#include "liveops/creatives/popup_element_component.h"

namespace Calmorren::LiveOps {

// A part of a piggy-bank container, filled with the bank's amounts and
// opt-in.
class BasePiggyBankContainerComponent : public engine::Component {
 public:
  virtual void Populate(const OptInPiggyBankContainerLayoutValue& value) = 0;
};

// A piggy bank's amounts: its parts below it show them; the opt-in button
// reports the opt-in as the element's action.
class PiggyBankContainerComponent final
    : public engine::ComponentBase<PiggyBankContainerComponent,
                                   BaseLiveOpsPopupElementComponent<OptInPiggyBankContainerLayoutValue>> {
 public:
  [[nodiscard]] ElementTypeManifest ElementType() const override { return ElementTypeManifest::PiggyBankContainer; }
  void OnOptInPiggyBankUI() { Interact(); }

 protected:
  void PopulateInternal(OptInPiggyBankContainerLayoutValue& value, const PopupServices& services) override;
};

// The piggy bank's offer: a successful break purchase is reported as the
// element's action; a failed one does nothing.
class PiggyOfferContainerComponent final
    : public engine::ComponentBase<PiggyOfferContainerComponent,
                                   BaseLiveOpsPopupElementComponent<PiggyOfferContainerLayoutValue>> {
 public:
  [[nodiscard]] ElementTypeManifest ElementType() const override { return ElementTypeManifest::PiggyOfferContainer; }
  // Starts the purchase through the host and returns at once.
  void OnBuyOfferUI();

 protected:
  void PopulateInternal(PiggyOfferContainerLayoutValue& value, const PopupServices& services) override;

 private:
  engine::Task<> BuyAsync();

  std::shared_ptr<ILiveOpsProcessDelegate> liveOpsProcessDelegate_;
  std::shared_ptr<PiggyOfferContainerLayoutValue> piggyOfferContainerLayoutValue_;
};

// The amounts as decimal text.
class AccumulatedAmountPiggyComponent final
    : public engine::ComponentBase<AccumulatedAmountPiggyComponent, BasePiggyBankContainerComponent> {
 public:
  void Populate(const OptInPiggyBankContainerLayoutValue& value) override;
};
class MaxAmountPiggyComponent final
    : public engine::ComponentBase<MaxAmountPiggyComponent, BasePiggyBankContainerComponent> {
 public:
  void Populate(const OptInPiggyBankContainerLayoutValue& value) override;
};
class MinBreakAmountPiggyComponent final
    : public engine::ComponentBase<MinBreakAmountPiggyComponent, BasePiggyBankContainerComponent> {
 public:
  void Populate(const OptInPiggyBankContainerLayoutValue& value) override;
};

// Shown only while the player still has to opt in.
class OptInButtonPiggyComponent final
    : public engine::ComponentBase<OptInButtonPiggyComponent, BasePiggyBankContainerComponent> {
 public:
  void Populate(const OptInPiggyBankContainerLayoutValue& value) override;
};

// The break button: hidden while opt-in is pending, otherwise shown and
// usable once the bank holds at least its minimum break amount.
class ButtonPiggyBankComponent final
    : public engine::ComponentBase<ButtonPiggyBankComponent, BasePiggyBankContainerComponent> {
 public:
  void Populate(const OptInPiggyBankContainerLayoutValue& value) override;
  [[nodiscard]] static bool CanBreak(const PiggyBankContainerLayoutValue& amounts);
};

// How full the bank is, mapped from [0, 1] onto [Interpolation.x,
// Interpolation.y]. A bank with a maximum of 0 counts as full once it
// holds anything, and empty otherwise.
class BaseProgressPiggyComponent : public BasePiggyBankContainerComponent {
 public:
  void Populate(const OptInPiggyBankContainerLayoutValue& value) final;
  [[nodiscard]] float ProgressValue() const { return progressValue_; }
  void set_Interpolation(engine::Vector2 interpolation) { interpolation_ = interpolation; }
  // Accumulated over maximum, at most 1.
  [[nodiscard]] static float Fill(const PiggyBankContainerLayoutValue& amounts);

 protected:
  virtual void ShowProgress(float progressValue) = 0;

 private:
  engine::Vector2 interpolation_{0, 1};
  float progressValue_ = 0;
};

// Fills the object's image (a horizontal fill from the left).
class ImageProgressPiggyComponent final
    : public engine::ComponentBase<ImageProgressPiggyComponent, BaseProgressPiggyComponent> {
 protected:
  void ShowProgress(float progressValue) override;
};

// Moves the object's slider.
class SliderProgressPiggyComponent final
    : public engine::ComponentBase<SliderProgressPiggyComponent, BaseProgressPiggyComponent> {
 protected:
  void ShowProgress(float progressValue) override;
};

// Shown while the bank's percentage is in [From, To); with From not below
// To, for every percentage from From up.
class ProgressionPiggyComponent final
    : public engine::ComponentBase<ProgressionPiggyComponent, BasePiggyBankContainerComponent> {
 public:
  void Populate(const OptInPiggyBankContainerLayoutValue& value) override;
  void set_PercentRange(engine::Vector2 percentRange) { percentRange_ = percentRange; }
  [[nodiscard]] std::int32_t FromPercent() const;
  [[nodiscard]] std::int32_t ToPercent() const;
  // The whole percentage the bank is filled to (above 100 when over its
  // maximum; with a maximum of 0, 100 once it holds anything).
  [[nodiscard]] static std::int64_t Percent(const PiggyBankContainerLayoutValue& amounts);
  [[nodiscard]] bool Shows(std::int64_t percent) const;

 private:
  engine::Vector2 percentRange_{0, 0};
};

// The store price of the piggy offer's own product; its visibility stays.
class PricePiggyComponent final : public engine::ComponentBase<PricePiggyComponent, BasePiggyOfferContainerComponent> {
 public:
  void Populate(const PiggyOfferContainerLayoutValue& offer, ILiveOpsProcessDelegate& processDelegate,
                Logging::ILoggerFactory& loggerFactory) override;
};

// Lets the offer-container parts below it (badge, price, rewards) show the
// piggy offer.
class RewardOffersPiggyComponent final
    : public engine::ComponentBase<RewardOffersPiggyComponent, BasePiggyOfferContainerComponent> {
 public:
  void Populate(const PiggyOfferContainerLayoutValue& offer, ILiveOpsProcessDelegate& processDelegate,
                Logging::ILoggerFactory& loggerFactory) override;
};

void RegisterPiggyBankComponentTypes(const RegisterComponentType& registerType);

}  // namespace Calmorren::LiveOps
