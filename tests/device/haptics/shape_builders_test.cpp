/*
 * Pins down the arithmetic of the three shape builders, which turn the same steps of buzzes, ramps
 * and pauses into waveforms for devices of different ability. A table of cases runs through one
 * parameterized test: it builds the shape, registers it through the Android wrapper, and compares
 * the waveform stored by the device's helper with the expected numbers. Two single tests then
 * cover the builder's own state, after registering and after a raw trigger.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "device/haptics/android_native_wrapper.h"
#include "device/haptics/shape_builder_amplitude.h"
#include "device/haptics/shape_builder_off_on_intervals.h"
#include "device/haptics/shape_builder_short_buzz.h"
#include "haptic_device_fixture.h"

namespace device {
namespace {

using namespace Calmorren::HapticFeedback;
using Timings = std::vector<std::int64_t>;
using Amplitudes = std::vector<std::int32_t>;

// Amplitude pairs a duration with a strength per entry. OnOff has no strengths and imitates them
// by alternating off and on times, starting with an off time. ShortBuzz lists only the waits that
// go with its buzzes and ignores the strength.
enum class Kind { Amplitude, OnOff, ShortBuzz };

std::shared_ptr<BaseShapeBuilder> MakeBuilder(Kind kind, std::shared_ptr<IAndroidNativeWrapper> wrapper) {
  switch (kind) {
    case Kind::Amplitude: return std::make_shared<ShapeBuilderAmplitude>(std::move(wrapper));
    case Kind::OnOff: return std::make_shared<ShapeBuilderOffOnIntervals>(std::move(wrapper));
    case Kind::ShortBuzz: return std::make_shared<ShapeBuilderShortBuzz>(std::move(wrapper));
  }
  // Reached only for a value outside the enumeration, since the switch returns for the three kinds
  // it has.
  return nullptr;
}

struct Shape {
  const char* name;
  Kind kind;
  // Takes the interface, so the same kind of step list can be run on whichever builder the case
  // names.
  std::function<void(IShapeBuilder&)> steps;
  // In milliseconds. For OnOff the first entry is the initial off time, so {0, 8, 9} means start
  // at once, 8 on, 9 off.
  Timings timings;
  // One entry per timing for the Amplitude kind, from 1 to 255 for a buzz and 0 for a pause; empty
  // for the other two kinds.
  Amplitudes amplitudes;
};

class ShapeBuilders : public ::testing::TestWithParam<Shape> {
 protected:
  // Declared before the wrapper so that the device is in place when the wrapper is made.
  testing::HapticDevice device_;
  std::shared_ptr<AndroidNativeWrapper> wrapper_ = std::make_shared<AndroidNativeWrapper>();
};

// The parentheses matter: they ask for a number of equal entries, while braces would make a list
// of the two numbers.
Timings Repeat(std::int64_t value, int times) { return Timings(times, value); }
// Takes its first list by value, so the caller's list is not changed by the appending.
Timings Join(Timings a, const Timings& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The registered waveform is what the helper receives, exactly.
TEST_P(ShapeBuilders, RegisterSendsTheWorkedWaveform) {
  const Shape& shape = GetParam();
  auto builder = MakeBuilder(shape.kind, wrapper_);
  builder->Reset();
  shape.steps(*builder);
  const auto registered = builder->Register();
  // Registering returns a general shape. The cached kind carries the id under which the helper
  // stored the waveform, and the cast gives null for another kind, which the next check catches
  // before the id is used.
  const auto* cached = dynamic_cast<const NativeCachedShape*>(registered.get());
  ASSERT_NE(cached, nullptr);
  const auto waveform = device_.helper().Shape(cached->id);
  EXPECT_EQ(waveform.timings, shape.timings);
  EXPECT_EQ(waveform.amplitudes, shape.amplitudes);
}

// OnOff repeats a pair chosen by strength as often as it fits, at least once. At 0.4 the pair is
// 15 on and 8 off, 23 ms, so 100 ms hold four; at full strength it is 30 and 5, so 100 ms hold
// two, and a pause of 50 turns the last 5 into 55. A 10 ms buzz still keeps its one pair of 15 ms.
// ShortBuzz counts 100 ms per buzz and raises shorter pauses to 100, so pauses of 30 and 120 give
// 220.
INSTANTIATE_TEST_SUITE_P(
    WorkedResults, ShapeBuilders,
    ::testing::Values(
        Shape{"AmplitudeBuzz30At015", Kind::Amplitude, [](IShapeBuilder& b) { b.Buzz(30, 0.15f); }, {30}, {39}},
        Shape{"AmplitudeBuzz100At04", Kind::Amplitude, [](IShapeBuilder& b) { b.Buzz(100, 0.4f); }, {100}, {102}},
        Shape{"AmplitudeRamp500From0To05",
              Kind::Amplitude,
              [](IShapeBuilder& b) { b.Ramp(500, 0.0f, 0.5f); },
              Join(Repeat(20, 23), {40}),
              {6, 11, 16, 22, 27, 32, 38, 43, 48, 54, 59, 64, 70, 75, 80, 85, 91, 96, 101, 107, 112, 117, 123, 128}},
        Shape{
            "AmplitudeRamp10From0To1", Kind::Amplitude, [](IShapeBuilder& b) { b.Ramp(10, 0.0f, 1.0f); }, {30}, {255}},
        Shape{"OnOffBuzz100At04",
              Kind::OnOff,
              [](IShapeBuilder& b) { b.Buzz(100, 0.4f); },
              {0, 15, 8, 15, 8, 15, 8, 15, 8},
              {}},
        Shape{"OnOffBuzz30At015", Kind::OnOff, [](IShapeBuilder& b) { b.Buzz(30, 0.15f); }, {0, 8, 9}, {}},
        Shape{"OnOffDoubleBuzz",
              Kind::OnOff,
              [](IShapeBuilder& b) { b.Buzz(100, 1.0f).Pause(50).Buzz(100, 1.0f); },
              {0, 30, 5, 30, 55, 30, 5, 30, 5},
              {}},
        Shape{"OnOffRamp220From01To05",
              Kind::OnOff,
              [](IShapeBuilder& b) { b.Ramp(220, 0.1f, 0.5f); },
              {0, 7, 9, 7, 9, 7, 9, 8, 9, 9, 9, 10, 9, 11, 8, 12, 8, 13, 8, 15, 7, 17, 7, 17, 7},
              {}},
        Shape{"ShortBuzzDoubleBuzz",
              Kind::ShortBuzz,
              [](IShapeBuilder& b) { b.Buzz(100, 1.0f).Pause(50).Buzz(100, 1.0f); },
              {200, 100},
              {}},
        // Edge cases of the same arithmetic.
        Shape{"AmplitudeShortBuzzIsRaised", Kind::Amplitude, [](IShapeBuilder& b) { b.Buzz(5, 0.0f); }, {10}, {1}},
        Shape{"AmplitudePauseIsNotRaised", Kind::Amplitude, [](IShapeBuilder& b) { b.Pause(5); }, {5}, {0}},
        Shape{"AmplitudeRampMergesIntoANearBuzz",
              Kind::Amplitude,
              [](IShapeBuilder& b) { b.Buzz(100, 100.0f / 255).Ramp(40, 0.4f, 0.4f); },
              {120, 20},
              {100, 102}},
        Shape{"AmplitudeRamp45IsOneEntry",
              Kind::Amplitude,
              [](IShapeBuilder& b) { b.Ramp(45, 0.0f, 1.0f); },
              {45},
              {255}},
        Shape{"AmplitudeRampFromTheLastScale",
              Kind::Amplitude,
              [](IShapeBuilder& b) { b.Buzz(20, 1.0f).Ramp(10, 1.0f); },
              {50},
              {255}},
        Shape{"OnOffShortBuzzKeepsOnePair", Kind::OnOff, [](IShapeBuilder& b) { b.Buzz(10, 0.0f); }, {0, 5, 10}, {}},
        Shape{"OnOffPauseLengthensTheInitialOffTime", Kind::OnOff, [](IShapeBuilder& b) { b.Pause(5); }, {10}, {}},
        Shape{"OnOffRamp199IsABuzz",
              Kind::OnOff,
              [](IShapeBuilder& b) { b.Ramp(199, 0.0f, 1.0f); },
              {0, 30, 5, 30, 5, 30, 5, 30, 5, 30, 5},
              {}},
        Shape{"ShortBuzzKeepsThePausesAfterTheLastBuzz",
              Kind::ShortBuzz,
              [](IShapeBuilder& b) { b.Ramp(500, 0.0f, 1.0f).Pause(20).Pause(150); },
              {200, 350},
              {}},
        Shape{"ShortBuzzPausesOnly", Kind::ShortBuzz, [](IShapeBuilder& b) { b.Pause(30).Pause(120); }, {220}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShapeBuilderRegister, StartsANewShapeWithTheNextId) {
  testing::HapticDevice device;
  ShapeBuilderAmplitude builder(std::make_shared<AndroidNativeWrapper>());
  const auto first = builder.Buzz(30, 1.0f).Register();
  // Registering empties the builder, so the second shape holds just its pause of 40 ms and nothing
  // of the first buzz.
  EXPECT_TRUE(builder.ShapeContainer().Timings.empty());
  const auto second = builder.Pause(40).Register();
  ASSERT_NE(dynamic_cast<NativeCachedShape*>(second.get()), nullptr);
  EXPECT_NE(static_cast<int>(*dynamic_cast<NativeCachedShape*>(first.get())),
            static_cast<int>(*dynamic_cast<NativeCachedShape*>(second.get())));
  EXPECT_EQ(device.helper().Shape(*dynamic_cast<NativeCachedShape*>(second.get())).timings, Timings{40});
}

TEST(ShapeBuilderTriggerRaw, PlaysOneBuzzAndWipesTheShapeUnderConstruction) {
  testing::HapticDevice device;
  ShapeBuilderOffOnIntervals builder(std::make_shared<AndroidNativeWrapper>());
  // This unfinished buzz is lost below: the raw trigger uses the same builder for its own buzz, so
  // it must not be called while a shape that is still wanted is being built.
  builder.Buzz(100, 1.0f);
  builder.TriggerRaw(30, 0.15f);
  const auto raw = device.helper().CallsOf("triggerRaw");
  ASSERT_EQ(raw.size(), 1u);
  EXPECT_EQ(raw[0].waveform.timings, (Timings{0, 8, 9}));
  // Back to the starting state of the on/off builder, a single initial off time of 0.
  EXPECT_EQ(builder.ShapeContainer().Timings, Timings{0});
}

}  // namespace
}  // namespace device
