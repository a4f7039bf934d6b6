/*
 * Checks the texture that holds the bottles' colours, with a column for each handler and a row for
 * each colour. Handlers take the changes and the service writes them to the texture in a later
 * frame, so a test sets colours, steps the loop and only then reads texels. The texture's revision
 * shows how many uploads have happened. The service also gives each handler's material the texture
 * and its size, and hands a released column to the next Create.
 */
#include "puzzle/view/colors_map_service.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/async/awaitables.h"
#include "engine/render/shader.h"
#include "engine/runtime/player_loop.h"
#include "engine/tween/tween_manager.h"

namespace puzzle {
namespace {

using engine::Color;
using engine::Color32;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

class ColorsMapServiceTest : public testing::Test {
 protected:
  std::shared_ptr<engine::Material> NewMaterial() { return std::make_shared<engine::Material>("Glimo/Water"); }
  // Rises by one with each upload, so the difference between two readings counts the uploads
  // between them.
  std::uint64_t Revision() const { return service_.colorsMapTexture()->revision(); }
  // The vector holds 1/width, 1/height, width and height: a map 2 wide and 4 high gives 0.5, 0.25,
  // 2, 4.
  engine::Vector4 TexelSize(const engine::Material& m) const {
    return m.GetVector(engine::Shader::PropertyToID("_ColorsMap_TexelSize"));
  }

  // Declared before the service, so the loop still exists while the service is destroyed.
  engine::PlayerLoop loop_;
  ColorsMapService service_;
};

TEST_F(ColorsMapServiceTest, ColumnsFollowCreationAndTheMapIsAsWideAsTheBottles) {
  // The pointers are kept while more handlers are created, so a handler must stay at its address
  // as the service grows.
  std::vector<ColorsMapService::Handler*> handlers;
  // The lengths are 2, 0, 3 and 1: the empty column still counts towards the width of 4, and the
  // longest one sets the height of 3.
  const std::vector<std::vector<Color>> columns = {{kRed, kGreen}, {}, {kBlue, kBlue, kRed}, {kGreen}};
  for (const auto& colors : columns) {
    handlers.push_back(&service_.Create(NewMaterial()));
    handlers.back()->SetColors(colors);
  }
  for (std::size_t i = 0; i < handlers.size(); ++i) EXPECT_EQ(handlers[i]->XOffset(), static_cast<int>(i));
  loop_.StepFrame(1.0 / 60);
  const auto& texture = *service_.colorsMapTexture();
  EXPECT_EQ(texture.width(), 4);
  EXPECT_EQ(texture.height(), 3);
  EXPECT_EQ(texture.filterMode(), engine::FilterMode::Point);
  for (std::size_t x = 0; x < columns.size(); ++x)
    for (std::size_t y = 0; y < columns[x].size(); ++y)
      EXPECT_EQ(texture.GetPixel(static_cast<int>(x), static_cast<int>(y)), Color32::From(columns[x][y]))
          << x << "," << y;
}

TEST_F(ColorsMapServiceTest, ChangesOfOneFrameShareOneUploadInTheNextUpdate) {
  auto& a = service_.Create(NewMaterial());
  auto& b = service_.Create(NewMaterial());
  a.SetColors(std::vector<Color>{kRed});
  b.SetColors(std::vector<Color>{kRed});
  loop_.StepFrame(1.0 / 60);
  // The frame before this has uploaded the starting colours, so the count begins from a map with
  // nothing pending.
  const auto before = Revision();

  a.SetColor(0, kGreen);
  b.SetColor(0, kBlue);
  EXPECT_TRUE(service_.updateScheduled());
  EXPECT_EQ(Revision(), before) << "nothing is written before the next update";
  loop_.StepFrame(1.0 / 60);
  EXPECT_EQ(Revision(), before + 1);
  EXPECT_EQ(service_.colorsMapTexture()->GetPixel(0, 0), Color32::From(kGreen));
  EXPECT_EQ(service_.colorsMapTexture()->GetPixel(1, 0), Color32::From(kBlue));
  loop_.StepFrame(1.0 / 60);
  EXPECT_EQ(Revision(), before + 1) << "a clean map is not uploaded again";
}

// Changes come from tweens in the update and from coroutines resumed in the
// tasks phase, which may run before the service's own flush of that phase:
// either way the upload waits for the next frame, however long after the
// last one the change comes.
TEST_F(ColorsMapServiceTest, EachLaterChangeIsUploadedInTheFrameAfterIt) {
  auto& a = service_.Create(NewMaterial());
  a.SetColors(std::vector<Color>{kRed});
  loop_.StepFrame(1.0 / 60);
  const auto before = Revision();
  // After these quiet frames no upload is pending, so the next change has to schedule one by
  // itself.
  loop_.StepFrames(30, 1.0 / 60);
  a.SetColor(0, kGreen);
  loop_.StepFrame(1.0 / 60);
  EXPECT_EQ(Revision(), before + 1) << "a change after quiet frames";

  // The closure is kept in a named variable because the coroutine reaches its captures through it
  // after resuming; a temporary would be gone by then.
  const auto changeInTasks = [&]() -> engine::Task<> {
    co_await engine::NextFrame();
    a.SetColor(0, kBlue);
  };
  const auto task = changeInTasks();
  loop_.StepFrame(1.0 / 60);
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_EQ(Revision(), before + 1) << "a change of the tasks phase waits for the next frame";
  loop_.StepFrame(1.0 / 60);
  EXPECT_EQ(Revision(), before + 2);
  EXPECT_EQ(service_.colorsMapTexture()->GetPixel(0, 0), Color32::From(kBlue));
}

TEST_F(ColorsMapServiceTest, GrowthKeepsOldTexelsAndTellsEveryMaterialTheNewSize) {
  auto first_material = NewMaterial();
  auto& a = service_.Create(first_material);
  a.SetColors(std::vector<Color>{kRed, kGreen});
  loop_.StepFrame(1.0 / 60);
  auto second_material = NewMaterial();
  auto& b = service_.Create(second_material);
  b.SetColor(3, kBlue);  // grows width to 2 and height to 4
  loop_.StepFrame(1.0 / 60);

  const auto& texture = *service_.colorsMapTexture();
  ASSERT_EQ(texture.width(), 2);
  ASSERT_EQ(texture.height(), 4);
  EXPECT_EQ(texture.GetPixel(0, 0), Color32::From(kRed));
  EXPECT_EQ(texture.GetPixel(0, 1), Color32::From(kGreen));
  EXPECT_EQ(texture.GetPixel(1, 3), Color32::From(kBlue));
  EXPECT_EQ(texture.GetPixel(1, 0), (Color32{0, 0, 0, 0})) << "rows below a grown index start clear";
  // The first material was bound while the map had a single column, so it shows that growth also
  // reaches materials bound earlier.
  for (const auto* material : {first_material.get(), second_material.get()}) {
    EXPECT_EQ(TexelSize(*material), (engine::Vector4{0.5f, 0.25f, 2, 4}));
    EXPECT_EQ(material->GetTexture(engine::Shader::PropertyToID("_ColorsMap")), service_.colorsMapTexture());
  }
}

TEST_F(ColorsMapServiceTest, SetColorsKeepsTweensOnlyWhenTheLengthStays) {
  struct Case {
    const char* name;
    std::vector<Color> reset;
    bool tween_survives;
  };
  // Going from two colours to one removes row 1, the very row the tween writes, so the tween has
  // to end; with two colours again the row is still there and the tween goes on.
  const std::vector<Case> cases = {{"same length", {kRed, kRed}, true}, {"other length", {kRed}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& handler = service_.Create(NewMaterial());
    handler.SetColors(std::vector<Color>{kRed, kRed});
    auto tween = handler.DoColor(1, kBlue, 1.0f);
    // The tween lasts a second and only a tenth of it passes here, so if it is inactive below,
    // SetColors ended it.
    loop_.StepFrame(0.1);
    handler.SetColors(c.reset);
    EXPECT_EQ(tween.IsActive(), c.tween_survives);
  }
}

TEST_F(ColorsMapServiceTest, AColourTweenWritesItsColumnUntilItEnds) {
  auto& handler = service_.Create(NewMaterial());
  handler.SetColors(std::vector<Color>{kRed});
  loop_.StepFrame(1.0 / 60);
  handler.DoColors(std::vector<Color>{kBlue}, 0.5f);
  const auto before = Revision();
  // Half a second is about 30 updates, so 40 frames run past the end of the tween, and the bound
  // of 10 uploads leaves ample margin.
  loop_.StepFrames(40, 1.0 / 60);
  EXPECT_GT(Revision(), before + 10) << "one write per update while the tween runs";
  EXPECT_EQ(service_.colorsMapTexture()->GetPixel(0, 0), Color32::From(kBlue));
}

TEST_F(ColorsMapServiceTest, AReleasedColumnIsReusedEmptyAndBoundAtOnce) {
  auto& a = service_.Create(NewMaterial());
  a.SetColors(std::vector<Color>{kRed, kGreen});
  // This second column keeps the map 2 wide, so the released column 0 is reused inside a 2 by 2
  // map.
  service_.Create(NewMaterial()).SetColors(std::vector<Color>{kRed});
  loop_.StepFrame(1.0 / 60);
  service_.Release(a);
  auto material = NewMaterial();
  auto& reused = service_.Create(material);
  // After the release the old reference serves only for its address, to show that the same handler
  // came back.
  EXPECT_EQ(&reused, &a);
  EXPECT_EQ(reused.XOffset(), 0);
  EXPECT_EQ(reused.rowCount(), 0);
  // No frame has run since Create, so the material must get the map's size there and not at the
  // next upload.
  EXPECT_EQ(TexelSize(*material), (engine::Vector4{0.5f, 0.5f, 2, 2}));
}

TEST_F(ColorsMapServiceTest, DisposeDestroysTheMapAndItsColumns) {
  auto& handler = service_.Create(NewMaterial());
  handler.SetColors(std::vector<Color>{kRed});
  // The pointer is taken before Dispose so that the texture can still be examined afterwards.
  const auto texture = service_.colorsMapTexture();
  service_.Dispose();
  // SetColors left an upload scheduled when Dispose came, so this frame also runs the loop over
  // that leftover.
  loop_.StepFrame(1.0 / 60);
  EXPECT_EQ(texture->width(), 0);
  EXPECT_EQ(service_.handlerCount(), 0);
}

}  // namespace
}  // namespace puzzle
