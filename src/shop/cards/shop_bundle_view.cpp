/*
 * Fills a bundle card and its power-up lines from an offer's content and dresses both in one of
 * three themes. PopulateName chooses the theme from the offer and PopulateContent only reads it,
 * so the name has to be filled first. Coins go to the big amount; other entries, ad removal apart,
 * take lines from a pool that is kept between fills. Both classes can be cloned, and their
 * RemapReferences methods point the copy's members at the copy's own objects.
 */
#include "shop/cards/shop_bundle_view.h"

namespace Calmorren::Game {

void ShopBundleItemView::Populate(const LiveOps::ItemContent& content, const ShopBundleItemTheme& theme) {
  using Icon = ShopBundleLine::Icon;
  // A kept line may have shown another item type in the last fill, so all icons and the border go
  // off before the matching ones are shown.
  for (engine::GameObject* icon : {_currencyIcon, _extraFlaskIcon, _undoIcon, _shuffleIcon, _noAdsIcon})
    if (icon != nullptr) icon->SetActive(false);
  if (_borderImage != nullptr) _borderImage->gameObject().SetActive(false);
  if (_quantityLabel != nullptr) _quantityLabel->set_color(theme.powerUpLabelColor);
  const ShopBundleLine line = BundleLineOf(content);
  const auto show = [](engine::GameObject* icon) {
    if (icon != nullptr) icon->SetActive(true);
  };
  // Currency, ad-removal and unknown lines don't call this, so their border stays hidden.
  const auto border = [this](const std::shared_ptr<engine::Sprite>& sprite) {
    if (_borderImage == nullptr) return;
    _borderImage->set_sprite(sprite);
    _borderImage->gameObject().SetActive(true);
  };
  switch (line.icon) {
    case Icon::Currency: show(_currencyIcon); break;
    case Icon::ExtraFlask:
      border(theme.powerUpExtraFlaskBorder);
      show(_extraFlaskIcon);
      break;
    case Icon::Undo:
      border(theme.powerUpUndoBorder);
      show(_undoIcon);
      break;
    case Icon::Shuffle:
      border(theme.powerUpShuffleBorder);
      show(_shuffleIcon);
      break;
    case Icon::NoAds: show(_noAdsIcon); break;
    case Icon::None: break;
  }
  // An unknown type has an empty text, which clears the amount of the previous fill.
  if (_quantityLabel != nullptr) _quantityLabel->set_text(line.quantityText);
}

void ShopBundleItemView::RemapReferences(const engine::CloneMap& map) {
  // The loop takes the members' addresses, so each member itself is overwritten and not a copy of
  // its pointer.
  for (engine::GameObject** icon : {&_currencyIcon, &_extraFlaskIcon, &_undoIcon, &_shuffleIcon, &_noAdsIcon})
    *icon = map(*icon);
  _borderImage = map(_borderImage);
  _quantityLabel = map(_quantityLabel);
}

void ShopBundleView::RemapReferences(const engine::CloneMap& map) {
  // bundleLines_ is not remapped here: Fresh gives a clone an empty pool, so it cannot fill or
  // hide the lines of the card it was copied from.
  ShopItemView::RemapReferences(map);
  _bodyImage = map(_bodyImage);
  _bodyTailImage = map(_bodyTailImage);
  _coinsQuantityView = map(_coinsQuantityView);
  _coinsLabel = map(_coinsLabel);
  _leftContentContainer = map(_leftContentContainer);
  _rightContentContainer = map(_rightContentContainer);
  _boostersContentContainer = map(_boostersContentContainer);
}

const ShopBundleItemTheme& ShopBundleView::ThemeValue() const {
  switch (theme_) {
    case ShopBundleTheme::NoAds: return _noAdsTheme;
    case ShopBundleTheme::Starter: return _sstarterTheme;
    case ShopBundleTheme::Default: break;
  }
  return _defaultTheme;
}

void ShopBundleView::PopulateName(const std::string& displayNameKey) {
  // Set outside the label check, because PopulateContent needs the theme even on a card without a
  // name label.
  theme_ = _data.Item.shopOffer ? ThemeOf(*_data.Item.shopOffer) : ShopBundleTheme::Default;
  if (_nameLabel != nullptr) {
    _nameLabel->set_text(BundleName(translate(displayNameKey), displayNameKey));
    _nameLabel->set_color(ThemeValue().nameLabelColor);
  }
}

void ShopBundleView::PopulateContent(const LiveOps::ShopOffer& offer) {
  const ShopBundleItemTheme& theme = ThemeValue();
  ::Game::Shop::KeptViews<ShopBundleItemView>& lines = bundleLines_.value;
  // Begin and End must enclose the fill. When a card that had three lines now needs one, Next
  // hands back the first and End hides the other two.
  lines.Begin();
  if (offer.itemProduct && offer.itemProduct->itemContent) {
    for (const auto& entry : *offer.itemProduct->itemContent) {
      if (entry.itemType == "coins") {
        if (_coinsQuantityView != nullptr) _coinsQuantityView->Populate(entry.quantity);
        if (_coinsLabel != nullptr) _coinsLabel->set_color(theme.powerUpLabelColor);
      } else if (entry.itemType != AdsRemovalItemType && _boostersContentContainer != nullptr) {
        // Next gives null when the template is unset or makes nothing; that entry is then skipped.
        if (ShopBundleItemView* line = lines.Next(bundleLineTemplate, *_boostersContentContainer))
          line->Populate(entry, theme);
      }
    }
  }
  lines.End();
  if (_leftContentContainer != nullptr) _leftContentContainer->SetActive(true);
  if (_rightContentContainer != nullptr) _rightContentContainer->SetActive(false);
  // Shown counts the lines of this fill only: coins plus "remove_ads" take none, so the container
  // is hidden.
  if (_boostersContentContainer != nullptr) _boostersContentContainer->gameObject().SetActive(lines.Shown() > 0);
  if (_bodyImage != nullptr) _bodyImage->set_sprite(theme.body);
  if (_bodyTailImage != nullptr) _bodyTailImage->set_sprite(theme.bodyTail);
}

void ShopBundleView::PopulateImage(const std::shared_ptr<engine::Texture2D>& image) {
  if (image) ShopItemView::PopulateImage(image);
}

}  // namespace Calmorren::Game
