#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace puzzle {

// Sets a sprite renderer's alpha, keeping its red, green and blue.
void SetAlpha(engine::SpriteRenderer& renderer, float alpha);
// Tweens a sprite renderer's alpha; the renderer is the tween's target.
engine::tween::Tween DoFade(engine::SpriteRenderer& renderer, float alpha, float duration);

}  // namespace puzzle
