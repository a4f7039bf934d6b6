#pragma once

namespace ads {

// Registers the fake ads' test screen under FakeAdProvider::kScreenTemplate:
// the game's gradient behind a card that names the ad (a tap on it is the
// ad's click), a close button at the top right and a close-without-reward
// button below the card, above the game and the ad blocker.
void RegisterFakeAdScreenPrefab();

}  // namespace ads
