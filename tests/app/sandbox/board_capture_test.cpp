/*
 * Renders boards on a 540 by 960 software backend and checks both the scene's geometry and the
 * pixels drawn from it. TwelveBottles builds the level that the tests open through the fixture,
 * and the bot then steps frames so that there is a picture to read. World positions become pixels
 * through the camera, and colours are compared with a small tolerance. The tests cover the board
 * at rest, a pour in progress and the store's confirm sheet over the board.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "board_fixture.h"
#include "engine/render/line_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/software_render_backend.h"
#include "levels/board_layout.h"
#include "platform/store/desktop_store.h"
#include "platform/store/store_confirm_sheet.h"
#include "puzzle/animation/regular_bottle_view.h"
#include "puzzle/controllers/level_utilities.h"

namespace sandbox::testing {
namespace {

using engine::Color32;
using engine::Vector3;

// Renders differ by a little across machines in blending.
constexpr int kTolerance = 3;

// Compares channel by channel and ignores alpha: a difference of 3 in each of red, green and blue
// still matches, while 4 in a single one does not.
bool Near(Color32 a, Color32 b) {
  return std::abs(a.r - b.r) <= kTolerance && std::abs(a.g - b.g) <= kTolerance && std::abs(a.b - b.b) <= kTolerance;
}

// Eleven bottles of colours in play and the need-fill bottle, laid out as
// the level set lays them out.
Game::Configs::LevelConfig TwelveBottles() {
  constexpr int kBottles = 12;
  std::vector<bool> needFill(kBottles, false);
  needFill.back() = true;
  const auto positions = levels::LayoutBottles(needFill);
  Game::Configs::LevelConfig level;
  for (int i = 0; i < kBottles; ++i) {
    Game::Configs::LevelBottleConfig bottle;
    bottle.Position = positions[static_cast<std::size_t>(i)];
    bottle.ViewId = needFill[static_cast<std::size_t>(i)] ? 1 : 0;
    // Cleared so that bottles 9, 10 and 11, which the fill below passes by, start empty whatever
    // the config's default is.
    bottle.StartColorsId.clear();
    // Each bottle starts one colour further on and wraps at nine: bottle 7 gets 7, 8, 0, 1. Every
    // colour therefore occurs exactly four times, enough to fill one bottle.
    if (i < 9)
      for (int layer = 0; layer < 4; ++layer) bottle.StartColorsId.push_back((i + layer) % 9);
    level.Bottles.push_back(bottle);
  }
  level.BottlesNeedFill.push_back({kBottles - 1});
  return level;
}

class BoardCaptureTest : public BoardFixture {
 protected:
  void SetUp() override {
    backend_ = engine::SoftwareRenderBackend::Create(540, 960);
    // A fatal failure here ends SetUp before the null backend is used, and the test body is not
    // run.
    ASSERT_NE(backend_, nullptr);
    auto& render = loop_.Service<engine::RenderSystem>();
    render.set_screen_size(backend_->size());
    render.set_backend(backend_.get());
  }
  // The projected point is used directly as a backend pixel, so the screen size must equal the
  // backend's, which SetUp arranges. Fractions are cut off.
  Color32 PixelAt(Vector3 world) const {
    const Vector3 p = camera_->WorldToScreenPoint(world);
    return backend_->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  Color32 Background() const { return Color32::From(camera_->backgroundColor()); }
  // The picture is for people to look at. No check reads it back, but a failed write fails the
  // test.
  void Save(const char* name) const {
    const auto path = std::filesystem::path(::testing::TempDir()) / name;
    EXPECT_TRUE(backend_->SavePng(path)) << path;
  }
  // Needs an open session and the index of one of its bottles, since neither is checked here.
  puzzle::RegularBottleView& View(int index) { return *session_->Presenters().TryGetValue(index)->View(); }

  std::unique_ptr<engine::SoftwareRenderBackend> backend_;
};

TEST_F(BoardCaptureTest, TwelveBottleBoardIsDrawnInsideTheLevelAreaWithoutOverlap) {
  Open(TwelveBottles());
  bot_->Step(2);
  Save("board_12_bottles.png");

  std::vector<engine::Bounds> boxes;
  for (const auto& [index, presenter] : session_->Presenters()) boxes.push_back(presenter->BoundsView());
  ASSERT_EQ(boxes.size(), 12u);
  // With the centre at (0, -0.4) and a size of 5 by 8.5, the area runs from (-2.5, -4.65) to (2.5,
  // 3.85).
  const Vector3 lo = kArea.centre - Vector3{kArea.size.x / 2, kArea.size.y / 2, 0};
  const Vector3 hi = kArea.centre + Vector3{kArea.size.x / 2, kArea.size.y / 2, 0};
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_GE(boxes[i].min().x, lo.x - 1e-3f) << i;
    EXPECT_GE(boxes[i].min().y, lo.y - 1e-3f) << i;
    EXPECT_LE(boxes[i].max().x, hi.x + 1e-3f) << i;
    EXPECT_LE(boxes[i].max().y, hi.y + 1e-3f) << i;
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      // Two boxes are apart when one ends before the other begins on either axis. Touching edges
      // count as apart.
      const bool apart = boxes[i].max().x <= boxes[j].min().x || boxes[j].max().x <= boxes[i].min().x ||
                         boxes[i].max().y <= boxes[j].min().y || boxes[j].max().y <= boxes[i].min().y;
      EXPECT_TRUE(apart) << "bottles " << i << " and " << j << " overlap";
    }
    EXPECT_FALSE(Near(PixelAt(boxes[i].center), Background())) << "bottle " << i << " is drawn";
  }
  // Nothing of the board outside the area: a ring just outside it is bare.
  constexpr float kStep = 0.25f, kOutside = 0.05f;
  // The rows lie at y = -4.70 and 3.90. The upper one stays below the colour orders, whose area
  // starts at 4.0, so they cannot be mistaken for a stray part of the board.
  for (float x = lo.x; x <= hi.x; x += kStep) {
    EXPECT_TRUE(Near(PixelAt({x, lo.y - kOutside, 0}), Background())) << x;
    EXPECT_TRUE(Near(PixelAt({x, hi.y + kOutside, 0}), Background())) << x;
  }
  for (float y = lo.y; y <= hi.y; y += kStep) {
    EXPECT_TRUE(Near(PixelAt({lo.x - kOutside, y, 0}), Background())) << y;
    EXPECT_TRUE(Near(PixelAt({hi.x + kOutside, y, 0}), Background())) << y;
  }
}

TEST_F(BoardCaptureTest, MidPourShowsTheTiltedSourceOverTheDestinationWithItsStream) {
  Open(TwelveBottles());
  // Bottle 0's top layer into the empty bottle 9.
  ASSERT_TRUE(bot_->TryPour({0, 9}, 60));
  auto& pour = *View(0).WaterPourAnimation;
  // The source has to travel before it pours, so this waits for the first started pour. The limit
  // of 600 frames, ten seconds of game time, keeps a pour that never starts from hanging the test;
  // the assertion below then fails.
  for (int i = 0; i < 600 && pour.startedPours() == 0; ++i) bot_->Step();
  ASSERT_TRUE(pour.isPouring());
  bot_->Step(12);  // well into the stream
  Save("mid_pour.png");

  const Vector3 sourceNeck = View(0).BottleView->NeckPivot().position();
  const Vector3 destinationNeck = View(9).BottleView->NeckPivot().position();
  const float bottleWidth = View(9).BottleView->Bounds().size().x;
  EXPECT_GT(sourceNeck.y, destinationNeck.y) << "the source is held above";
  EXPECT_LT(std::abs(sourceNeck.x - destinationNeck.x), 2 * bottleWidth) << "over the destination";
  const float tilt = View(0).transform().localEulerAngles().z;
  // Euler angles may be reported as 0 to 360, so the angle is folded to the shorter way round: 300
  // counts as 60. A tilt to either side passes.
  EXPECT_GT(std::min(std::abs(tilt), 360 - std::abs(tilt)), 30.0f) << "tilted";

  ASSERT_TRUE(View(0).PourLineView->isPouring());
  const engine::LineRenderer* stream = View(0).PourLineView->instanceLineRenderer();
  ASSERT_NE(stream, nullptr);
  const auto& line = *stream;
  ASSERT_TRUE(line.gameObject().activeInHierarchy()) << "the stream runs";
  int streamPixels = 0;
  // The line's points are taken through its own transform to world space before projection. One
  // point that differs from the background is enough.
  for (int i = 0; i < line.positionCount(); ++i)
    if (!Near(PixelAt(line.transform().TransformPoint(line.GetPosition(i))), Background())) ++streamPixels;
  EXPECT_GT(streamPixels, 0) << "the stream is drawn";
}

// A store that only asks: whatever the player answers waits unread.
struct SilentStoreListener final : platform::store::IDesktopStoreListener {
  void OnInitializeFailed(platform::store::StoreInitFailure, const std::string&) override {}
  platform::store::ProcessingResult ProcessPurchase(const platform::store::DesktopTransaction&) override {
    return platform::store::ProcessingResult::Pending;
  }
  void OnPurchaseFailed(const std::string&, platform::store::StorePurchaseFailure) override {}
  void OnInitialized() override {}
};

// The desktop store's confirm sheet as the player meets it over a level:
// the board shaded above the sheet, Buy the primary button.
TEST_F(BoardCaptureTest, TheStoresConfirmSheetShadesTheBoardItCovers) {
  using platform::store::DesktopProductKind;
  Open(TwelveBottles());
  bot_->Step(2);
  // Read before the store exists, from the top left corner, which the sheet leaves uncovered; the
  // same pixel is read again once the sheet is up.
  const Color32 unshaded = backend_->ReadPixel(5, 950);
  platform::store::DesktopStore store(
      loop_, {{"glimo.bundle.starter", DesktopProductKind::Consumable, "$1.99", "1.99", "USD"}},
      data_.path() / "DesktopStore" / "Transactions.json", "key");
  // With no automatic answer the purchase question stays open, so the sheet is still there to be
  // captured and asking() has a value below.
  store.SetAutomaticAnswer(std::nullopt);
  platform::store::ShowPurchasesInWindow(store);
  SilentStoreListener listener;
  store.Initialize(listener, {{"glimo.bundle.starter", DesktopProductKind::Consumable}});
  loop_.StepFrame(kFrame);
  store.InitiatePurchase("glimo.bundle.starter");
  bot_->Step(2);
  Save("store_confirm_sheet_over_board.png");

  ASSERT_TRUE(store.asking().has_value());
  const Color32 shaded = backend_->ReadPixel(5, 950);
  // The sum of the three channels serves as brightness, so any darkening passes, whatever the
  // board's colour at that corner.
  EXPECT_LT(shaded.r + shaded.g + shaded.b, unshaded.r + unshaded.g + unshaded.b) << "the board is shaded";
  EXPECT_GT(backend_->ReadPixel(480, 200).r, 200) << "the sheet is light";
  const Color32 buy = backend_->ReadPixel(390, 80);
  EXPECT_GT(buy.g, buy.r) << "Buy is the primary button";
}

}  // namespace
}  // namespace sandbox::testing
