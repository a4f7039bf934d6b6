#include "backend/identity/data_regulations_info_provider.h"

namespace Calmorren::AppInfo {

DataRegulationsInfoProvider::DataRegulationsInfoProvider(
    std::shared_ptr<Data::IMutableDataSource<DataRegulationsInfoData>> dataSource)
    : _dataRegulationsInfoData(dataSource->Load().Result.value_or(AppInfoConstants::DefaultDataRegulationsData())),
      _dataSource(std::move(dataSource)) {}

void DataRegulationsInfoProvider::SetGdprConsentStatus(AppInfo::GdprConsentStatus status) {
  _dataRegulationsInfoData._gdprConsentStatus = status;
  Calmorren::Data::LogIfSaveFailed(_dataSource->Save(_dataRegulationsInfoData), "Data regulations info");
  gdprConsentStatusChanged_.Raise(status);
}

}  // namespace Calmorren::AppInfo
