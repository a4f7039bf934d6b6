/*
 * Checks that a PaintedWhenShown component paints its Image's sprite when the object becomes
 * active and lets it go when the object is hidden. Picture() makes a hidden object whose painter
 * counts into paints, and the tests switch it on and off with SetActive and compare the sprite
 * with the count.
 */
#include "ui/helpers/painted_when_shown.h"

#include <gtest/gtest.h>

#include "engine/render/texture_2d.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "engine/ui/image.h"

namespace ui::helpers {
namespace {

struct PaintedWhenShownTest : ::testing::Test {
  PaintedWhenShownTest() { loop.Service<engine::World>(); }

  // A hidden picture whose painter counts its calls.
  engine::GameObject* Picture() {
    engine::GameObject* object = engine::GameObject::Create("Picture");
    // Hidden before the components are added, as adding them to an active object could paint at
    // once and spoil the count.
    object->SetActive(false);
    object->AddComponent<engine::Image>();
    object->AddComponent<PaintedWhenShown>().set_paint([this] {
      ++paints;
      return engine::Sprite::Create(engine::Texture2D::Create(4, 4), 1.0f);
    });
    return object;
  }

  engine::PlayerLoop loop;
  int paints = 0;
};

TEST_F(PaintedWhenShownTest, HoldsTheSpriteOnlyWhileShown) {
  engine::GameObject* picture = Picture();
  auto* image = picture->GetComponent<engine::Image>();
  EXPECT_EQ(image->sprite(), nullptr) << "hidden, it holds no texels";
  EXPECT_EQ(paints, 0);
  picture->SetActive(true);
  EXPECT_NE(image->sprite(), nullptr);
  EXPECT_EQ(paints, 1);
  picture->SetActive(false);
  EXPECT_EQ(image->sprite(), nullptr);
  picture->SetActive(true);
  EXPECT_NE(image->sprite(), nullptr);
  EXPECT_EQ(paints, 2);
}

// The copy brings the painter along, and as the painter holds the fixture's pointer, original and
// copy count into the same paints.
TEST_F(PaintedWhenShownTest, ACopyPaintsItsOwnWhenShown) {
  engine::GameObject* picture = Picture();
  engine::GameObject* copy = engine::GameObject::Instantiate(*picture);
  EXPECT_EQ(paints, 0) << "a hidden copy paints nothing either";
  copy->SetActive(true);
  EXPECT_NE(copy->GetComponent<engine::Image>()->sprite(), nullptr);
  EXPECT_EQ(picture->GetComponent<engine::Image>()->sprite(), nullptr);
  EXPECT_EQ(paints, 1);
}

TEST_F(PaintedWhenShownTest, AnImageWithASpriteKeepsIt) {
  engine::GameObject* picture = Picture();
  auto* image = picture->GetComponent<engine::Image>();
  const auto given = engine::Sprite::Create(engine::Texture2D::Create(2, 2), 1.0f);
  // Set before the first showing, so the component meets a sprite it did not paint: it neither
  // replaces it nor drops it on hiding.
  image->set_sprite(given);
  picture->SetActive(true);
  picture->SetActive(false);
  EXPECT_EQ(image->sprite(), given);
  EXPECT_EQ(paints, 0);
}

}  // namespace
}  // namespace ui::helpers
