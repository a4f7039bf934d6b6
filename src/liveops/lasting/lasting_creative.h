#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/event.h"
#include "foundation/date_time.h"
#include "liveops/creatives/creative.h"

namespace Calmorren::LiveOps {

enum class LobbyPosition : std::int32_t { None = 0, Right = 1, Left = 2 };

// A campaign item on offer until "valid_to": a lobby icon, the popup it
// opens and maybe a shop creative, sharing one identity.
struct LastingCreativeModel {
  std::uint32_t Id = 0;
  std::string InstanceId;
  std::uint32_t VariantId = 0;
  std::string ConfigRef;
  ::Calmorren::LiveOps::LobbyPosition LobbyPosition = LobbyPosition::None;
  std::shared_ptr<CreativeModel> CreativeModel;
  std::shared_ptr<::Calmorren::LiveOps::CreativeModel> IconCreativeModel;
  std::shared_ptr<::Calmorren::LiveOps::CreativeModel> ShopCreativeModel;  // may be null
  std::optional<std::uint32_t> ValidTo;  // seconds since 1970 UTC

  // Throws std::exception when a member has the wrong kind or the creative
  // or the icon is missing.
  static std::shared_ptr<LastingCreativeModel> Read(const Serialization::Json& json);
};

// What a watch can expire: its end (the zero date-time for none) and the
// closing of any of its creatives.
class IExpirable {
 public:
  virtual ~IExpirable() = default;
  [[nodiscard]] virtual DateTime ValidTo() const = 0;
  // Runs `onClosed` when one of its creatives closes, while the handle lives.
  [[nodiscard]] virtual std::vector<engine::Subscription> SubscribeClosed(std::function<void()> onClosed) = 0;
  virtual void SetExpired() = 0;
  [[nodiscard]] virtual std::string Text() const = 0;
};

class LastingCreative final : public IExpirable {
 public:
  explicit LastingCreative(std::shared_ptr<LastingCreativeModel> model) : model_(std::move(model)) {}

  [[nodiscard]] const LastingCreativeModel& Model() const { return *model_; }
  [[nodiscard]] std::uint32_t Id() const { return model_->Id; }
  [[nodiscard]] const std::shared_ptr<::Calmorren::LiveOps::Creative>& Creative() const { return creative_; }
  [[nodiscard]] const std::shared_ptr<::Calmorren::LiveOps::Creative>& Icon() const { return icon_; }
  [[nodiscard]] const std::shared_ptr<::Calmorren::LiveOps::Creative>& ShopCreative() const { return shopCreative_; }
  [[nodiscard]] bool IsExpired() const { return isExpired_; }

  void SetCreative(std::shared_ptr<::Calmorren::LiveOps::Creative> creative) { creative_ = std::move(creative); }
  void SetIcon(std::shared_ptr<::Calmorren::LiveOps::Creative> icon) { icon_ = std::move(icon); }
  void SetShopCreative(std::shared_ptr<::Calmorren::LiveOps::Creative> shop) { shopCreative_ = std::move(shop); }
  // The creative and the icon are here, and the shop creative when it has
  // one.
  [[nodiscard]] bool IsLoaded() const {
    return creative_ && icon_ && (!model_->ShopCreativeModel || shopCreative_);
  }
  void TriggerIconClick() { CreativeDisplayRequested.Raise(*this); }

  [[nodiscard]] DateTime ValidTo() const override;
  [[nodiscard]] std::vector<engine::Subscription> SubscribeClosed(std::function<void()> onClosed) override;
  void SetExpired() override;
  [[nodiscard]] std::string Text() const override;

  engine::Event<LastingCreative&> CreativeDisplayRequested;
  engine::Event<LastingCreative&> Expired;

 private:
  std::shared_ptr<LastingCreativeModel> model_;
  std::shared_ptr<::Calmorren::LiveOps::Creative> creative_;
  std::shared_ptr<::Calmorren::LiveOps::Creative> icon_;
  std::shared_ptr<::Calmorren::LiveOps::Creative> shopCreative_;
  bool isExpired_ = false;
};

}  // namespace Calmorren::LiveOps
