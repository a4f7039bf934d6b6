/*
 * Checks that the controller carries its public floats to the chest shader's properties, puts them
 * back to rest, and gives a copied object its own material. One table pairs ten fields with their
 * property names and rest values, and the tests walk it in the same order to write and to read.
 * Two position offsets have no field, so they are set and read on the material directly.
 */
#include "meta/chest/chest_material_controller.h"

#include <gtest/gtest.h>

#include "engine/render/shader.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"

namespace meta {
namespace {

// The field is a pointer to member, so one loop can write any of the floats on a given controller.
struct PropertyCase {
  float ChestMaterialController::*field;
  const char* property;
  // What the property reads after a reset: 1 for the two stretches, which leaves the size as it
  // is, and 0 for the rest.
  float rest;
};

const std::vector<PropertyCase>& Driven() {
  using C = ChestMaterialController;
  static const std::vector<PropertyCase> cases{
      {&C::lidRotation, "_LidRotation", 0},
      {&C::glowAmount, "_GlowAmount", 0},
      {&C::horizontalOffset, "_HorizontalOffset", 0},
      {&C::verticalOffset, "_VerticalOffset", 0},
      {&C::verticalSquashSize, "_VerticalSquashSize", 0},
      {&C::horizontalSquashSize, "_HorizontalSquashSize", 0},
      {&C::depthSquashSize, "_DepthSquashSize", 0},
      {&C::depthOffset, "_DepthSquashOffset", 0},
      {&C::horizontalStretch, "_HorizontalStretch", 1},
      {&C::verticalStretch, "_VerticalStretch", 1},
  };
  return cases;
}

class ChestMaterialControllerTest : public ::testing::Test {
 protected:
  ChestMaterialControllerTest() {
    // Asks for the world first, so that it exists when the chest object is created in it.
    loop.Service<engine::World>();
    controller = &engine::GameObject::Create("Chest")->AddComponent<ChestMaterialController>();
    controller->chestMaterial = std::make_shared<engine::Material>("Glimo/Chest");
  }
  [[nodiscard]] float Read(const char* property) const {
    return controller->chestMaterial->GetFloat(engine::Shader::PropertyToID(property));
  }

  engine::PlayerLoop loop;
  ChestMaterialController* controller = nullptr;
};

TEST_F(ChestMaterialControllerTest, EachFloatDrivesItsOwnProperty) {
  // Each field gets a different value, 0.25, 0.75, 1.25 and so on, so two properties that were
  // swapped would show up.
  float value = 0.25f;
  for (const PropertyCase& c : Driven()) {
    controller->*c.field = value;
    value += 0.5f;
  }
  const auto& ids = ChestMaterialController::Ids();
  controller->chestMaterial->SetFloat(ids.horizontalPositionOffset, 3);
  controller->chestMaterial->SetFloat(ids.verticalPositionOffset, -2);
  controller->UpdateMaterial();
  // Starts again from the same value, since the second walk has to repeat the sequence of the
  // first.
  value = 0.25f;
  for (const PropertyCase& c : Driven()) {
    EXPECT_FLOAT_EQ(Read(c.property), value) << c.property;
    value += 0.5f;
  }
  EXPECT_FLOAT_EQ(Read("_HorizontalPositionOffset"), 3) << "the position offsets are left as they are";
  EXPECT_FLOAT_EQ(Read("_VerticalPositionOffset"), -2);
}

TEST_F(ChestMaterialControllerTest, ResettingPutsAllTwelveAtRest) {
  // 0.7 is the rest value of none of them, so a property that the reset missed would be noticed.
  for (const PropertyCase& c : Driven()) controller->*c.field = 0.7f;
  controller->UpdateMaterial();
  const auto& ids = ChestMaterialController::Ids();
  controller->chestMaterial->SetFloat(ids.horizontalPositionOffset, 3);
  controller->chestMaterial->SetFloat(ids.verticalPositionOffset, 4);
  // Writes the material itself: the values are read back with no UpdateMaterial in between.
  controller->ResetCellMaterial();
  for (const PropertyCase& c : Driven()) EXPECT_FLOAT_EQ(Read(c.property), c.rest) << c.property;
  EXPECT_FLOAT_EQ(Read("_HorizontalPositionOffset"), 0);
  EXPECT_FLOAT_EQ(Read("_VerticalPositionOffset"), 0);
}

TEST_F(ChestMaterialControllerTest, ACopyHasAMaterialOfItsOwn) {
  // Sets the field only. The original is never asked to update its material, so a glow other than
  // 0 there could only come from the copy writing to a shared one.
  controller->glowAmount = 1;
  engine::GameObject* copy = engine::GameObject::Instantiate(controller->gameObject());
  auto* copied = copy->GetComponent<ChestMaterialController>();
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied->chestMaterial, controller->chestMaterial);
  copied->UpdateMaterial();
  EXPECT_FLOAT_EQ(Read("_GlowAmount"), 0) << "the original's material is untouched";
}

}  // namespace
}  // namespace meta
