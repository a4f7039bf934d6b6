/*
 * Shows a shop error as a message box and finishes when the player has clicked its button.
 * DisplayErrorMessage maps the code to a set of terms, closes the box, fills the labels, opens it,
 * waits for the click and closes it again. A code without a set is logged and ends the call before
 * anything on screen changes.
 */
#include "shop/views/shop_status_view.h"

#include "shop/api/shop_result.h"
#include "shop/views/first_click.h"
#include "ui/sembrolith/awaitable_extensions.h"

namespace Game::Shop {

namespace {
using CalMorren::Sembrolith::ScreenExtensions;
using Code = Calmorren::Shop::ErrorCode;
}  // namespace

void WarnNoContent(const Calmorren::Logging::ILogger<>& logger, int errorCode) {
  Calmorren::Logging::Write(logger.Warning(), "No content has been provided to handle error code {0}.", errorCode);
}

const ShopStatusView::Content* ShopStatusView::ContentFor(int errorCode) const {
  switch (errorCode) {
    case Code::OperationCancelled: return &_purchaseCancelled;
    case Code::FailedToOpenShop: return &_failedToOpenShop;
    case Code::PurchasingUnavailable: return &_purchasingUnavailable;
    case Code::AppNotKnown: return &_appNotKnown;
    case Code::FailedToFetchCatalog: return &_failedToFetchCatalog;
    case Code::NoProductsAvailable: return &_noProductsAvailable;
    case Code::FailedToPurchaseItem: return &_failedToPurchaseItem;
    default: return nullptr;
  }
}

void ShopStatusView::Show(const Content& content, std::string info) {
  // Both parameters are set before the message text is built, as WithParams reads them there;
  // overwriting them on each call keeps an earlier info text from showing up again.
  _messageLabelParams["INFO"] = std::move(info);
  _messageLabelParams["APP_STORE"] = TranslatedOrTerm(translate, _googleStore);
  if (_headerLabel != nullptr) _headerLabel->set_text(TranslatedOrTerm(translate, content.HeaderText));
  if (_messageLabel != nullptr)
    _messageLabel->set_text(WithParams(TranslatedOrTerm(translate, content.MessageText), _messageLabelParams));
  if (_buttonLabel != nullptr) _buttonLabel->set_text(TranslatedOrTerm(translate, content.ButtonText));
}

engine::Task<> ShopStatusView::DisplayErrorMessage(int errorCode, std::string info) {
  const Content* content = ContentFor(errorCode);
  if (content == nullptr) {
    WarnNoContent(*_logger, errorCode);
    co_return;
  }
  // The box appears and goes at once: a new message never fades over the
  // last one.
  Close(true);
  Show(*content, std::move(info));
  co_await ScreenExtensions::OpenAsync(*this, true);
  // The coroutine waits here for the click, so a caller that awaits it goes on only after the
  // dismissal and the closing.
  co_await FirstClickOf({_button});
  co_await ScreenExtensions::CloseAsync(*this, true);
}

}  // namespace Game::Shop
