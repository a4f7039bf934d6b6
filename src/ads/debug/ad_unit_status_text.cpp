/*
 * Builds the debug screen's ad text from a unit's current load state.
 */
#include "ads/debug/ad_unit_status_text.h"

#include <string_view>

#include "ads/providers/i_ad_unit.h"

namespace ads {

std::string ShortAdUnitId(const std::string& adUnitId) {
  constexpr std::string_view kGooglePrefix = "ca-app-pub-";
  if (!adUnitId.starts_with(kGooglePrefix)) return adUnitId;
  // "ca-app-pub-1234567890/9876543210" becomes "ca-..1234..43210". The matched prefix guarantees
  // at least eleven characters, so the start of the last five is always in range.
  return "ca-.." + adUnitId.substr(kGooglePrefix.size(), 4) + ".." + adUnitId.substr(adUnitId.size() - 5);
}

std::string AdUnitStatusText(const IAdUnit* unit) {
  if (unit == nullptr) return "No ad cached";
  if (!unit->IsLoaded()) return unit->IsLoading() ? "Ad is loading.." : "No cached ad";
  const AdInfo& ad = unit->AdInfo();
  return "Mediation: " + unit->Mediation() + "\nAdUnit: " + ShortAdUnitId(ad.AdUnitId) + "\nNetwork: " + ad.NetworkName;
}

}  // namespace ads
