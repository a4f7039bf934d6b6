/*
 * Gives a fresh record its install time in UTC and two ids, each from its own call.
 */
#include "backend/identity/app_info_data.h"

#include "backend/identity/guid.h"

namespace Calmorren::AppInfo {

AppInfoData AppInfoConstants::DefaultAppInfoData() {
  AppInfoData data;
  data._installDate = DateTime::UtcNow();
  data._installId = NewGuid();
  data._externalId = NewGuid();
  return data;
}

}  // namespace Calmorren::AppInfo
