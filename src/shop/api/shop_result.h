#pragma once

#include <exception>
#include <optional>
#include <string>

namespace Calmorren::Shop {

// The shop flow's outcome codes (numbers the status views know).
struct ErrorCode {
  static constexpr int None = 0;
  static constexpr int OperationCancelled = 10;
  static constexpr int FailedToOpenShop = 100;
  static constexpr int PurchasingUnavailable = 110;
  static constexpr int AppNotKnown = 120;
  static constexpr int FailedToFetchCatalog = 200;
  static constexpr int NoProductsAvailable = 210;
  static constexpr int FailedToPurchaseItem = 300;
};

// The outcome of a population or a purchase; the zero value is success.
struct Result {
  Result(int errorCode = ErrorCode::None, std::optional<std::string> info = std::nullopt,
         std::exception_ptr exception = nullptr)
      : errorCode(errorCode), info(std::move(info)), exception(std::move(exception)) {}
  int errorCode;
  std::optional<std::string> info;
  std::exception_ptr exception;
  [[nodiscard]] bool IsError() const { return errorCode != ErrorCode::None; }
};

}  // namespace Calmorren::Shop
