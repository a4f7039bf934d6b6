#include "ui/techart/value_label.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "engine/ui/image.h"
#include "ui/techart/circle_progressbar.h"

namespace CalMorren::UI {
namespace {

class ValueLabelTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.05;  // four frames a 0.2 s count

  ValueLabelTest() {
    loop_.Service<engine::World>();
    object_ = engine::GameObject::Create("Coins");
    text_ = &object_->AddComponent<engine::TextLabel>();
  }

  CalmorrenValueLabel& MakeLabel(bool withNotification = false) {
    if (withNotification) {
      engine::GameObject* popup = engine::GameObject::Create("Delta", &object_->transform());
      notification_ = &popup->AddComponent<CalmorrenValueNotificationLabel>();
      notification_->label = &popup->AddComponent<engine::TextLabel>();
      notification_->positiveColour = engine::Color{0, 1, 0, 1};
      notification_->negativeColour = engine::Color{1, 0, 0, 1};
    }
    CalmorrenValueLabel& label = object_->AddComponent<CalmorrenValueLabel>(notification_);
    changed_ = label.onValueChanged.Subscribe([this] { shown_.push_back(text_->text()); });
    loop_.StepFrame(0);
    return label;
  }

  engine::PlayerLoop loop_;
  engine::GameObject* object_ = nullptr;
  engine::TextLabel* text_ = nullptr;
  CalmorrenValueNotificationLabel* notification_ = nullptr;
  std::vector<std::string> shown_;
  engine::Subscription changed_;
};

TEST_F(ValueLabelTest, TheFirstWriteRaisesNothingAndRepeatsWriteOnce) {
  CalmorrenValueLabel& label = MakeLabel();
  label.SetValue(500, false);
  EXPECT_EQ(text_->text(), "500");
  EXPECT_TRUE(shown_.empty());
  label.SetValue(750, false);
  label.SetValue(750, false);
  EXPECT_EQ(shown_, std::vector<std::string>{"750"});
}

TEST_F(ValueLabelTest, CountsDownFlooringTowardsTheTargetAndEndsOnIt) {
  CalmorrenValueLabel& label = MakeLabel();
  label.SetValue(100, false);
  label.SetValue(std::int64_t{97}, true);
  EXPECT_TRUE(label.isUpdating());
  loop_.StepFrames(6, kFrame);
  // 0, 0.25, 0.5 and 0.75 of the way: 100, 99.25 -> 99, 98.5 -> 98, 97.75 -> 97.
  EXPECT_EQ(shown_, (std::vector<std::string>{"99", "98", "97"}));
  EXPECT_EQ(label.currentValue(), 97);
  EXPECT_FALSE(label.isUpdating());
}

TEST_F(ValueLabelTest, ZeroDurationWritesTheTargetOneFrameLater) {
  CalmorrenValueLabel& label = MakeLabel();
  label.duration = 0;
  label.SetValue(10, false);
  label.SetValue(20, true);
  EXPECT_EQ(text_->text(), "10");
  loop_.StepFrame(kFrame);
  EXPECT_EQ(shown_, std::vector<std::string>{"20"});
}

TEST_F(ValueLabelTest, AnInactiveObjectJumpsWithoutCountOrNotification) {
  CalmorrenValueLabel& label = MakeLabel(/*withNotification=*/true);
  object_->SetActive(false);
  label.SetValue(300, true);
  EXPECT_EQ(text_->text(), "300");
  EXPECT_FALSE(label.isUpdating());
  EXPECT_EQ(notification_->label->text(), "");
}

TEST_F(ValueLabelTest, ASecondCountRestartsFromTheShownValueAndTheNotificationSumsBoth) {
  CalmorrenValueLabel& label = MakeLabel(/*withNotification=*/true);
  label.SetValue(100, false);
  label.SetValue(200, true);
  EXPECT_EQ(notification_->label->text(), "+100");
  EXPECT_EQ(notification_->label->color(), (engine::Color{0, 1, 0, 1}));
  loop_.StepFrames(2, kFrame);  // 100, then 125 shown
  EXPECT_EQ(label.currentValue(), 125);
  label.SetValue(150, true);
  EXPECT_EQ(notification_->label->text(), "+50");
  loop_.StepFrame(kFrame);
  EXPECT_EQ(label.currentValue(), 125);  // restarts from 125 at time 0
  loop_.StepFrames(6, kFrame);
  EXPECT_EQ(label.currentValue(), 150);
  label.SetValue(90, true);
  EXPECT_EQ(notification_->label->text(), "-60");
  EXPECT_EQ(notification_->label->color(), (engine::Color{1, 0, 0, 1}));
}

TEST_F(ValueLabelTest, ACountCutOffByDisablingSnapsToTheTargetOnEnabling) {
  CalmorrenValueLabel& label = MakeLabel();
  label.SetValue(0, false);
  label.SetValue(1000, true);
  loop_.StepFrames(2, kFrame);
  object_->SetActive(false);
  loop_.StepFrames(10, kFrame);
  EXPECT_EQ(label.currentValue(), 250);
  object_->SetActive(true);
  EXPECT_EQ(text_->text(), "1000");
  EXPECT_FALSE(label.isUpdating());
}

TEST_F(ValueLabelTest, CountsAcrossTheWholeRangeOneWayAndBack) {
  constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  struct Case {
    std::int64_t from, to;
    const char* notification;
  };
  CalmorrenValueLabel& label = MakeLabel(/*withNotification=*/true);
  for (const Case& c : {Case{kLeast, kMost, "+9223372036854775807"}, Case{kMost, kLeast, "-9223372036854775808"}}) {
    label.SetValue(c.from, false);
    label.SetValue(c.to, true);
    EXPECT_EQ(notification_->label->text(), c.notification);
    std::vector<std::int64_t> values{label.currentValue()};
    for (int frame = 0; frame < 8; ++frame) {
      loop_.StepFrame(kFrame);
      values.push_back(label.currentValue());
    }
    EXPECT_EQ(values.back(), c.to);
    for (std::size_t i = 1; i < values.size(); ++i)
      EXPECT_TRUE(c.to > c.from ? values[i] >= values[i - 1] : values[i] <= values[i - 1]) << i;
  }
}

struct FormatCase {
  std::int64_t value;
  bool commas;
  bool monospace;
  const char* text;
};
class ValueLabelFormatTest : public ValueLabelTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(ValueLabelFormatTest, WritesDigitsGroupsAndFixedAdvanceMarkup) {
  CalmorrenValueLabel& label = MakeLabel();
  label.useCommaSeparatorFormat = GetParam().commas;
  label.monospaceFont = GetParam().monospace;
  label.monospaceWidth = 0.6f;
  label.commaSeparatorMonospaceWidth = 0.3f;
  label.SetValue(GetParam().value, false);
  EXPECT_EQ(text_->text(), GetParam().text);
  EXPECT_EQ(label.currentValueString(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ValueLabelFormatTest,
    ::testing::Values(FormatCase{12345, false, false, "12345"}, FormatCase{12345, true, false, "12,345"},
                      FormatCase{-1234567, true, false, "-1,234,567"}, FormatCase{999, true, false, "999"},
                      FormatCase{1234, true, true, "<mspace=0.6em>1<mspace=0.3em>,<mspace=0.6em>234"},
                      FormatCase{42, false, true, "<mspace=0.6em>42"},
                      FormatCase{-2147483648LL, false, false, "-2147483648"}));

TEST(CircleProgressbarTest, ReadsAndWritesTheFillAmount) {
  engine::PlayerLoop loop;
  loop.Service<engine::World>();
  engine::GameObject* object = engine::GameObject::Create("Ring");
  engine::Image& image = object->AddComponent<engine::Image>();
  CircleProgressbar& bar = object->AddComponent<CircleProgressbar>();
  loop.StepFrame(0);
  bar.SetProgress(0.5f);
  EXPECT_FLOAT_EQ(image.fillAmount(), 0.5f);
  bar.SetProgress(1.5f);
  EXPECT_FLOAT_EQ(bar.Progress(), 1);
}

}  // namespace
}  // namespace CalMorren::UI
