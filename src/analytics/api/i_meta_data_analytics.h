#pragma once

#include <string>

namespace analytics {

// The metadata that decorates the analytics events sent after it is set.
// Sources that keep only the screen leave the round members at their
// defaults.
class IMetaDataAnalytics {
 public:
  virtual ~IMetaDataAnalytics() = default;
  [[nodiscard]] virtual const std::string& ScreenName() const = 0;
  virtual void SetScreenName(std::string screenName) = 0;
  [[nodiscard]] virtual int RoundOrdinal() const { return 0; }
  virtual void SetRoundOrdinal(int /*roundOrdinal*/) {}
  [[nodiscard]] virtual std::string RoundId() const { return {}; }
  virtual void SetRoundId(std::string /*roundId*/) {}
  [[nodiscard]] virtual int LevelOrdinal() const { return 0; }
  virtual void SetLevelOrdinal(int /*levelOrdinal*/) {}
  [[nodiscard]] virtual std::string LevelId() const { return {}; }
  virtual void SetLevelId(std::string /*levelId*/) {}
  [[nodiscard]] virtual std::string GameType() const { return {}; }
  virtual void SetGameType(std::string /*gameType*/) {}
  [[nodiscard]] virtual std::string GameSubType() const { return {}; }
  virtual void SetGameSubType(std::string /*gameSubType*/) {}
};

}  // namespace analytics
