#pragma once

#include <memory>

#include "backend/api/i_data_regulations_info_provider.h"
#include "backend/identity/app_info_data.h"
#include "foundation/data_source.h"

namespace Calmorren::AppInfo {

// Loads the record once; every write of the status saves it and raises
// the change event, also when the value stays the same.
class DataRegulationsInfoProvider final : public IDataRegulationsInfoProvider {
 public:
  explicit DataRegulationsInfoProvider(std::shared_ptr<Data::IMutableDataSource<DataRegulationsInfoData>> dataSource);

  GdprConsentStatusChangedEvent& GdprConsentStatusChanged() override { return gdprConsentStatusChanged_; }
  [[nodiscard]] AppInfo::GdprConsentStatus GdprConsentStatus() const override {
    return _dataRegulationsInfoData._gdprConsentStatus;
  }
  void SetGdprConsentStatus(AppInfo::GdprConsentStatus status);
  void AcceptGdprConsent() override { SetGdprConsentStatus(GdprConsentStatus::Accepted); }
  void DenyGdprConsent() override { SetGdprConsentStatus(GdprConsentStatus::Denied); }

 private:
  DataRegulationsInfoData _dataRegulationsInfoData;
  std::shared_ptr<Data::IMutableDataSource<DataRegulationsInfoData>> _dataSource;
  GdprConsentStatusChangedEvent gdprConsentStatusChanged_;
};

}  // namespace Calmorren::AppInfo
