/*
 * Holds the log tag and relative file paths of the purchasing code; the paths already contain
 * their folder, so Folder must not be put before them, and the rewards file lies outside it.
 */
#pragma once

namespace Calmorren::Purchasing {

// The purchasing package's files, under the persistent data folder.
struct PurchasingConstants {
  static constexpr const char* LogTag = "IAP";
  static constexpr const char* Folder = "Purchasing";
  static constexpr const char* AssetsCacheIndexPath = "Purchasing/AssetsCacheIndex.json";
  static constexpr const char* PurchasingDataPath = "Purchasing/PurchasingData.json";
  static constexpr const char* NonConsumablesDataPath = "Purchasing/NonConsumablesData.json";
  static constexpr const char* RewardsDataPath = "Rewards/RewardsData.json";
};

}  // namespace Calmorren::Purchasing
