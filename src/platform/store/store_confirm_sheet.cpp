/*
 * Turns each purchase the store asks about into an overlay sheet. The store calls the handler set
 * here with the product, and a tapped button passes the choice to Answer and removes the sheet.
 */
#include "platform/store/store_confirm_sheet.h"

#include "engine/runtime/game_object.h"
#include "engine/ui/canvas.h"
#include "platform/standin_ui/stand_in_widgets.h"

namespace platform::store {
namespace {

using standin_ui::Label;
using standin_ui::PageButton;
using standin_ui::StandInLook;

// Above the game and the system pages, as the store's sheet is.
constexpr int kSheetOrder = 970;
// Close to the area the anchors give: 0.4 of the 1920 reference height is 768 units.
constexpr engine::Vector2 kSheetSize{1080, 760};

// The product is read only while building; the buttons keep just the store and the root.
void BuildSheet(DesktopStore& store, const DesktopStoreProduct& product) {
  engine::GameObject* root = engine::GameObject::Create("StoreConfirmSheet");
  engine::GameObject* panel = standin_ui::OverlayPanel(root, kSheetOrder, kSheetSize, {0.0f, 0.0f}, {1.0f, 0.4f});
  // Over the game's own topmost screens too (the shop's purchase panel).
  root->GetComponent<engine::Canvas>()->set_sortingLayerName("Screen_Upper");
  Label(&panel->transform(), "Desktop Store", 40, StandInLook::Text(), engine::TextAnchor::MiddleCenter, {0.06f, 0.82f},
        {0.94f, 0.95f});
  Label(&panel->transform(), product.id, 52, StandInLook::Text(), engine::TextAnchor::MiddleCenter, {0.06f, 0.6f},
        {0.94f, 0.8f})
      .set_fontStyle(engine::FontStyle::Bold);
  Label(&panel->transform(), product.localizedPrice, 64, StandInLook::Text(), engine::TextAnchor::MiddleCenter,
        {0.06f, 0.38f}, {0.94f, 0.6f})
      .set_fontStyle(engine::FontStyle::Bold);
  // The inner closure outlives this call, so it copies the root pointer and refers to the store,
  // which must outlive the sheet.
  const auto answer = [&store, root](bool buy) {
    return [&store, root, buy] {
      // Answer only queues the outcome for the listener, so the sheet is marked for removal before
      // the listener hears of it.
      store.Answer(buy);
      engine::Object::Destroy(root);
    };
  };
  PageButton(&panel->transform(), "Cancel", false, {0.06f, 0.08f}, {0.48f, 0.3f}, answer(false));
  PageButton(&panel->transform(), "Buy", true, {0.52f, 0.08f}, {0.94f, 0.3f}, answer(true));
}

}  // namespace

// The store holds one handler, so this replaces an earlier one. Scripted and automatic answers do
// not reach it and show no sheet.
void ShowPurchasesInWindow(DesktopStore& store) {
  store.OnAsked([&store](const DesktopStoreProduct& product) { BuildSheet(store, product); });
}

}  // namespace platform::store
