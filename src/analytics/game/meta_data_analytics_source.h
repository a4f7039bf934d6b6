#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "analytics/api/analytics_plugins.h"
#include "analytics/api/i_meta_data_analytics.h"
#include "foundation/data_source.h"
#include "foundation/json_codec.h"

namespace analytics {

// Where the player is, as stamped onto game events.
struct MetaDataAnalytics {
  std::string screenName;
  std::int32_t roundOrdinal = 0;
  std::string roundId;
  std::int32_t levelOrdinal = 0;
  std::string levelId;
  std::string gameType;
  std::string gameSubType;

  bool operator==(const MetaDataAnalytics&) const = default;
  GLIMO_JSON_RECORD(MetaDataAnalytics, GLIMO_JSON_FIELD(screenName), GLIMO_JSON_FIELD(roundOrdinal),
                    GLIMO_JSON_FIELD(roundId), GLIMO_JSON_FIELD(levelOrdinal), GLIMO_JSON_FIELD(levelId),
                    GLIMO_JSON_FIELD(gameType), GLIMO_JSON_FIELD(gameSubType))
};

// The metadata, kept in "App/MetaDataAnalytics.json" so the first events of
// the next run carry the last known state. Each changed field writes the
// whole record; an equal value writes nothing.
class MetaDataAnalyticsSource final : public IMetaDataAnalytics {
 public:
  static constexpr const char* DataPath = "App/MetaDataAnalytics.json";

  // `dataSource` null: the persistent file above, made on first use.
  explicit MetaDataAnalyticsSource(
      std::shared_ptr<Calmorren::Data::IMutableDataSource<MetaDataAnalytics>> dataSource = nullptr);

  // Loads the stored record; no file, or one that cannot be read, keeps
  // the current one.
  void Initialize();
  void Save();

  [[nodiscard]] const std::string& ScreenName() const override { return currentData_.screenName; }
  void SetScreenName(std::string screenName) override { Update(currentData_.screenName, std::move(screenName)); }
  [[nodiscard]] int RoundOrdinal() const override { return currentData_.roundOrdinal; }
  void SetRoundOrdinal(int roundOrdinal) override { Update(currentData_.roundOrdinal, roundOrdinal); }
  [[nodiscard]] std::string RoundId() const override { return currentData_.roundId; }
  void SetRoundId(std::string roundId) override { Update(currentData_.roundId, std::move(roundId)); }
  [[nodiscard]] int LevelOrdinal() const override { return currentData_.levelOrdinal; }
  void SetLevelOrdinal(int levelOrdinal) override { Update(currentData_.levelOrdinal, levelOrdinal); }
  [[nodiscard]] std::string LevelId() const override { return currentData_.levelId; }
  void SetLevelId(std::string levelId) override { Update(currentData_.levelId, std::move(levelId)); }
  [[nodiscard]] std::string GameType() const override { return currentData_.gameType; }
  void SetGameType(std::string gameType) override { Update(currentData_.gameType, std::move(gameType)); }
  [[nodiscard]] std::string GameSubType() const override { return currentData_.gameSubType; }
  void SetGameSubType(std::string gameSubType) override { Update(currentData_.gameSubType, std::move(gameSubType)); }

  [[nodiscard]] const MetaDataAnalytics& Current() const { return currentData_; }

 private:
  template <class T>
  void Update(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    Save();
  }
  Calmorren::Data::IMutableDataSource<MetaDataAnalytics>& DataSource();

  std::shared_ptr<Calmorren::Data::IMutableDataSource<MetaDataAnalytics>> dataSource_;
  MetaDataAnalytics currentData_;
};

// Copies the metadata into each event it decorates: screen and game type
// into Data, the round and level into Payload.
class MetaDataAnalyticsDecorator final : public Calmorren::Analytics::IAnalyticsDecorator {
 public:
  // The categories the decorator is added for.
  static constexpr std::array<const char*, 7> kCategories{"GamePlayCore", "Ui",  "GamePlayOther", "CoreEvent",
                                                          "IAP",          "Ads", "SessionState"};

  explicit MetaDataAnalyticsDecorator(std::shared_ptr<const IMetaDataAnalytics> source) : source_(std::move(source)) {}

  void DecorateEvent(Calmorren::Analytics::AnalyticsEvent& analyticsEvent) override;

 private:
  std::shared_ptr<const IMetaDataAnalytics> source_;
};

}  // namespace analytics
