#pragma once

#include <memory>
#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/text_label.h"
#include "foundation/logger.h"
#include "foundation/logger_factory.h"
#include "shop/api/shop_views.h"
#include "shop/views/localized_text.h"
#include "ui/sembrolith/button.h"
#include "ui/sembrolith/screen.h"

namespace Game::Shop {

// The message box of a failed shop operation, its texts chosen by the
// shop's error code (Calmorren::Shop::ErrorCode). A message completes once
// the player has dismissed it; a code without texts shows nothing.
class ShopStatusView final
    : public engine::ComponentBase<ShopStatusView, CalMorren::Sembrolith::UI::Components::Screen>,
      public Calmorren::Shop::IShopStatusView {
 public:
  // The texts of one error, each a localisation term.
  struct Content {
    std::string HeaderText;
    std::string MessageText;
    std::string ButtonText;
  };

  engine::Canvas* _canvas = nullptr;
  engine::TextLabel* _headerLabel = nullptr;
  // Shows the message term translated, with _messageLabelParams filled in:
  // "INFO" is the caller's info text, "APP_STORE" the store's name.
  engine::TextLabel* _messageLabel = nullptr;
  engine::TextLabel* _buttonLabel = nullptr;
  LabelParams _messageLabelParams;
  CalMorren::Sembrolith::UI::Components::Button* _button = nullptr;
  Content _failedToOpenShop;
  Content _purchasingUnavailable;
  Content _appNotKnown;
  Content _failedToFetchCatalog;
  Content _noProductsAvailable;
  Content _failedToPurchaseItem;
  Content _purchaseCancelled;
  // The term of the store's name (this build's store is Google's).
  std::string _googleStore;
  Translate translate = [](const std::string&) { return std::string(); };

  engine::Task<> DisplayErrorMessage(int errorCode, std::string info) override;
  // The texts shown for the code; none when it has none.
  [[nodiscard]] const Content* ContentFor(int errorCode) const;
  [[nodiscard]] int SortingOrder() const override { return _canvas != nullptr ? _canvas->sortingOrder() : 0; }
  void SetSortingOrder(int order) override {
    if (_canvas != nullptr) _canvas->set_sortingOrder(order);
  }

 private:
  void Show(const Content& content, std::string info);

  std::shared_ptr<Calmorren::Logging::ILogger<ShopStatusView>> _logger =
      Calmorren::Logging::LoggerFactory::Default().GetLogger<ShopStatusView>({});
};

// How either status view answers a code it has nothing to show for.
void WarnNoContent(const Calmorren::Logging::ILogger<>& logger, int errorCode);

}  // namespace Game::Shop
