/*
 * Reads the look and timing of the mechanic covers from one JSON asset into a plain settings
 * struct. Shipped loads the asset and passes FromJson as its parser, which fills one section per
 * mechanic and uses ReadCounter for the two counter covers.
 */
#include "puzzle/mechanics/view/mechanic_cover_settings.h"

#include "puzzle/view/config_asset.h"
#include "puzzle/view/config_json.h"

namespace puzzle {
namespace {

namespace cj = config_json;
using Json = nlohmann::ordered_json;

// Frozen and Packet share this shape. The font and badge sizes may be left out, and then keep the
// defaults of the Counter struct.
MechanicCoverSettings::Counter ReadCounter(const Json& json) {
  MechanicCoverSettings::Counter c;
  c.duration = cj::Required<float>(json, "duration");
  c.durationToDisable = cj::Required<float>(json, "durationToDisable");
  c.hideLength = cj::Required<float>(json, "hideLength");
  c.coverColor = cj::ReadColor(json.at("coverColor"));
  c.labelColor = cj::ReadColor(json.at("labelColor"));
  c.fontSize = cj::Optional<float>(json, "fontSize", c.fontSize);
  c.badgeHeight = cj::Optional<float>(json, "badgeHeight", c.badgeHeight);
  c.badgeRadius = cj::Optional<float>(json, "badgeRadius", c.badgeRadius);
  return c;
}

}  // namespace

// All four sections must be present: `at` throws for a missing key, and no partly filled settings
// are returned.
MechanicCoverSettings MechanicCoverSettings::FromJson(const Json& json) {
  MechanicCoverSettings s;
  s.frozen = ReadCounter(json.at("Frozen"));
  s.packet = ReadCounter(json.at("Packet"));
  const Json& ads = json.at("Ads");
  s.ads.duration = cj::Required<float>(ads, "duration");
  s.ads.timelineLength = cj::Required<float>(ads, "timelineLength");
  s.ads.coverOffTime = cj::Required<float>(ads, "coverOffTime");
  s.ads.coverColor = cj::ReadColor(ads.at("coverColor"));
  s.ads.buttonColor = cj::ReadColor(ads.at("buttonColor"));
  const Json& shuffle = json.at("Shuffle");
  s.shuffle.timelineLength = cj::Required<float>(shuffle, "timelineLength");
  s.shuffle.spinDegrees = cj::Required<float>(shuffle, "spinDegrees");
  return s;
}

const MechanicCoverSettings& MechanicCoverSettings::Shipped() {
  // A function-local static is initialised once, on first use, even when several threads arrive
  // together. The returned reference stays valid until the program exits.
  static const MechanicCoverSettings settings = ReadConfigAsset("Puzzle/MechanicCoverViews", FromJson);
  return settings;
}

}  // namespace puzzle
