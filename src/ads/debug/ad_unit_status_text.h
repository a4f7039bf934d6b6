#pragma once

#include <string>

namespace ads {

class IAdUnit;

// A unit's line on the ads debug screen: "No ad cached" without a unit,
// "Ad is loading.." or "No cached ad" while it holds no ad, else its
// mediation, ad-unit id (a Google id shortened) and network on three
// lines.
std::string AdUnitStatusText(const IAdUnit* unit);

// "ca-app-pub-" ids as "ca-.." + the next four characters + ".." + the
// last five; any other id as it is.
std::string ShortAdUnitId(const std::string& adUnitId);

}  // namespace ads
