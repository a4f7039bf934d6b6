/*
 * Draws hand-built DrawLists with SoftwareRenderBackend and checks the frame buffer by reading
 * pixels, counting texture uploads and saving a PNG. AddRect puts rectangles into a list,
 * DrawFrame takes the list with a clear colour, and ReadPixel uses coordinates that start at the
 * bottom left. The last two tests create the backend in OnRead mode, where drawing is put off
 * until a pixel is read.
 */
#include "engine/render/software_render_backend.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/render/texture_2d.h"
#include "engine/runtime/log.h"

namespace engine {
namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;

// An axis-aligned screen rectangle as two triangles, uv 0..1 over it.
void AddRect(DrawList& list, SortKey key, Rect r, Color32 color, const Texture2D* texture = nullptr,
             std::optional<Rect> clip = std::nullopt) {
  // Corners run from the bottom left by way of the right side to the top left, so v = 0 is at the
  // bottom. Without a texture the vertex colour shows as it is; textured callers pass white to
  // leave the texels unchanged.
  auto w = list.Begin(key, texture, clip);
  const auto a = w.AddVertex({{r.x, r.y}, color, {0, 0}});
  const auto b = w.AddVertex({{r.xMax(), r.y}, color, {1, 0}});
  const auto c = w.AddVertex({{r.xMax(), r.yMax()}, color, {1, 1}});
  const auto d = w.AddVertex({{r.x, r.yMax()}, color, {0, 1}});
  w.AddQuad(a, b, c, d);
}

// Allows for small rounding differences in the rasteriser. Alpha is not compared.
void ExpectNear(Color32 actual, Color32 expected, int tolerance = 2) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
}

// Each test starts with a new frame buffer and an empty draw list. The list is not emptied by
// DrawFrame, so a test can draw it again.
class SoftwareRenderBackendTest : public testing::Test {
 protected:
  void SetUp() override {
    backend_ = SoftwareRenderBackend::Create(kWidth, kHeight);
    ASSERT_NE(backend_, nullptr);
  }
  std::unique_ptr<SoftwareRenderBackend> backend_;
  DrawList list_;
};

TEST_F(SoftwareRenderBackendTest, ClearsAndDrawsWithTheOriginAtTheBottomLeft) {
  AddRect(list_, {}, {0, 0, 16, 8}, {255, 0, 0, 255});
  backend_->DrawFrame(list_, Color::FromHex("#0000FF"));
  ExpectNear(backend_->ReadPixel(4, 2), {255, 0, 0, 255});
  // Near the top of the 48 rows. If y ran downwards, the red rectangle would be here.
  ExpectNear(backend_->ReadPixel(4, kHeight - 2), {0, 0, 255, 255});
  ExpectNear(backend_->ReadPixel(30, 2), {0, 0, 255, 255});
}

TEST_F(SoftwareRenderBackendTest, HigherKeysDrawOverLowerOnesWhateverTheSubmissionOrder) {
  // The 2 in the key against the 1 below decides; drawing in submission order would leave red on
  // top.
  AddRect(list_, {0, {2, 0, 0}, {}}, {0, 0, 32, 32}, {0, 255, 0, 255});  // submitted first, drawn last
  AddRect(list_, {0, {1, 0, 0}, {}}, {0, 0, 32, 32}, {255, 0, 0, 255});
  backend_->DrawFrame(list_, Color::Black());
  ExpectNear(backend_->ReadPixel(10, 10), {0, 255, 0, 255});
}

TEST_F(SoftwareRenderBackendTest, AlphaBlendsOverWhatIsBelow) {
  AddRect(list_, {}, {0, 0, 32, 32}, {255, 255, 255, 128});
  backend_->DrawFrame(list_, Color::Black());
  // White at alpha 128 over black: 255 * 128 / 255 = 128 in each channel.
  ExpectNear(backend_->ReadPixel(10, 10), {128, 128, 128, 255});
}

TEST_F(SoftwareRenderBackendTest, ClipRectCutsTheCommand) {
  AddRect(list_, {}, {0, 0, 40, 40}, {255, 255, 0, 255}, nullptr, Rect{0, 0, 10, 10});
  backend_->DrawFrame(list_, Color::Black());
  ExpectNear(backend_->ReadPixel(5, 5), {255, 255, 0, 255});
  // Inside the 40 x 40 rectangle but right of the 10 x 10 clip; the next sample is above it.
  ExpectNear(backend_->ReadPixel(20, 5), {0, 0, 0, 255});
  ExpectNear(backend_->ReadPixel(5, 20), {0, 0, 0, 255});
}

TEST_F(SoftwareRenderBackendTest, TexturedQuadShowsTheBottomRowAtTheBottom) {
  // SDL's software sampler is off by about a texel on tiny textures.
  Texture2D texture(16, 16);
  texture.set_filterMode(FilterMode::Point);
  texture.SetPixels32(0, 0, 16, 8, std::vector<Color32>(128, Color32{255, 0, 0, 255}));
  texture.SetPixels32(0, 8, 16, 8, std::vector<Color32>(128, Color32{0, 255, 0, 255}));
  AddRect(list_, {}, {0, 0, 20, 40}, {255, 255, 255, 255}, &texture);
  backend_->DrawFrame(list_, Color::Black());
  // Sixteen texel rows fill 40 pixels, so the colours meet at y = 20. Samples at 5 and 35 are far
  // enough from there for a one-texel offset not to matter.
  ExpectNear(backend_->ReadPixel(10, 5), {255, 0, 0, 255});
  ExpectNear(backend_->ReadPixel(10, 35), {0, 255, 0, 255});
}

TEST_F(SoftwareRenderBackendTest, UploadsOncePerFrameHoweverOftenTheTextureIsApplied) {
  Texture2D texture(2, 2);
  texture.set_filterMode(FilterMode::Point);
  const std::vector<Color32> red(4, Color32{255, 0, 0, 255});
  const std::vector<Color32> blue(4, Color32{0, 0, 255, 255});
  texture.SetPixels32(0, 0, 2, 2, red);
  AddRect(list_, {}, {0, 0, 20, 20}, {255, 255, 255, 255}, &texture);
  // A second command with the same texture, to show that uploads are counted per texture and frame
  // and not per command.
  AddRect(list_, {0, {1, 0, 0}, {}}, {30, 0, 20, 20}, {255, 255, 255, 255}, &texture);
  backend_->DrawFrame(list_, Color::Black());
  EXPECT_EQ(texture.upload_count(), 1);

  backend_->DrawFrame(list_, Color::Black());  // nothing applied
  EXPECT_EQ(texture.upload_count(), 1);

  texture.SetPixels32(0, 0, 2, 2, red);
  texture.Apply();
  texture.SetPixels32(0, 0, 2, 2, blue);
  texture.Apply();
  backend_->DrawFrame(list_, Color::Black());
  // Blue replaced red before the frame, so one more upload suffices and both rectangles must show
  // blue.
  EXPECT_EQ(texture.upload_count(), 2);
  ExpectNear(backend_->ReadPixel(10, 10), {0, 0, 255, 255});
  ExpectNear(backend_->ReadPixel(40, 10), {0, 0, 255, 255});
}

TEST_F(SoftwareRenderBackendTest, SavesTheFrameAsAPngThatDecodesToIt) {
  AddRect(list_, {}, {0, 0, 8, 8}, {10, 200, 30, 255});
  backend_->DrawFrame(list_, Color::FromHex("#FFFFFF"));
  const auto path = std::filesystem::temp_directory_path() / "glimo_render_backend_test.png";
  ASSERT_TRUE(backend_->SavePng(path));
  // Sized from the file, so that the read below must return exactly that many bytes.
  std::vector<std::uint8_t> bytes(std::filesystem::file_size(path));
  std::FILE* file = std::fopen(path.string().c_str(), "rb");
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), file), bytes.size());
  // Closed before the removal, as some platforms refuse to delete an open file. Removing it before
  // decoding leaves nothing behind if a later check fails.
  std::fclose(file);
  std::filesystem::remove(path);

  const auto image = Texture2D::Decode(bytes);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width(), kWidth);
  // The green square must come back at the bottom left, so saving and decoding have to agree on
  // the row order; a flipped image would be white here.
  ExpectNear(image->GetPixel(2, 2), {10, 200, 30, 255});
  ExpectNear(image->GetPixel(2, 30), {255, 255, 255, 255});
}

TEST_F(SoftwareRenderBackendTest, SavePngReportsAnUnwritablePath) {
  backend_->DrawFrame(list_, Color::Black());
  // The folder does not exist, so the file cannot be created; the failure is reported as false and
  // not thrown.
  EXPECT_FALSE(backend_->SavePng("/nonexistent-folder/frame.png"));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Frames that nobody reads cost no rasterising; a read draws the last one.
TEST(SoftwareRenderBackendOnRead, RasterisesOnlyTheFrameWhosePixelsAreRead) {
  auto backend = SoftwareRenderBackend::Create(kWidth, kHeight, SoftwareRenderBackend::Rasterize::OnRead);
  ASSERT_NE(backend, nullptr);
  // Used by the first frame alone, so its upload count tells whether that frame was ever
  // rasterised.
  Texture2D texture(2, 2);
  texture.SetPixels32(0, 0, 2, 2, std::vector<Color32>(4, Color32{255, 0, 0, 255}));
  DrawList first;
  AddRect(first, {}, {0, 0, 20, 20}, {255, 255, 255, 255}, &texture);
  backend->DrawFrame(first, Color::Black());
  DrawList last;
  AddRect(last, {}, {0, 0, 20, 20}, {0, 255, 0, 255});
  backend->DrawFrame(last, Color::Black());
  EXPECT_EQ(backend->rasterized_frames(), 0);
  EXPECT_EQ(texture.upload_count(), 0) << "nothing reached the frame buffer";

  ExpectNear(backend->ReadPixel(10, 10), {0, 255, 0, 255});
  // The second read uses the pixels the first one produced, which keeps the frame count below at
  // 1.
  ExpectNear(backend->ReadPixel(30, 10), {0, 0, 0, 255});
  EXPECT_EQ(backend->rasterized_frames(), 1) << "the last frame, once";
  EXPECT_EQ(texture.upload_count(), 0) << "the earlier frame was never drawn";
}

// The frame buffer starts transparent black, read before anything is drawn;
// one of no texels is refused.
TEST(SoftwareRenderBackendOnRead, StartsTransparentBlack) {
  auto backend = SoftwareRenderBackend::Create(kWidth, kHeight, SoftwareRenderBackend::Rasterize::OnRead);
  ASSERT_NE(backend, nullptr);
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{kWidth - 1, kHeight - 1}, std::pair{kWidth / 2, kHeight / 3}}) {
    const Color32 texel = backend->ReadPixel(x, y);
    // Compared as integers, so that a failure prints numbers. The points are two opposite corners
    // and one inside.
    EXPECT_EQ((std::array<int, 4>{texel.r, texel.g, texel.b, texel.a}), (std::array<int, 4>{0, 0, 0, 0}))
        << x << "," << y;
  }
  EXPECT_EQ(backend->rasterized_frames(), 0);
  LogCapture log;
  for (const auto& [width, height] : {std::pair{0, kHeight}, std::pair{kWidth, 0}, std::pair{-1, kHeight}})
    EXPECT_EQ(SoftwareRenderBackend::Create(width, height), nullptr) << width << "x" << height;
  // Compares the whole list, so each refused size must log exactly one error, in the order of the
  // calls.
  EXPECT_EQ(log.Messages(LogType::Error),
            (std::vector<std::string>{"cannot create a frame buffer of 0x48", "cannot create a frame buffer of 64x0",
                                      "cannot create a frame buffer of -1x48"}));
}

}  // namespace
}  // namespace engine
