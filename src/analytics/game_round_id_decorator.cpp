/*
 * Gives a game round a random id and stamps it on events. DecorateEvent sets the id at the start
 * event, adds it while it is non-empty and clears it at the end event, reading and writing it
 * through the proxy.
 */
#include "analytics/game_round_id_decorator.h"

#include <cstdio>
#include <random>

#include "analytics/api/i_analytics.h"

namespace Calmorren::Analytics {
namespace {

// A random (version 4) identifier, lower-case 8-4-4-4-12.
std::string NewRoundId() {
  static std::mt19937_64 random{std::random_device{}()};
  // Bits 12 to 15 become 4, the version digit; below, the top two bits become binary 10, so the
  // fourth group starts with 8, 9, a or b.
  const std::uint64_t high = (random() & ~0xF000ULL) | 0x4000ULL;
  const std::uint64_t low = (random() & ~(0x3ULL << 62)) | (0x2ULL << 62);
  char text[37];
  std::snprintf(text, sizeof text, "%08llx-%04llx-%04llx-%04llx-%012llx", static_cast<unsigned long long>(high >> 32),
                static_cast<unsigned long long>((high >> 16) & 0xFFFF), static_cast<unsigned long long>(high & 0xFFFF),
                static_cast<unsigned long long>(low >> 48), static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFULL));
  return text;
}

}  // namespace

void GameRoundIdDecorator::SetGameRoundId(std::string id) {
  // Reads the whole record first, so the event counter survives the write.
  AnalyticsData data = _proxy->GetAnalyticsData();
  data.GameRoundId = std::move(id);
  _proxy->SetAnalyticsData(data);
}

void GameRoundIdDecorator::DecorateEvent(AnalyticsEvent& analyticsEvent) {
  // Setting before the stamp and clearing after it lets both boundary events carry the id.
  if (analyticsEvent.Name == EventNames::GlimoGameGameStartEvent) SetGameRoundId(NewRoundId());
  if (std::string id = GameRoundId(); !id.empty()) {
    if (!analyticsEvent.Payload) analyticsEvent.Payload.emplace();
    analyticsEvent.Payload->Set("game_round_id", std::move(id));
  }
  if (analyticsEvent.Name == EventNames::GlimoGameGameEndEvent) SetGameRoundId("");
}

}  // namespace Calmorren::Analytics
