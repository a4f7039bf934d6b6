#pragma once

namespace ads {

// Registers the ads debug screen (DebugScreen::kTemplate: a surface panel
// over a shade with the labels, unit buttons, placement choosers, switches
// and action buttons, each bound to its handler) and the overlay
// (DebugScreenOverlayBootstrap::kTemplate: a canvas above the game with the
// round draggable "Ads" button).
void RegisterAdsDebugPrefabs();

}  // namespace ads
