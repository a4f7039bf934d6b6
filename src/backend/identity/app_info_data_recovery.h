#pragma once

#include "backend/identity/app_info_data.h"
#include "foundation/persistent_data_source.h"

namespace Calmorren::AppInfo {

// The record of `source`, or a new default one when the file is missing.
// An unreadable file is not silently replaced: whatever of it can still be
// read (members of the right type; the ids and token of a cut-off text) is
// kept over a new default record, the file is moved aside to
// AppInfoConstants::BrokenAppInfoDataPath and one warning says so.
AppInfoData LoadAppInfoData(Data::PersistentDataSource<AppInfoData>& source);

}  // namespace Calmorren::AppInfo
