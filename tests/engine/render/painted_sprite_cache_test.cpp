/*
 * Checks which painted sprites the cache shares, keeps and drops, by counting how often the
 * painter callback runs. A request for a key still in the cache leaves the count alone, so a rise
 * in it proves that the sprite was new or had been dropped. Sprites that a test still holds do not
 * count as unused; those whose pointer was discarded do, and a later request trims them to the
 * budget.
 */
#include "engine/render/painted_sprite_cache.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/texture_2d.h"

namespace engine {
namespace {

// A 16 x 16 texture holds 1 KiB of texels.
constexpr std::size_t kTexture = 16 * 16 * sizeof(Color32);

class PaintedSpriteCacheTest : public ::testing::Test {
 protected:
  // A sprite of `shade` that counts its paintings.
  std::shared_ptr<Sprite> Get(float shade) {
    return cache_.Get(PaintedSpriteKey("square", 16, 16).With(shade), [&](Texture2D& texture) {
      ++paintings_;
      texture.SetPixel(0, 0, Color32::From(Color{shade, shade, shade, 1}));
    });
  }

  // Room for two unused 16 x 16 sprites, 2 KiB; the byte counts in the tests below follow from it.
  PaintedSpriteCache cache_{2 * kTexture};
  int paintings_ = 0;
};

TEST_F(PaintedSpriteCacheTest, EqualKeysShareOnePaintingAndOtherValuesGetTheirOwn) {
  const auto first = Get(0.5f);
  const auto again = Get(0.5f);
  const auto other = Get(0.25f);
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
  EXPECT_EQ(paintings_, 2);
  EXPECT_EQ(first->texture()->width(), 16);
  EXPECT_EQ(first->texture()->GetPixel(0, 0), Color32::From(Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(other->texture()->GetPixel(0, 0), Color32::From(Color{0.25f, 0.25f, 0.25f, 1}));
}

TEST_F(PaintedSpriteCacheTest, KeysDifferInPainterSizeAndValues) {
  const PaintedSpriteKey key("square", 16, 16);
  EXPECT_EQ(PaintedSpriteKey(key).With(1.0f), PaintedSpriteKey(key).With(1.0f));
  EXPECT_NE(PaintedSpriteKey("disc", 16, 16), key);
  EXPECT_NE(PaintedSpriteKey("square", 16, 8), key);
  EXPECT_NE(PaintedSpriteKey(key).With(Color::White()), PaintedSpriteKey(key).With(Color::Black()));
  EXPECT_NE(PaintedSpriteKey(key).With(Vector2{1, 2}), PaintedSpriteKey(key).With(Vector2{2, 1}));
}

TEST_F(PaintedSpriteCacheTest, ARequestTrimsTheUnusedOnesToTheBudgetOldestFirst) {
  {
    // A screen shows three pictures, then closes.
    const auto first = Get(0.1f), second = Get(0.2f), third = Get(0.3f);
  }
  EXPECT_EQ(cache_.unused_bytes(), 3 * kTexture);
  // The three unused sprites take 3 KiB, so 0.1 goes. The result is discarded at once, which makes
  // 0.4 unused too: the cache then holds 0.2, 0.3 and 0.4 until the next request.
  Get(0.4f);  // keeps the two unused ones asked for last beside itself
  EXPECT_EQ(cache_.size(), 3u);
  EXPECT_EQ(paintings_, 4);
  Get(0.2f);
  Get(0.3f);
  Get(0.4f);
  EXPECT_EQ(paintings_, 4);
  Get(0.1f);
  EXPECT_EQ(paintings_, 5);
}

TEST_F(PaintedSpriteCacheTest, ALargePanelLetGoLastIsDroppedBeforeOlderSmallPictures) {
  int panels = 0;
  // 16 x 24 texels of 4 bytes are 1.5 KiB. With two small pictures that makes 3.5 KiB unused, and
  // dropping the panel alone gets back to 2 KiB.
  const auto panel = [&] { return cache_.Get(PaintedSpriteKey("panel", 16, 24), [&](Texture2D&) { ++panels; }); };
  {
    // A screen's two small pictures, then a popup's panel; both close.
    const auto first = Get(0.1f), second = Get(0.2f);
    const auto shown = panel();
  }
  Get(0.3f);  // the panel alone makes room
  EXPECT_EQ(cache_.size(), 3u);
  Get(0.1f);
  Get(0.2f);
  EXPECT_EQ(paintings_, 3);
  panel();
  EXPECT_EQ(panels, 2);
}

TEST_F(PaintedSpriteCacheTest, SpritesAScreenHoldsAreNeverDropped) {
  const auto held = Get(0.1f);
  // These results are dropped straight away, so they compete for the budget while `held` stays
  // outside it.
  for (float shade : {0.2f, 0.3f, 0.4f, 0.5f}) Get(shade);
  EXPECT_EQ(Get(0.1f), held);
  EXPECT_EQ(paintings_, 5);
  EXPECT_LE(cache_.unused_bytes(), 2 * kTexture);
}

}  // namespace
}  // namespace engine
