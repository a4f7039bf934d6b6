#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/assets/object_template.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/text_label.h"
#include "liveops/creatives/popup_element_component.h"

namespace Calmorren::LiveOps {

// A part of an offer container (buy button, badge, prices, rewards),
// filled with the container's offer.
class BaseOfferContainerComponent : public engine::Component {
 public:
  virtual void PopulateInternal(const OfferContainerLayoutValue& offer, ILiveOpsProcessDelegate& processDelegate,
                                Logging::ILoggerFactory& loggerFactory) = 0;
  void Show() { gameObject().SetActive(true); }
  void Hide() { gameObject().SetActive(false); }
};

// Sells one catalogue offer: its parts below it show the offer, and a buy
// that the host completes is reported as an offer action.
class LiveOpsOfferContainerPopupComponent final
    : public engine::ComponentBase<LiveOpsOfferContainerPopupComponent,
                                   BaseLiveOpsPopupElementComponent<OfferContainerLayoutValue>> {
 public:
  [[nodiscard]] ElementTypeManifest ElementType() const override { return ElementTypeManifest::OfferContainer; }
  // Starts the purchase and returns at once.
  void OnBuyOfferUI();

 protected:
  void PopulateInternal(OfferContainerLayoutValue& value, const PopupServices& services) override;

 private:
  engine::Task<> BuyAsync();

  std::shared_ptr<OfferContainerLayoutValue> offer_;
  std::shared_ptr<ILiveOpsProcessDelegate> processDelegate_;
};

// "50%" for a more-value sale of 150 percent; hidden without one.
class BadgeOfferContainerComponent final
    : public engine::ComponentBase<BadgeOfferContainerComponent, BaseOfferContainerComponent> {
 public:
  void PopulateInternal(const OfferContainerLayoutValue& offer, ILiveOpsProcessDelegate& processDelegate,
                        Logging::ILoggerFactory& loggerFactory) override;
};

// An offer priced in rewarded videos can be bought only while one is ready.
class ButtonOfferContainerComponent final
    : public engine::ComponentBase<ButtonOfferContainerComponent, BaseOfferContainerComponent> {
 public:
  void PopulateInternal(const OfferContainerLayoutValue& offer, ILiveOpsProcessDelegate& processDelegate,
                        Logging::ILoggerFactory& loggerFactory) override;
  void Update() override;

 private:
  bool ads_ = false;
  ILiveOpsProcessDelegate* processDelegate_ = nullptr;
};

// The store's price text of a product; when the label's font lacks one of
// its characters, "<ISO code> <amount>" instead (logged).
class BasePriceOfferContainerComponent : public BaseOfferContainerComponent {
 protected:
  void PopulatePrice(const std::optional<ShopItemPrice>& price, ILiveOpsProcessDelegate& processDelegate,
                     Logging::ILoggerFactory& loggerFactory);
};

// The price paid now (a price cut's when there is one); store-priced offers
// only.
class PriceOfferContainerComponent final
    : public engine::ComponentBase<PriceOfferContainerComponent, BasePriceOfferContainerComponent> {
 public:
  void PopulateInternal(const OfferContainerLayoutValue& offer, ILiveOpsProcessDelegate& processDelegate,
                        Logging::ILoggerFactory& loggerFactory) override;
};

// The undiscounted price, while a price cut runs.
class PreviousPriceOfferContainerComponent final
    : public engine::ComponentBase<PreviousPriceOfferContainerComponent, BasePriceOfferContainerComponent> {
 public:
  void PopulateInternal(const OfferContainerLayoutValue& offer, ILiveOpsProcessDelegate& processDelegate,
                        Logging::ILoggerFactory& loggerFactory) override;
};

// One reward quantity, with group separators ("1,500").
class RewardsItemComponent final : public engine::ComponentBase<RewardsItemComponent> {
 public:
  void Populate(std::int64_t reward);
};

// Fills the reward items below it, in order, with the offer's content
// quantities; surplus items keep their template text.
class BaseRewardOfferContainerComponent : public BaseOfferContainerComponent {
 public:
  void PopulateInternal(const OfferContainerLayoutValue& offer, ILiveOpsProcessDelegate& processDelegate,
                        Logging::ILoggerFactory& loggerFactory) override;
  [[nodiscard]] virtual std::int64_t HandleRewardQuantity(std::int64_t quantity,
                                                          const OfferContainerLayoutValue& offer) const = 0;
};

// The quantities the player gets: raised by a more-value sale's percents,
// rounded half to even (5 at 150 % is 8, 3 at 150 % is 4).
class RewardOfferContainerComponent final
    : public engine::ComponentBase<RewardOfferContainerComponent, BaseRewardOfferContainerComponent> {
 public:
  [[nodiscard]] std::int64_t HandleRewardQuantity(std::int64_t quantity,
                                                  const OfferContainerLayoutValue& offer) const override;
};

// The quantities before a more-value sale; hidden without one.
class PreviousRewardOfferContainerComponent final
    : public engine::ComponentBase<PreviousRewardOfferContainerComponent, BaseRewardOfferContainerComponent> {
 public:
  void PopulateInternal(const OfferContainerLayoutValue& offer, ILiveOpsProcessDelegate& processDelegate,
                        Logging::ILoggerFactory& loggerFactory) override;
  [[nodiscard]] std::int64_t HandleRewardQuantity(std::int64_t quantity,
                                                  const OfferContainerLayoutValue&) const override {
    return quantity;
  }
};

// A part of a piggy offer container, filled with the container's offer.
class BasePiggyOfferContainerComponent : public engine::Component {
 public:
  virtual void Populate(const PiggyOfferContainerLayoutValue& offer, ILiveOpsProcessDelegate& processDelegate,
                        Logging::ILoggerFactory& loggerFactory) = 0;
};

// A piggy offer's current reward: its price value plus an extra-amount
// sale's amount, with two decimals ("4.75").
class CurrentRewardPiggyComponent final
    : public engine::ComponentBase<CurrentRewardPiggyComponent, BasePiggyOfferContainerComponent> {
 public:
  void Populate(const PiggyOfferContainerLayoutValue& offer, ILiveOpsProcessDelegate& processDelegate,
                Logging::ILoggerFactory& loggerFactory) override;
  [[nodiscard]] static std::string CurrentReward(const ShopOffer& offer);
};

// The store's price text of `price` on the object's label (see above);
// without the store's metadata the label keeps its text.
void PopulatePriceLabel(engine::GameObject& object, const std::optional<ShopItemPrice>& price,
                        ILiveOpsProcessDelegate& processDelegate, Logging::ILoggerFactory& loggerFactory);

// The text a price part shows: the store's text, or the ISO code and
// amount when `missing` (the label's font has no glyph for some of its
// characters) is not empty.
[[nodiscard]] std::string PriceText(const LiveOpsStoreProductMetadata& metadata, const std::u32string& missing);

using RegisterComponentType =
    std::function<void(const std::string& name, const engine::ComponentTypes::Factory& factory)>;
void RegisterOfferContainerComponentTypes(const RegisterComponentType& registerType);

}  // namespace Calmorren::LiveOps
