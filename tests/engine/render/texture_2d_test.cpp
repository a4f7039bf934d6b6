/*
 * Checks a texture's texel store on images of a few texels: block writes and their bounds,
 * resizing, the revision counter, a PNG round trip and the release of texels after an upload. Each
 * test builds its own textures, so none depends on another. Written texels mostly come from Block,
 * whose values change with the index, so a shifted or transposed copy shows up as a mismatch.
 */
#include "engine/render/texture_2d.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// Texel i differs from its neighbours in the first two channels. With seed 10, texel 4 is {14, 12,
// 10, 200}.
std::vector<Color32> Block(int w, int h, std::uint8_t seed) {
  std::vector<Color32> texels;
  for (int i = 0; i < w * h; ++i)
    texels.push_back({static_cast<std::uint8_t>(seed + i), static_cast<std::uint8_t>(i * 3), seed, 200});
  return texels;
}

TEST(Texture2D, BlockWriteReadsBackAndLeavesTheRestAlone) {
  Texture2D texture(5, 4);
  const auto block = Block(3, 2, 10);
  texture.SetPixels32(1, 2, 3, 2, block);

  const auto texels = texture.GetPixels32();
  ASSERT_EQ(texels.size(), 20u);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) {
      // The 3x2 block at (1, 2) covers x 1 to 3 and y 2 to 3. Texel (2, 3) is block index (3 - 2)
      // * 3 + (2 - 1) = 4 and index 3 * 5 + 2 = 17 in the row-major copy.
      const bool inside = x >= 1 && x < 4 && y >= 2 && y < 4;
      const Color32 expected = inside ? block[(y - 2) * 3 + (x - 1)] : Color32{0, 0, 0, 0};
      EXPECT_EQ(texels[y * 5 + x], expected) << x << "," << y;
      EXPECT_EQ(texture.GetPixel(x, y), expected);
    }
}

struct BadBlock {
  int x, y, w, h;
  std::size_t texels;
};

class Texture2DRejects : public testing::TestWithParam<BadBlock> {};

TEST_P(Texture2DRejects, BlocksOutsideOrMisSized) {
  Texture2D texture(4, 4);
  const auto& c = GetParam();
  const std::vector<Color32> texels(c.texels);
  EXPECT_THROW(texture.SetPixels32(c.x, c.y, c.w, c.h, texels), std::out_of_range);
  for (const Color32& t : texture.GetPixels32()) EXPECT_EQ(t, (Color32{0, 0, 0, 0}));
}

// On the 4x4 texture the first two blocks end at 3 + 2 = 5, past the right edge and past the last
// row. The third starts at a negative x. The last two fit but bring one texel too few: 3 for 4 and
// 15 for 16.
INSTANTIATE_TEST_SUITE_P(Blocks, Texture2DRejects,
                         testing::Values(BadBlock{3, 0, 2, 1, 2}, BadBlock{0, 3, 1, 2, 2}, BadBlock{-1, 0, 1, 1, 1},
                                         BadBlock{0, 0, 2, 2, 3}, BadBlock{0, 0, 4, 4, 15}));

TEST(Texture2D, ReinitializeClearsAndResizes) {
  Texture2D texture(2, 2);
  texture.SetPixel(1, 1, {1, 2, 3, 4});
  const auto revision = texture.revision();
  texture.Reinitialize(3, 1);
  EXPECT_EQ(texture.width(), 3);
  EXPECT_EQ(texture.height(), 1);
  // Reinitialize moves the revision by itself, with no Apply needed.
  EXPECT_GT(texture.revision(), revision);
  for (const Color32& t : texture.GetPixels32()) EXPECT_EQ(t, (Color32{0, 0, 0, 0}));
}

TEST(Texture2D, ApplyMovesTheRevisionWritesAloneDoNot) {
  Texture2D texture(2, 2);
  const auto revision = texture.revision();
  texture.SetPixel(0, 0, {9, 9, 9, 9});
  EXPECT_EQ(texture.revision(), revision);
  texture.Apply();
  EXPECT_NE(texture.revision(), revision);
}

TEST(Texture2D, PngRoundTripKeepsTexelsAndRowOrder) {
  Texture2D texture(3, 2);
  texture.SetPixels32(0, 0, 3, 2, Block(3, 2, 40));
  const auto png = texture.EncodeToPNG();
  ASSERT_GT(png.size(), 8u);
  // A PNG stream opens with an eight-byte signature that has the letters PNG from index 1 on.
  EXPECT_EQ(png[1], 'P');

  const auto decoded = Texture2D::Decode(png);
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(decoded->width(), 3);
  EXPECT_EQ(decoded->height(), 2);
  const auto a = texture.GetPixels32();
  const auto b = decoded->GetPixels32();
  // The four-iterator form also fails when the lengths differ. The two rows hold different values,
  // so a vertical flip would fail too.
  EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end()));
}

TEST(Texture2D, DecodeRejectsBytesThatAreNoImage) {
  const std::vector<std::uint8_t> junk{1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(Texture2D::Decode(junk), nullptr);
  EXPECT_EQ(Texture2D::Decode({}), nullptr);
}

TEST(Texture2D, NonReadableTextureDropsTexelsOnceUploaded) {
  Texture2D source(2, 2);
  const auto decoded = Texture2D::Decode(source.EncodeToPNG(), /*keep_readable=*/false);
  ASSERT_NE(decoded, nullptr);
  // The texels stay until NoteUploaded, because the upload still needs them. After it, GetPixels32
  // throws while texels_for_upload just comes back empty.
  EXPECT_TRUE(decoded->isReadable());
  decoded->NoteUploaded();
  EXPECT_FALSE(decoded->isReadable());
  EXPECT_THROW((void)decoded->GetPixels32(), std::logic_error);
  EXPECT_TRUE(decoded->texels_for_upload().empty());
}

TEST(Texture2D, DestroyLeavesAnEmptyTexture) {
  Texture2D texture(4, 4);
  texture.Destroy();
  EXPECT_EQ(texture.width(), 0);
  // Unlike a texture that dropped its texels, a destroyed one can still be read: it yields nothing
  // instead of throwing.
  EXPECT_TRUE(texture.GetPixels32().empty());
  EXPECT_TRUE(texture.EncodeToPNG().empty());
}

}  // namespace
}  // namespace engine
