/*
 * Exercises a slider, a dropdown and an input field, partly through pointer input and partly
 * through their setters. The fixture builds a canvas with a raycaster and one slider, then steps a
 * frame; pointer events queued by a test are handled when the loop steps again. The range test
 * calls the controls directly and needs no further frames.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/runtime/player_loop.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_label.h"
#include "ui_test_objects.h"

namespace engine {
namespace {

// A 400-wide slider in the middle of a 600 x 200 overlay canvas.
class ControlsTest : public ::testing::Test {
 protected:
  ControlsTest() {
    loop.Service<RenderSystem>().set_screen_size({600, 200});
    RectTransform& root = MakeRect("Canvas");
    root.gameObject().AddComponent<Canvas>();
    root.gameObject().AddComponent<GraphicRaycaster>();
    RectTransform& rect = MakeRect("Slider", &root);
    rect.set_sizeDelta({400, 40});
    rect.gameObject().AddComponent<Image>();
    slider = &rect.gameObject().AddComponent<Slider>();
    loop.StepFrame(1.0 / 60);
  }

  PlayerLoop loop;
  Slider* slider = nullptr;
};

TEST_F(ControlsTest, SliderFollowsThePointerAcrossItsRect) {
  slider->set_minValue(0);
  slider->set_maxValue(10);
  slider->set_wholeNumbers(true);
  std::vector<float> values;
  Subscription s = slider->onValueChanged().Subscribe([&](float v) { values.push_back(v); });
  Input& input = loop.Service<Input>();
  // The rect spans x 100 to 500, so 300 is half way: 5 on a range of 0 to 10.
  input.QueuePointer({300, 100}, true);  // the middle
  loop.StepFrame(1.0 / 60);
  input.QueuePointerMove({480, 100});  // past the right end
  loop.StepFrame(1.0 / 60);
  // Releasing where the pointer already is raises no third value.
  input.QueuePointer({480, 100}, false);
  loop.StepFrame(1.0 / 60);
  EXPECT_EQ(values, (std::vector<float>{5, 10}));
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 1);

  // The press near the left end would pull the value down if the slider still took input.
  slider->set_interactable(false);
  input.QueuePointer({120, 100}, true);
  loop.StepFrame(1.0 / 60);
  EXPECT_EQ(slider->value(), 10);
}

TEST_F(ControlsTest, ValuesAreKeptInRange) {
  slider->set_maxValue(2);
  slider->set_value(7);
  EXPECT_EQ(slider->value(), 2);
  // The minimum is left at its default, so -3 comes back as 0.
  slider->SetValueWithoutNotify(-3);
  EXPECT_EQ(slider->value(), 0);

  Dropdown& dropdown = MakeRect("Dropdown").gameObject().AddComponent<Dropdown>();
  dropdown.captionText = &MakeRect("Caption").gameObject().AddComponent<TextLabel>();
  dropdown.AddOptions({"a", "b"});
  int raised = 0;
  Subscription d = dropdown.onValueChanged().Subscribe([&](int) { ++raised; });
  // Two options give indices 0 and 1, so 9 becomes 1. Setting 1 again is no change, which is why
  // raised stays at 1.
  dropdown.set_value(9);
  EXPECT_EQ(dropdown.value(), 1);
  EXPECT_EQ(dropdown.captionText->text(), "b");
  dropdown.set_value(1);
  EXPECT_EQ(raised, 1);

  InputField& field = MakeRect("Field").gameObject().AddComponent<InputField>();
  field.set_contentType(InputField::ContentType::Password);
  // Masking affects displayText alone; text keeps the typed characters, as the last check shows.
  field.Edit("1234");
  EXPECT_EQ(field.displayText(), "****");
  field.set_interactable(false);
  field.Edit("no");
  EXPECT_EQ(field.text(), "1234");
}

}  // namespace
}  // namespace engine
