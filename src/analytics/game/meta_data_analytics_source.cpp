/*
 * Stores the metadata record and copies its values onto events. The decorator reads the source at
 * the time of each event, so an event carries the state current at that moment.
 */
#include "analytics/game/meta_data_analytics_source.h"

#include "foundation/persistent_data_source.h"

namespace analytics {

MetaDataAnalyticsSource::MetaDataAnalyticsSource(
    std::shared_ptr<Calmorren::Data::IMutableDataSource<MetaDataAnalytics>> dataSource)
    : dataSource_(std::move(dataSource)) {}

Calmorren::Data::IMutableDataSource<MetaDataAnalytics>& MetaDataAnalyticsSource::DataSource() {
  if (!dataSource_)
    dataSource_ = std::make_shared<Calmorren::Data::PersistentDataSource<MetaDataAnalytics>>(DataPath, std::nullopt);
  return *dataSource_;
}

// Assigns the record directly and not through Update, so loading does not write the same data
// back. Values set before this call are replaced when a stored record exists.
void MetaDataAnalyticsSource::Initialize() {
  auto loaded = DataSource().Load();
  if (loaded.Result) currentData_ = std::move(*loaded.Result);
}

void MetaDataAnalyticsSource::Save() { Calmorren::Data::LogIfSaveFailed(DataSource().Save(currentData_), DataPath); }

void MetaDataAnalyticsDecorator::DecorateEvent(Calmorren::Analytics::AnalyticsEvent& analyticsEvent) {
  analyticsEvent.Data.Set("screen_name", source_->ScreenName());
  analyticsEvent.Data.Set("game_type", source_->GameType());
  // The payload is optional: it is created only when missing, so fields the event already carries
  // are kept.
  if (!analyticsEvent.Payload) analyticsEvent.Payload.emplace();
  auto& payload = *analyticsEvent.Payload;
  payload.Set("game_round_id", source_->RoundId());
  payload.Set("game_round_ordinal", static_cast<std::int32_t>(source_->RoundOrdinal()));
  payload.Set("level_id", source_->LevelId());
  payload.Set("level_ordinal", static_cast<std::int32_t>(source_->LevelOrdinal()));
  payload.Set("game_sub_type", source_->GameSubType());
}

}  // namespace analytics
