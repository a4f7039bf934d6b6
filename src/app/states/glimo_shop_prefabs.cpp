/*
 * Builds the shop's screens, popups and cards in code and registers the builders under prefab
 * keys. A builder loads the looks, makes a tree of objects, adds the view component and points the
 * view's fields into that tree. The shop screen gets its sections through a source that names the
 * section prefab, and a section gets its cards through one that names the facade prefab, which
 * copies one of three card templates. RegisterGlimoShopPrefabs has to run before these keys are
 * used, and it also stores the needs that the translator and the status view read.
 */
#include "app/states/glimo_shop_prefabs.h"

#include <array>
#include <optional>

#include "app/states/shop_generic_prefabs.h"
#include "app/states/shop_prefab_parts.h"
#include "engine/assets/prefab.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/object_ref.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text_label.h"
#include "meta/widgets/coins_widget.h"
#include "meta/widgets/lives_widget.h"
#include "meta/widgets/lobby_parts.h"
#include "meta/widgets/lobby_style.h"
#include "meta/widgets/widget_prefabs.h"
#include "shop/api/shop_result.h"
#include "shop/cards/shop_bundle_view.h"
#include "shop/cards/shop_facade_item_view.h"
#include "shop/flow/asset_view_source.h"
#include "shop/loseoffer/glimo_shop_lose_offer.h"
#include "shop/views/glimo_shop_views.h"

namespace app {
namespace {

namespace parts = meta::widgets::parts;
using CalMorren::Sembrolith::UI::Components::Button;
using engine::Color;
using meta::widgets::LobbyStyle;
namespace ShopApi = Calmorren::Shop;

// One record shared by the whole shop, empty until RegisterGlimoShopPrefabs assigns it. It is made
// on first use, so there is no start-up order to respect.
GlimoShopPrefabNeeds& Needs() {
  static GlimoShopPrefabNeeds needs;
  return needs;
}

::Game::Shop::Translate Translator() {
  // The function is looked up at every call and not captured, so a card built earlier, or copied
  // from a template, follows a later registration. While none is set, a term comes out as an empty
  // string.
  return [](const std::string& term) { return Needs().translate ? Needs().translate(term) : std::string(); };
}

// With the minimum equal to the preferred height, a layout group that controls child heights has
// no room to squeeze the object when space is short.
engine::LayoutElement& Height(engine::GameObject& object, float height) {
  auto& element = object.AddComponent<engine::LayoutElement>();
  element.set_minHeight(height);
  element.set_preferredHeight(height);
  return element;
}

// The column stretches its children to its own width but leaves their height to them, since it
// controls height without forcing it to expand. A plain row therefore needs a height of its own,
// which is what Height is for; a nested column gets one from its children.
engine::VerticalLayoutGroup& Column(engine::GameObject& object, float spacing, engine::RectOffset padding = {}) {
  auto& column = object.AddComponent<engine::VerticalLayoutGroup>();
  column.set_spacing(spacing);
  column.set_padding(padding);
  column.set_childControlWidth(true);
  column.set_childControlHeight(true);
  column.set_childForceExpandWidth(true);
  column.set_childForceExpandHeight(false);
  return column;
}

// A rounded surface that fills its parent.
engine::RectTransform& Surface(const std::string& name, engine::Transform& parent, const ShopLooks& l, Color fill) {
  // The shape is drawn in white and coloured by the tint, so the same shape serves for any fill.
  engine::RectTransform& rect = parts::Stretched(name, parent);
  parts::Paint(rect, parts::Rounded({240, 240}, l.shop.cardRadius, Color::White()), fill);
  return rect;
}

// Where the card templates wait: a hidden object that outlives the scenes
// (made again in a new world).
engine::Transform& TemplateHolder() {
  // A reference that can tell when its object has been destroyed, and not a raw pointer, which
  // would still look valid after the world it belonged to is gone.
  static engine::ObjectRef<engine::GameObject> holder;
  if (!holder) {
    holder = engine::GameObject::Create("ShopCardTemplates");
    holder->AddComponent<engine::RectTransform>();
    // Only the holder is switched off. The templates keep their own active flag, so a copy placed
    // under an active parent shows without having to be switched on.
    holder->SetActive(false);
    engine::GameObject::DontDestroyOnLoad(holder.get());
  }
  return holder->transform();
}

// Makes `View`s by copying one built once by `build` into the template
// holder: a copy costs a fraction of building one. Copies of the builder
// share the template.
template <class View>
std::function<View*(engine::Transform&)> Copies(std::function<engine::GameObject*(engine::Transform&)> build) {
  // The reference to the original sits behind a shared pointer because std::function copies its
  // captures. Held by value, it would be filled separately in each copy of the returned function,
  // and each would build a template of its own.
  auto original = std::make_shared<engine::ObjectRef<engine::GameObject>>();
  return [original, build = std::move(build)](engine::Transform& at) -> View* {
    // Built on the first request, and again if the original has been destroyed since. If the build
    // gives null, nothing is kept: this request answers null and the next one tries again.
    if (!*original) *original = build(TemplateHolder());
    engine::GameObject* made = *original ? engine::GameObject::Instantiate(**original, &at) : nullptr;
    // A copy without a `View` component gives null as well, so the result has to be checked before
    // use.
    return made != nullptr ? made->GetComponent<View>() : nullptr;
  };
}

// The price button: the price, the reduced price over it in a price-cut,
// and the cooldown or sold-out states in its place.
::Game::Shop::ShopItemPriceView& PriceButton(::Game::Shop::ShopItemView& card, engine::RectTransform& body,
                                             const ShopLooks& l) {
  // Works for coin, ad-removal and bundle cards alike, as it fills only fields of ShopItemView.
  // The card component must already be on its object when this is called.
  const LobbyStyle& s = l.lobby;
  // The slot hangs on the body's right edge, with a gap left free on the right, above and below.
  // With a button width of 240 and a gap of 16 it runs from -256 to -16, which is exactly the 240
  // the button needs.
  engine::RectTransform& slot = parts::Stretched("PriceSlot", body, {1, 0}, {1, 1},
                                                 {-(l.shop.priceButtonWidth + s.gap), s.gap}, {-s.gap, -s.gap});
  auto& button =
      parts::MakeButton("BuyButton", slot, {{l.shop.priceButtonWidth, 96}, s.primary, s.primaryEdge, {}, 0}, s);
  static_cast<engine::RectTransform&>(button.gameObject().transform()).set_anchoredPosition({0, 0});
  engine::RectTransform& face = parts::FaceOf(button);
  auto& price = face.gameObject().AddComponent<::Game::Shop::ShopItemPriceView>();
  // An empty object that only marks the state. The price label is its sibling and not its child,
  // so switching this object off leaves the regular price where it is.
  engine::RectTransform& defaultState = parts::Stretched("Default", face);
  price._priceLabel = &parts::Text(parts::Stretched("Price", face), "", s.buttonTextSize, s.onDarkText);
  // In a price-cut the reduced price covers the regular one on the button.
  engine::RectTransform& cutState = parts::Stretched("PriceCut", face);
  parts::Paint(cutState, parts::Rounded({l.shop.priceButtonWidth, 90}, s.cornerRadius, Color::White()), s.primary);
  price._salePriceLabel = &parts::Text(parts::Stretched("Sale", cutState), "", s.buttonTextSize, s.onDarkText);
  price._default = &defaultState.gameObject();
  price._priceCut = Hidden(cutState);
  price.terms = {"Free", "Watch"};
  card._priceView = &price;
  card._buyButton = &button;
  card.AddChild(button, false);

  // Availability states laid over the button.
  card._defaultState = &parts::Stretched("Available", slot).gameObject();
  // Later siblings draw over earlier ones, so the cooldown and sold-out panels must be made after
  // the button whose slot they share. Made before it, they would lie underneath and the button
  // would still show.
  engine::RectTransform& cooldown = parts::Stretched("Cooldown", slot);
  parts::Paint(cooldown, parts::Rounded({l.shop.priceButtonWidth, 96}, s.cornerRadius, Color::White()), s.disabled);
  card._cooldownLabel = &parts::Text(cooldown, "", s.bodySize, s.onDarkText);
  card._cooldownState = Hidden(cooldown);
  engine::RectTransform& expired = parts::Stretched("SoldOut", slot);
  parts::Paint(expired, parts::Rounded({l.shop.priceButtonWidth, 96}, s.cornerRadius, Color::White()), s.disabled);
  parts::Text(expired, "Sold out", s.bodySize, s.onDarkText);
  card._expiredState = Hidden(expired);
  return price;
}

// The corner label of an offer.
engine::TextLabel* CornerLabel(engine::Transform& parent, const ShopLooks& l) {
  // The position is that of the label's centre, measured from the card's top left corner. With a
  // size of 200 by 44, a centre at 108 puts the left edge 8 inside the card, and a centre 6 below
  // the top lets the label stick out 16 above it. The radius of 22 is half the height, which makes
  // the ends fully round.
  engine::RectTransform& pill = parts::Placed("CornerLabel", parent, {0, 1}, {200, 44}, {108, -6});
  parts::Paint(pill, parts::Rounded({200, 44}, 22, Color::White()), l.shop.label);
  return &parts::Text(parts::Stretched("Text", pill), "", l.lobby.smallSize, l.lobby.onDarkText);
}

// A content line's share for its amount: five digits fit, and the item
// type follows close after (a layout measuring the amount would cost a
// fifth more on every shop build).
constexpr float kAmountShare = 0.4f;

// The coin pack and ad-removal cards: an icon, the name (over the content
// line of a coin pack), the price button, and the purchases left.
engine::GameObject* BuildItemCard(engine::Transform& parent, const ShopLooks& l, bool noAds) {
  // The looks must live as long as any card made here, because the line and label templates below
  // hold references into them. BuildFacadeCard and BuildGlimoShopLoseOfferView therefore pass
  // looks kept in a static; a local object would leave those references dangling once the caller
  // returned.
  const LobbyStyle& s = l.lobby;
  engine::RectTransform& root = parts::Stretched(noAds ? "NoAdsCard" : "CoinsCard", parent);
  auto& card = root.gameObject().AddComponent<::Game::Shop::ShopItemView>();
  card.translate = Translator();
  engine::RectTransform& body = Surface("Body", root, l, s.surface);
  // The centre lies 48 past the margin, half the icon's width of 96, so the icon's left edge falls
  // on the margin.
  engine::RectTransform& icon = parts::Placed("Icon", body, {0, 0.5f}, {96, 96}, {s.margin + 48, 0});
  if (noAds) {
    parts::Paint(icon, parts::Disc(96, Color::FromHex("#EF4444"), 6, Color::FromHex("#B91C1C")));
    parts::Text(parts::Stretched("Ad", icon), "AD", s.bodySize, s.onDarkText);
    // Made after the letters so that it crosses over them. At 104 long on a disc of 96, it reaches
    // 4 past the rim at both ends.
    parts::Paint(parts::Placed("Slash", icon, {0.5f, 0.5f}, {104, 10}), parts::Rounded({104, 10}, 5, Color::White()))
        .gameObject()
        .transform()
        .set_localEulerAngles({0, 0, 45});
  } else {
    parts::Paint(icon, parts::Disc(96, s.coin, 8, s.coinRim));
  }
  // The ad-removal card keeps its own icon: a catalogue picture would cover
  // the crossed-out "AD" with whatever the server sends for every pack.
  if (!noAds) card._image = &parts::Paint(parts::Stretched("Picture", icon), nullptr, Color::White());
  // The icon ends at margin + 96, so the text starts 24 to its right. On the other side the price
  // slot begins at priceButtonWidth + gap from the edge, and the second gap keeps the text off it.
  const float textLeft = s.margin + 120;
  const float textRight = -(l.shop.priceButtonWidth + 2 * s.gap);
  // The ad-removal card has no content line ("1 no ads" would tell
  // nothing): its name has the card's height.
  const float nameBottom = noAds ? 0 : 0.5f;
  // On a coin pack the name takes the upper half of the body. On the ad-removal card it takes the
  // full height, and the bottom inset of 8 matches the one at the top, so the text stays centred.
  card._nameLabel = &parts::Text(
      parts::Stretched("Name", body, {0, nameBottom}, {1, 1}, {textLeft, noAds ? 8.0f : 0.0f}, {textRight, -8}), "",
      s.bodySize, s.surfaceText);
  card._nameLabel->set_alignment(engine::TextAnchor::MiddleLeft);
  if (!noAds)
    card._contentContainer = &parts::Stretched("Content", body, {0, 0}, {1, 0.5f}, {textLeft, 8}, {textRight, 0});
  // One template for the lines of every card, the lose offer's among them
  // (the looks outlive it).
  static const ::Game::Shop::ShopItemView::ContentLineBuilder contentLine =
      Copies<::Game::Shop::ShopItemContentView>([&s](engine::Transform& line) {
        // The static is set up once, so `s` is the style of whichever item card was built first.
        // Later calls reuse this template and their own looks play no part in the lines.
        engine::RectTransform& rect = parts::Stretched("Line", line);
        auto& view = rect.gameObject().AddComponent<::Game::Shop::ShopItemContentView>();
        auto& quantity = rect.gameObject().AddComponent<::Game::Shop::ShopItemQuantityView>();
        // Plain and Extra take the same left 40 percent of the line, so the amount is readable
        // only while one of them is shown. The item type has the remaining 60 percent.
        engine::RectTransform& plain = parts::Stretched("Plain", rect, {0, 0}, {kAmountShare, 1});
        quantity._quantityLabel = &parts::Text(plain, "", s.headingSize, s.coinRim);
        quantity._quantityLabel->set_alignment(engine::TextAnchor::MiddleLeft);
        engine::RectTransform& extra = parts::Stretched("Extra", rect, {0, 0}, {kAmountShare, 1});
        quantity._extraAmountQuantityLabel = &parts::Text(extra, "", s.headingSize, s.primaryEdge);
        quantity._extraAmountQuantityLabel->set_alignment(engine::TextAnchor::MiddleLeft);
        // The more-value state borrows the label here and the object below from the extra-amount
        // state, so the two look alike. Switching one off switches off the other too, as they are
        // the same object.
        quantity._moreValueQuantityLabel = quantity._extraAmountQuantityLabel;
        quantity._default = &plain.gameObject();
        quantity._extraAmount = Hidden(extra);
        quantity._moreValue = quantity._extraAmount;
        view._quantityView = &quantity;
        view._itemTypeLabel = &parts::Text(parts::Stretched("Type", rect, {kAmountShare, 0}, {1, 1}), "", s.smallSize,
                                           Faded(s.surfaceText, 0.7f), false);
        view._itemTypeLabel->set_alignment(engine::TextAnchor::MiddleLeft);
        return &rect.gameObject();
      });
  card.contentLineTemplate = contentLine;
  PriceButton(card, body, l);
  // Labels go under the root and not the body. Being added later, they come after the body in
  // sibling order and draw over its edge.
  card._labelContainer = &root;
  // Unlike a content line, a corner label is built anew at each call and not copied from a
  // template.
  card.labelTemplate = [&l](engine::Transform& at) { return CornerLabel(at, l); };
  // A strip 24 high along the body's bottom edge, with the same left and right bounds as the price
  // slot, so the purchases left are written under the button.
  engine::RectTransform& limit =
      parts::Stretched("Limit", body, {1, 0}, {1, 0}, {-(l.shop.priceButtonWidth + s.gap), 0}, {-s.gap, 24});
  card._purchaseLimitLabel = &parts::Text(limit, "", s.smallSize, Faded(s.surfaceText, 0.7f), false);
  card.purchaseLimitFormat = "{VALUE} left";
  card._purchaseLimitState = &limit.gameObject();
  card._noPurchaseLimitState = nullptr;
  return &root.gameObject();
}

// A bundle card's power-up row and the discs of its icons.
constexpr float kPowerUpRow = 64;
// Centred in a border of 64, a disc of 48 leaves a ring 8 wide around it.
constexpr float kPowerUpIcon = 48;

::Calmorren::Game::ShopBundleItemTheme Theme(Color body, Color text) {
  ::Calmorren::Game::ShopBundleItemTheme theme;
  // The colour is drawn into the shape here, while Surface tints a white one. A theme carries no
  // separate body tint, so the shape itself has to bring the colour.
  theme.body = parts::Rounded({240, 240}, 28, body);
  theme.nameLabelColor = text;
  theme.powerUpLabelColor = text;
  // The three borders share one translucent white disc, which lets the body colour show through
  // whichever theme is in use.
  theme.powerUpExtraFlaskBorder = theme.powerUpShuffleBorder = theme.powerUpUndoBorder =
      parts::Disc(kPowerUpRow, Faded(Color::White(), 0.25f));
  return theme;
}

// A bundle: a coloured body, the coins in big, the power-ups in a row.
engine::GameObject* BuildBundleCard(engine::Transform& parent, const ShopLooks& l) {
  // As with the item card, the looks must outlive the card and its copies: the power-up and label
  // templates below keep references to them.
  const LobbyStyle& s = l.lobby;
  engine::RectTransform& root = parts::Stretched("BundleCard", parent);
  // ShopBundleView is also a ShopItemView, which is what lets PriceButton fill its price, button
  // and availability fields.
  auto& card = root.gameObject().AddComponent<::Calmorren::Game::ShopBundleView>();
  card.translate = Translator();
  engine::RectTransform& body = parts::Stretched("Body", root);
  card._bodyImage = &parts::Paint(body, parts::Rounded({240, 240}, l.shop.cardRadius, Color::White()));
  card._bodyTailImage = nullptr;
  // The three themes use the same text colour and differ only in the body's.
  card._defaultTheme = Theme(l.shop.bundleDefault, s.onDarkText);
  card._sstarterTheme = Theme(l.shop.bundleStarter, s.onDarkText);
  card._noAdsTheme = Theme(l.shop.bundleNoAds, s.onDarkText);
  card._nameLabel = &parts::Text(parts::Stretched("Name", body, {0, 1}, {1, 1}, {s.margin, -80}, {-s.margin, -16}), "",
                                 s.headingSize, s.onDarkText);
  engine::RectTransform& left = parts::Stretched("Left", body, {0, 0}, {1, 1}, {s.margin, s.gap}, {0, -88});
  card._leftContentContainer = &left.gameObject();
  // Nothing is placed in the right container: the coins and the power-ups both go into the left
  // one.
  card._rightContentContainer = Hidden(parts::Stretched("Right", body));
  // The coins take the top of the column and the power-ups its bottom, each
  // kPowerUpRow high, so the two rows never overlap on the card's height.
  engine::RectTransform& coinIcon = parts::Placed("Coin", left, {0, 1}, {kPowerUpRow, kPowerUpRow}, {32, -36});
  parts::Paint(coinIcon, parts::Disc(kPowerUpRow, s.coin, 6, s.coinRim));
  // The band reaches from the top to 72 below it, so its middle is at 36, level with the centre of
  // the coin. It starts at 80, which is 16 past the coin's right edge at 64.
  engine::RectTransform& coins = parts::Stretched("Coins", left, {0, 1}, {0.6f, 1}, {80, -72}, {0, 0});
  auto& quantity = coins.gameObject().AddComponent<::Game::Shop::ShopItemQuantityView>();
  quantity._quantityLabel = &parts::Text(coins, "", s.titleSize * 0.8f, s.onDarkText);
  quantity._quantityLabel->set_alignment(engine::TextAnchor::MiddleLeft);
  card._coinsQuantityView = &quantity;
  // This is the same label the quantity view holds, so text or colour set through either field
  // lands in one place.
  card._coinsLabel = quantity._quantityLabel;
  // The left container reaches to the body's right edge, so the row has to stop priceButtonWidth +
  // gap short of it. That is where the price slot begins, and a longer row would run under the
  // button.
  engine::RectTransform& boosters =
      parts::Stretched("Boosters", left, {0, 0}, {1, 0}, {0, 0}, {-(l.shop.priceButtonWidth + s.gap), kPowerUpRow});
  auto& row = boosters.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  row.set_spacing(s.inner);
  // The group only positions its children and does not size them, so a power-up keeps the 136 by
  // 64 it is made with below.
  row.set_childControlWidth(false);
  row.set_childControlHeight(false);
  // Side by side from the left, not spread over the row.
  row.set_childForceExpandWidth(false);
  card._boostersContentContainer = &boosters;
  card.bundleLineTemplate = Copies<::Calmorren::Game::ShopBundleItemView>([&s](engine::Transform& at) {
    engine::RectTransform& rect = parts::Placed("PowerUp", at, {0, 0.5f}, {136, kPowerUpRow});
    auto& line = rect.gameObject().AddComponent<::Calmorren::Game::ShopBundleItemView>();
    engine::RectTransform& iconSlot =
        parts::Placed("Icon", rect, {0, 0.5f}, {kPowerUpRow, kPowerUpRow}, {kPowerUpRow / 2, 0});
    line._borderImage = &parts::Paint(parts::Stretched("Border", iconSlot), nullptr);
    // Makes one disc with its glyph. The five discs below are stacked at the centre of the same
    // slot, one for each kind of content, so a line reads properly only when a single one is left
    // on.
    const auto icon = [&iconSlot, &s](const char* name, const char* glyph, Color color) {
      engine::RectTransform& disc = parts::Placed(name, iconSlot, {0.5f, 0.5f}, {kPowerUpIcon, kPowerUpIcon});
      parts::Paint(disc, parts::Disc(kPowerUpIcon, color));
      parts::Text(parts::Stretched("Glyph", disc), glyph, s.bodySize, s.onDarkText);
      return &disc.gameObject();
    };
    line._currencyIcon = icon("CoinIcon", "", s.coin);
    line._extraFlaskIcon = icon("FlaskIcon", "+", Color::FromHex("#00ACC1"));
    line._undoIcon = icon("UndoIcon", "\xE2\x86\xB6", Color::FromHex("#FB8C00"));
    line._shuffleIcon = icon("ShuffleIcon", "\xE2\x87\x84", Color::FromHex("#8E24AA"));
    line._noAdsIcon = icon("NoAdsIcon", "AD", Color::FromHex("#EF4444"));
    // The amount starts 8 past the icon slot, at 72, which leaves 64 of the line's 136 for the
    // text.
    line._quantityLabel = &parts::Text(parts::Stretched("Amount", rect, {0, 0}, {1, 1}, {kPowerUpRow + 8, 0}), "",
                                       s.bodySize, s.onDarkText);
    line._quantityLabel->set_alignment(engine::TextAnchor::MiddleLeft);
    return &rect.gameObject();
  });
  PriceButton(card, body, l);
  card._labelContainer = &root;
  card.labelTemplate = [&l](engine::Transform& at) { return CornerLabel(at, l); };
  card._purchaseLimitState = nullptr;
  card._noPurchaseLimitState = nullptr;
  return &root.gameObject();
}

// Builds the shell that stands for any card in a section. It holds no card yet, only an empty
// container, the three card builders and the height that goes with each.
engine::GameObject* BuildFacadeCard(engine::Transform* parent) {
  // Loaded on the first call and kept, because the card templates refer into it for the rest of
  // the run. An empty result is kept as well, so the style asset must be loadable by the time the
  // first card is requested.
  static const std::optional<ShopLooks> looks = ShopLooks::Load();
  if (!looks) return nullptr;
  engine::GameObject* root = engine::GameObject::Create("ShopFacadeItemView", parent);
  root->AddComponent<engine::RectTransform>();
  auto& facade = root->AddComponent<::Calmorren::Game::ShopFacadeItemView>();
  facade._layoutElement = &Height(*root, looks->shop.coinsCardHeight);
  // The order is coins, ad removal, bundle, the same as in the array of card builders below. Both
  // must change together.
  facade.heights = {looks->shop.coinsCardHeight, looks->shop.noAdsCardHeight, looks->shop.bundleCardHeight};
  facade._contentContainer = &parts::Stretched("Content", root->transform());
  // Every facade copies the same three cards.
  static const std::array<::Calmorren::Game::ShopFacadeItemView::CardBuilder, 3> cards{
      Copies<::Game::Shop::ShopItemView>([](engine::Transform& at) { return BuildItemCard(at, *looks, false); }),
      Copies<::Game::Shop::ShopItemView>([](engine::Transform& at) { return BuildItemCard(at, *looks, true); }),
      Copies<::Game::Shop::ShopItemView>([](engine::Transform& at) { return BuildBundleCard(at, *looks); })};
  // All three builders are typed by ShopItemView. On a bundle card the component lookup finds the
  // ShopBundleView through that base class.
  facade._coinsItemViewSource = cards[0];
  facade._noAdsItemViewSource = cards[1];
  facade._bundleItemViewSource = cards[2];
  return root;
}

// The inner source creates a facade from its prefab key and the pool wraps it. Going by key and
// not calling BuildFacadeCard means the prefab must be registered before a card is requested. A
// new source is made at each call, so two sections built here do not share one.
std::shared_ptr<::Game::Shop::PooledViewSource<ShopApi::IShopItemView>> CardSource() {
  return std::make_shared<::Game::Shop::PooledViewSource<ShopApi::IShopItemView>>(
      std::make_shared<ShopApi::AssetViewSource<ShopApi::IShopItemView, ::Calmorren::Game::ShopFacadeItemView>>(
          flow::AssetSource<::Calmorren::Game::ShopFacadeItemView>::FromKey(std::string(kShopFacadeItemViewPrefab))));
}

engine::GameObject* BuildSection(engine::Transform* parent) {
  static const std::optional<ShopLooks> looks = ShopLooks::Load();
  if (!looks) return nullptr;
  const LobbyStyle& s = looks->lobby;
  engine::GameObject* root = engine::GameObject::Create("ShopSectionView", parent);
  root->AddComponent<engine::RectTransform>();
  Column(*root, s.inner);
  auto& section = root->AddComponent<::Game::Shop::ShopSectionView>();
  section.translate = Translator();
  engine::RectTransform& title = parts::Stretched("Title", root->transform());
  Height(title.gameObject(), looks->shop.sectionTitleHeight);
  section._nameLabel = &parts::Text(title, "", s.headingSize, s.onDarkText);
  section._nameLabel->set_alignment(engine::TextAnchor::MiddleLeft);
  // The root is both the column and the item container, so cards added later become siblings of
  // the title and line up below it. This works because the title is made first; a title added
  // after the cards would end up at the bottom.
  section._itemContainer = &root->transform();
  section._itemViewSource = CardSource();
  return root;
}

// The same arrangement as CardSource, one level up: sections come from their own prefab key
// through a pool, and each brings its own card source with it.
std::shared_ptr<::Game::Shop::PooledViewSource<ShopApi::IShopSectionView>> SectionSource() {
  return std::make_shared<::Game::Shop::PooledViewSource<ShopApi::IShopSectionView>>(
      std::make_shared<ShopApi::AssetViewSource<ShopApi::IShopSectionView, ::Game::Shop::ShopSectionView>>(
          flow::AssetSource<::Game::Shop::ShopSectionView>::FromKey(std::string(kShopSectionViewPrefab))));
}

// Siblings draw in the order they are made, so the background comes first and what must lie over
// it follows. Without the looks there is no screen at all, which the caller sees as null.
engine::GameObject* BuildShopView(engine::Transform* parent) {
  const auto looks = ShopLooks::Load();
  if (!looks) return nullptr;
  const LobbyStyle& s = looks->lobby;
  const ShopStyle& shop = looks->shop;
  engine::GameObject* root = parts::ScreenRoot("GlimoShopView", parent);
  root->GetComponent<engine::Canvas>()->set_sortingOrder(5);
  parts::Paint(parts::Stretched("Background", root->transform()), parts::Gradient(s.lobbyBottom, s.lobbyTop));
  engine::RectTransform& flyLayer = parts::Stretched("FlyLayer", root->transform());

  engine::RectTransform& topper =
      parts::Stretched("Topper", root->transform(), {0, 1}, {1, 1}, {0, -shop.topperBaseHeight}, {0, 0});
  // With the pivot on the top edge, a change in the bar's height moves only its lower edge. The
  // pills, the close button and the sections are anchored to that edge and follow it.
  topper.set_pivot({0.5f, 1});
  engine::RectTransform& spacer = parts::Stretched("SafeAreaSpacer", topper, {0, 1}, {1, 1});
  auto& spacerElement = spacer.gameObject().AddComponent<engine::LayoutElement>();
  // Centres the two pills as a pair. With a pill width of 300 and a gap of 20 the pair is 620
  // wide, so the centres lie (620 - 300) / 2 = 160 to either side of the middle and the 20 stays
  // free between them.
  const float pillsWidth = 2 * meta::widgets::kWidgetPill.x + s.gap;
  engine::RectTransform& coinsSlot = parts::Placed("CoinsSlot", topper, {0.5f, 0}, meta::widgets::kWidgetPill,
                                                   {-(pillsWidth - meta::widgets::kWidgetPill.x) / 2, 72});
  engine::RectTransform& livesSlot = parts::Placed("LivesSlot", topper, {0.5f, 0}, meta::widgets::kWidgetPill,
                                                   {(pillsWidth - meta::widgets::kWidgetPill.x) / 2, 72});
  auto& coins = meta::widgets::BuildCoinsWidget(coinsSlot, flyLayer, s);
  auto& lives = meta::widgets::BuildLivesWidget(livesSlot, flyLayer, s);
  auto& close =
      parts::MakeButton("Close", topper, {{96, 96}, s.secondary, s.secondaryEdge, "\xC3\x97", s.headingSize}, s);
  auto& closeRect = static_cast<engine::RectTransform&>(close.gameObject().transform());
  // Moves the button to the bar's bottom right corner. Its centre lies margin + 48 from the edge,
  // which leaves the margin free beside a button 96 wide, and 72 up, level with the pills.
  closeRect.set_anchorMin({1, 0});
  closeRect.set_anchorMax({1, 0});
  closeRect.set_anchoredPosition({-(s.margin + 48), 72});

  // The sections hang below the top bar, so they move down with it.
  const float listHeight = 1920 - shop.topperBaseHeight;
  // Anchored to the bar's lower edge and reaching listHeight below it. With a bar of 200 the list
  // is 1720 high, and the two together fill 1920.
  engine::RectTransform& list = parts::Stretched("Sections", topper, {0, 0}, {1, 0}, {0, -listHeight}, {0, 0});
  Column(list.gameObject(), s.gap, engine::RectOffset{s.margin, s.margin, 0, 0});
  engine::RectTransform& loading = parts::Stretched("Loading", root->transform());
  parts::Text(loading, "Loading\xE2\x80\xA6", s.headingSize, s.onDarkText);
  engine::RectTransform& padding =
      parts::Stretched("BottomBarPadding", root->transform(), {0, 0}, {1, 0}, {0, 0}, {0, s.bottomBarHeight});
  parts::Paint(padding, parts::Gradient(Faded(s.lobbyTop, 0.9f), Faded(s.lobbyTop, 0)));

  // The widgets take this layer when they are built, so it had to be made early. Moved to the end
  // here, it draws over the bar, the sections and the loading text.
  flyLayer.SetAsLastSibling();
  auto& screen = root->AddComponent<::Calmorren::Game::GlimoShopView>();
  screen._canvas = root->GetComponent<engine::Canvas>();
  screen._sectionContainer = &list;
  screen._closeButton = &close;
  screen._loading = &loading.gameObject();
  // The list is the section container and the loaded state at once, so switching that state off
  // takes the sections with it. The loading text hangs on the root and is not affected.
  screen._loaded = &list.gameObject();
  screen._sectionViewSource = SectionSource();
  screen.closeButton = &close.gameObject();
  screen.safeAreaLayoutElement = &spacerElement;
  screen.topperRectTransform = &topper;
  screen.topperBaseHeight = shop.topperBaseHeight;
  screen.coinsWidget = &coins;
  screen.livesWidget = &lives;
  screen.bottomBarPadding = &padding.gameObject();
  // The purchase and refill buttons belong to the widgets, yet the screen adopts them along with
  // its own close button. A widget button that is null is skipped.
  for (Button* control : {&close, coins.purchaseCoinsButton, lives.refillButton})
    if (control != nullptr) parts::Adopt(screen, *control);
  parts::FadingScreen(*root, screen, s);
  return root;
}

engine::GameObject* BuildOverlay(engine::Transform* parent) {
  const auto looks = ShopLooks::Load();
  if (!looks) return nullptr;
  engine::GameObject* root = parts::ScreenRoot("GlimoShopOverlayView", parent);
  // All but clear: it takes the taps without dimming what it is behind.
  DressOverlay(root->AddComponent<::Calmorren::Game::GlimoShopOverlayView>(), *looks, Faded(looks->shop.dim, 0.01f));
  return root;
}

// Holds the two stages of a purchase as siblings under one modal root: a notice without a button
// while it runs, and a popup once it has succeeded.
engine::GameObject* BuildPurchaseView(engine::Transform* parent) {
  const auto looks = ShopLooks::Load();
  if (!looks) return nullptr;
  const LobbyStyle& s = looks->lobby;
  engine::GameObject* root = ModalRoot("GlimoShopPurchaseView", parent, *looks, kPurchaseViewOrder);
  auto& screen = root->AddComponent<::Calmorren::Game::GlimoShopPurchaseView>();
  engine::RectTransform& progress = NoticePanel("InProgress", root->transform(), *looks,
                                                parts::Disc(96, s.coin, 8, s.coinRim), "Purchasing\xE2\x80\xA6");
  PopupParts success = Popup("Success", root->transform(), *looks, "Thank you!",
                             "Your purchase is complete. Enjoy your coins!", "Collect");
  // The button is a child of the success panel, so it appears and disappears with it and there is
  // nothing to close the view with during the purchase.
  auto& close =
      parts::MakeButton("Close", success.panel, {{96, 96}, s.secondary, s.secondaryEdge, "\xC3\x97", s.headingSize}, s);
  auto& closeRect = static_cast<engine::RectTransform&>(close.gameObject().transform());
  closeRect.set_anchorMin({1, 1});
  closeRect.set_anchorMax({1, 1});
  // The button's centre is gap + 48 in from both edges, half its size of 96 more than the gap, so
  // the gap stays free around the corner.
  closeRect.set_anchoredPosition({-(s.gap + 48), -(s.gap + 48)});
  screen.canvas = root->GetComponent<engine::Canvas>();
  screen.inProgressState = Hidden(progress);
  screen.successState = Hidden(success.panel);
  screen.purchaseSuccessButton = &success.button;
  screen.closeButton = &close;
  parts::Adopt(screen, success.button);
  parts::Adopt(screen, close);
  parts::FadingScreen(*root, screen, s);
  return root;
}

// Builds a popup for every message up front, under one modal root, so the view only has to pick
// the panel that belongs to an error code.
engine::GameObject* BuildStatusView(engine::Transform* parent) {
  const auto looks = ShopLooks::Load();
  if (!looks) return nullptr;
  engine::GameObject* root = ModalRoot("GlimoShopStatusView", parent, *looks, kStatusViewOrder);
  auto& screen = root->AddComponent<::Calmorren::Game::GlimoShopStatusView>();
  // Makes one popup, has the screen adopt its OK button, and returns the entry for the view. An
  // error code without an entry below has no panel to show.
  const auto panel = [&](const std::string& name, const std::string& title, const std::string& message) {
    PopupParts made = Popup(name, root->transform(), *looks, title, message, "OK");
    parts::Adopt(screen, made.button);
    return ::Calmorren::Game::GlimoShopStatusView::Panel{Hidden(made.panel), &made.button, nullptr};
  };
  using Code = ShopApi::ErrorCode;
  screen.panels[Code::FailedToOpenShop] =
      panel("FailedToOpenShop", "Shop closed", "The shop could not open. Try again later.");
  screen.panels[Code::PurchasingUnavailable] =
      panel("PurchasingUnavailable", "Purchases unavailable", "Purchases are turned off on this device.");
  screen.panels[Code::AppNotKnown] = panel("AppNotKnown", "Store unavailable", "The store does not know this app yet.");
  screen.panels[Code::FailedToFetchCatalog] =
      panel("FailedToFetchCatalog", "Shop unavailable", "The shop could not load. Try again later.");
  screen.panels[Code::NoProductsAvailable] =
      panel("NoProductsAvailable", "Nothing for sale", "There is nothing in the shop right now.");
  screen.panels[Code::FailedToPurchaseItem] =
      panel("FailedToPurchaseItem", "Purchase failed", "The purchase did not go through. You were not charged.");
  // The lost connection has a field of its own and is not filed under an error code, so a lookup
  // in the map does not find it.
  screen.noInternetConnection =
      panel("NoInternetConnection", "No connection", "The shop needs the internet. Check your connection.");
  screen.canvas = root->GetComponent<engine::Canvas>();
  // Taken once, when the view is built. Unlike the translator, which looks at the needs at every
  // call, an existing view does not notice a later registration.
  screen.networkStateProvider = Needs().networkStateProvider;
  parts::FadingScreen(*root, screen, looks->lobby);
  return root;
}

// Builds with the looks loaded; nothing when they cannot be.
engine::Prefab::Builder WithLooks(std::function<engine::GameObject*(engine::Transform*, const ShopLooks&)> build) {
  // Adapts a builder that wants the looks to the one-argument form the registry takes. The looks
  // are loaded anew for each build and are gone when it returns, so a builder wrapped this way
  // must not keep references to them.
  return [build = std::move(build)](engine::Transform* parent) -> engine::GameObject* {
    const auto looks = ShopLooks::Load();
    return looks ? build(parent, *looks) : nullptr;
  };
}

}  // namespace

void RegisterGlimoShopPrefabs(GlimoShopPrefabNeeds needs) {
  // Stored before the first registration, so a builder finds the needs in place however soon it is
  // run.
  Needs() = std::move(needs);
  const std::vector<std::string> labels{"Shop"};
  engine::PrefabRegistry::Register(std::string(kGlimoShopViewPrefab), BuildShopView, labels);
  engine::PrefabRegistry::Register(std::string(kGlimoShopOverlayViewPrefab), BuildOverlay, labels);
  engine::PrefabRegistry::Register(std::string(kGlimoShopPurchaseViewPrefab), BuildPurchaseView, labels);
  engine::PrefabRegistry::Register(std::string(kGlimoShopStatusViewPrefab), BuildStatusView, labels);
  engine::PrefabRegistry::Register(std::string(kShopSectionViewPrefab), BuildSection, labels);
  engine::PrefabRegistry::Register(std::string(kShopFacadeItemViewPrefab), BuildFacadeCard, labels);
  // The generic views: the game's view sources name its own, but any source may name these.
  engine::PrefabRegistry::Register(std::string(kShopOverlayViewPrefab), WithLooks(BuildShopOverlayView), labels);
  engine::PrefabRegistry::Register(std::string(kShopPurchaseViewPrefab), WithLooks(BuildShopPurchaseView), labels);
  // BuildShopStatusView takes a translator as its third argument, while WithLooks passes only two,
  // so the lambda adds it.
  engine::PrefabRegistry::Register(std::string(kShopStatusViewPrefab),
                                   WithLooks([](engine::Transform* parent, const ShopLooks& looks) {
                                     return BuildShopStatusView(parent, looks, Translator());
                                   }),
                                   labels);
}

// Dresses an existing object and not a prefab: the view goes on the parent itself and a coin pack
// card is built directly below it, without a facade, a pool or a copied card.
Calmorren::Game::GlimoShopLoseOfferView& BuildGlimoShopLoseOfferView(engine::Transform& parent) {
  // Kept: the card's templates build its content lines from them later.
  static const std::optional<ShopLooks> looks = ShopLooks::Load();
  auto& view = parent.gameObject().AddComponent<Calmorren::Game::GlimoShopLoseOfferView>();
  // Throws when the style asset is missing: there is no card to build.
  engine::GameObject* card = BuildItemCard(parent, looks.value(), false);
  view.shopItemView = card->GetComponent<::Game::Shop::ShopItemView>();
  // The offer has no button of its own and uses the card's. BuildItemCard has set it by now
  // through PriceButton, so this must stay after the build.
  view.buyButton = view.shopItemView->_buyButton;
  return view;
}

// Ties each view interface of the shop to the game's class and its prefab key. The class must be
// the component that the builder registered under that key puts on its root. Unlike sections and
// cards, these views are not pooled.
std::shared_ptr<Calmorren::Shop::ShopViewSources> GlimoShopViewSources() {
  using namespace Calmorren::Shop;
  using Calmorren::Game::GlimoShopOverlayView;
  using Calmorren::Game::GlimoShopPurchaseView;
  using Calmorren::Game::GlimoShopStatusView;
  using Calmorren::Game::GlimoShopView;
  auto sources = std::make_shared<ShopViewSources>();
  sources->ShopViewSource = std::make_shared<AssetViewSource<IShopView, GlimoShopView>>(
      flow::AssetSource<GlimoShopView>::FromKey(std::string(kGlimoShopViewPrefab)));
  sources->PurchaseViewSource = std::make_shared<AssetViewSource<IShopPurchaseView, GlimoShopPurchaseView>>(
      flow::AssetSource<GlimoShopPurchaseView>::FromKey(std::string(kGlimoShopPurchaseViewPrefab)));
  sources->StatusViewSource = std::make_shared<AssetViewSource<IShopStatusView, GlimoShopStatusView>>(
      flow::AssetSource<GlimoShopStatusView>::FromKey(std::string(kGlimoShopStatusViewPrefab)));
  sources->OverlayViewSource = std::make_shared<AssetViewSource<IShopOverlayView, GlimoShopOverlayView>>(
      flow::AssetSource<GlimoShopOverlayView>::FromKey(std::string(kGlimoShopOverlayViewPrefab)));
  return sources;
}

}  // namespace app
