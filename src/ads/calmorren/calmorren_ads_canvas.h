#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace ads {

// The house-ad view template "CalmorrenAdsCanvas", in the game's look: a
// full-screen canvas above the game with the video on a dark backdrop
// (a tap on it is the ad's click), the "Ad" badge, the close button
// (hidden at first) and the engine's video player, wired to a VideoCanvas
// on the root.
engine::GameObject* BuildCalmorrenAdsCanvas(engine::Transform* parent);
// Registers the template under its resource name.
void RegisterCalmorrenAdsCanvas();

}  // namespace ads
