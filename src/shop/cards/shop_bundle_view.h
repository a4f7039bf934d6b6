#pragma once

#include <functional>
#include <memory>

#include "engine/render/sprite.h"
#include "shop/cards/shop_card_kinds.h"
#include "shop/cards/shop_item_view.h"

namespace Calmorren::Game {

// How a bundle card is dressed.
struct ShopBundleItemTheme {
  std::shared_ptr<engine::Sprite> body, bodyTail;
  engine::Color nameLabelColor = engine::Color::White();
  std::shared_ptr<engine::Sprite> powerUpExtraFlaskBorder, powerUpShuffleBorder, powerUpUndoBorder;
  engine::Color powerUpLabelColor = engine::Color::White();
};

// One power-up of a bundle: its icon, border and amount.
class ShopBundleItemView final : public engine::ComponentBase<ShopBundleItemView> {
 public:
  engine::GameObject *_currencyIcon = nullptr, *_extraFlaskIcon = nullptr, *_undoIcon = nullptr,
                     *_shuffleIcon = nullptr, *_noAdsIcon = nullptr;
  engine::Image* _borderImage = nullptr;
  engine::TextLabel* _quantityLabel = nullptr;

  void Populate(const LiveOps::ItemContent& content, const ShopBundleItemTheme& theme);
  void RemapReferences(const engine::CloneMap& map) override;
};

// A bundle of several items: the coins in a big amount, each power-up as a
// line, the body in the theme of the bundle. Its price, limits, label and
// cooldown are the generic card's.
class ShopBundleView final : public engine::ComponentBase<ShopBundleView, ::Game::Shop::ShopItemView> {
 public:
  using LineBuilder = std::function<ShopBundleItemView*(engine::Transform& parent)>;

  LineBuilder bundleLineTemplate;
  engine::Image* _bodyImage = nullptr;
  engine::Image* _bodyTailImage = nullptr;
  ::Game::Shop::ShopItemQuantityView* _coinsQuantityView = nullptr;
  engine::TextLabel* _coinsLabel = nullptr;
  ShopBundleItemTheme _defaultTheme, _sstarterTheme, _noAdsTheme;
  engine::GameObject* _leftContentContainer = nullptr;
  engine::GameObject* _rightContentContainer = nullptr;
  engine::Transform* _boostersContentContainer = nullptr;

  [[nodiscard]] ShopBundleTheme Theme() const { return theme_; }
  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void PopulateName(const std::string& displayNameKey) override;
  void PopulateContent(const LiveOps::ShopOffer& offer) override;
  // The template's picture stays when the data has none.
  void PopulateImage(const std::shared_ptr<engine::Texture2D>& image) override;

 private:
  [[nodiscard]] const ShopBundleItemTheme& ThemeValue() const;
  ShopBundleTheme theme_ = ShopBundleTheme::Default;
  ::Game::Shop::Fresh<::Game::Shop::KeptViews<ShopBundleItemView>> bundleLines_;
};

}  // namespace Calmorren::Game
