/*
 * Compares the easing functions with tables of expected values and checks that enum values, names
 * and stored numbers agree. Both seven-column tables are sampled at the shared kTimes, so the
 * column index ties a time to its expected value. The flash eases depend on a sweep count and have
 * a table of their own. A last test converts enum to text and back.
 */
#include "engine/tween/ease.h"

#include <array>
#include <vector>

#include <gtest/gtest.h>

namespace engine::tween {
namespace {

// Column i of each expected row belongs to kTimes[i]. The size 7 is repeated in EaseCase::values
// and in the overshoot test, and the loops run to kTimes.size(), so a longer list here alone would
// read past the end of the rows.
constexpr std::array<float, 7> kTimes = {0, 0.1f, 0.25f, 0.5f, 0.75f, 0.9f, 1};

struct EaseCase {
  Ease ease;
  std::array<float, 7> values;  // at kTimes
};

// Reference values from Penner's equations in their (t, b, c, d) form.
const std::vector<EaseCase> kPennerTable = {
    {Ease::Linear, {0, 0.1f, 0.25f, 0.5f, 0.75f, 0.9f, 1}},
    {Ease::InSine, {0, 0.01231166f, 0.07612047f, 0.2928932f, 0.6173166f, 0.8435655f, 1}},
    {Ease::OutSine, {0, 0.1564345f, 0.3826834f, 0.7071068f, 0.9238795f, 0.9876883f, 1}},
    {Ease::InOutSine, {0, 0.02447174f, 0.1464466f, 0.5f, 0.8535534f, 0.9755283f, 1}},
    {Ease::InQuad, {0, 0.01f, 0.0625f, 0.25f, 0.5625f, 0.81f, 1}},
    {Ease::OutQuad, {0, 0.19f, 0.4375f, 0.75f, 0.9375f, 0.99f, 1}},
    {Ease::InOutQuad, {0, 0.02f, 0.125f, 0.5f, 0.875f, 0.98f, 1}},
    {Ease::InCubic, {0, 0.001f, 0.015625f, 0.125f, 0.421875f, 0.729f, 1}},
    {Ease::OutCubic, {0, 0.271f, 0.578125f, 0.875f, 0.984375f, 0.999f, 1}},
    {Ease::InOutCubic, {0, 0.004f, 0.0625f, 0.5f, 0.9375f, 0.996f, 1}},
    {Ease::InQuart, {0, 0.0001f, 0.00390625f, 0.0625f, 0.3164062f, 0.6561f, 1}},
    {Ease::OutQuart, {0, 0.3439f, 0.6835938f, 0.9375f, 0.9960938f, 0.9999f, 1}},
    {Ease::InOutQuart, {0, 0.0008f, 0.03125f, 0.5f, 0.96875f, 0.9992f, 1}},
    {Ease::InQuint, {0, 1e-05f, 0.0009765625f, 0.03125f, 0.2373047f, 0.59049f, 1}},
    {Ease::OutQuint, {0, 0.40951f, 0.7626953f, 0.96875f, 0.9990234f, 0.99999f, 1}},
    {Ease::InOutQuint, {0, 0.00016f, 0.015625f, 0.5f, 0.984375f, 0.99984f, 1}},
    {Ease::InExpo, {0, 0.001953125f, 0.005524272f, 0.03125f, 0.1767767f, 0.5f, 1}},
    {Ease::OutExpo, {0, 0.5f, 0.8232233f, 0.96875f, 0.9944757f, 0.9980469f, 1}},
    {Ease::InOutExpo, {0, 0.001953125f, 0.015625f, 0.5f, 0.984375f, 0.9980469f, 1}},
    {Ease::InCirc, {0, 0.005012563f, 0.03175416f, 0.1339746f, 0.3385622f, 0.5641101f, 1}},
    {Ease::OutCirc, {0, 0.4358899f, 0.6614378f, 0.8660254f, 0.9682458f, 0.9949874f, 1}},
    {Ease::InOutCirc, {0, 0.01010205f, 0.0669873f, 0.5f, 0.9330127f, 0.9898979f, 1}},
    {Ease::InElastic, {0, 0.001953125f, -0.005524272f, -0.015625f, 0.08838835f, -0.25f, 1}},
    {Ease::OutElastic, {0, 1.25f, 0.9116117f, 1.015625f, 1.005524f, 0.9980469f, 1}},
    {Ease::InOutElastic, {0, 0.0003391566f, 0.01196944f, 0.5f, 0.9880306f, 0.9996608f, 1}},
    {Ease::InBack, {0, -0.01431422f, -0.06413656f, -0.0876975f, 0.1825903f, 0.591172f, 1}},
    {Ease::OutBack, {0, 0.408828f, 0.8174097f, 1.087697f, 1.064137f, 1.014314f, 1}},
    {Ease::InOutBack, {0, -0.03751855f, -0.09968184f, 0.5f, 1.099682f, 1.037519f, 1}},
    {Ease::InBounce, {0, 0.011875f, 0.02734375f, 0.234375f, 0.5273438f, 0.924375f, 1}},
    {Ease::OutBounce, {0, 0.075625f, 0.4726562f, 0.765625f, 0.9726562f, 0.988125f, 1}},
    {Ease::InOutBounce, {0, 0.03f, 0.1171875f, 0.5f, 0.8828125f, 0.97f, 1}},
};

TEST(Ease, MatchesPennerReferenceTable) {
  for (const EaseCase& c : kPennerTable) {
    for (std::size_t i = 0; i < kTimes.size(); ++i) {
      EXPECT_NEAR(Evaluate(c.ease, kTimes[i]), c.values[i], 2e-6f) << ToString(c.ease) << " at t=" << kTimes[i];
    }
  }
}

TEST(Ease, BackUsesTheGivenOvershoot) {
  // Out Back with overshoot 3, from the same equations.
  const std::array<float, 7> expected = {0, 0.514f, 1, 1.25f, 1.125f, 1.026f, 1};
  // With u = t - 1, Out Back is 1 + u * u * ((s + 1) * u + s). For s = 3 and t = 0.5 that is 1 +
  // 0.25 * (4 * -0.5 + 3) = 1.25.
  for (std::size_t i = 0; i < kTimes.size(); ++i)
    EXPECT_NEAR(Evaluate(Ease::OutBack, kTimes[i], 3.0f), expected[i], 2e-6f) << "t=" << kTimes[i];
  // With no overshoot the formula shrinks to 1 + u * u * u, which is Out Cubic: both give 0.875 at
  // 0.5.
  EXPECT_NEAR(Evaluate(Ease::OutBack, 0.5f, 0.0f), Evaluate(Ease::OutCubic, 0.5f), 1e-6f);
}

// For the flash eases the overshoot argument is the number of sweeps between 0 and 1, alternately
// up and down. An odd count therefore ends at 1 and an even count at 0.
TEST(Ease, FlashSweepsByItsCount) {
  struct Case {
    Ease ease;
    float overshoot;
    float t;
    float expected;
  };
  // Three sweeps last a third each: up to 1 at 1/3, down to 0 at 2/3, up to 1 again. With one
  // sweep the other variants bend like quadratics: at 0.5, In gives 0.25 and Out gives 0.75.
  const std::vector<Case> cases = {
      {Ease::Flash, 3, 1.0f / 6, 0.5f},     {Ease::Flash, 3, 1.0f / 3, 1},    {Ease::Flash, 3, 0.5f, 0.5f},
      {Ease::Flash, 3, 2.0f / 3, 0},        {Ease::Flash, 3, 1, 1},           {Ease::Flash, 2, 1, 0},
      {Ease::Flash, 2, 0.25f, 0.5f},        {Ease::Flash, 0, 0.5f, 0.5f},  // at least one sweep
      {Ease::InFlash, 1, 0.5f, 0.25f},      {Ease::OutFlash, 1, 0.5f, 0.75f}, {Ease::InOutFlash, 1, 0.25f, 0.125f},
      {Ease::InOutFlash, 1, 0.75f, 0.875f}, {Ease::InFlash, 3, 1, 1},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Evaluate(c.ease, c.t, c.overshoot), c.expected, 1e-5f)
        << ToString(c.ease) << " x" << c.overshoot << " at t=" << c.t;
}

TEST(Ease, NamesRoundTripAndKeepTheirStoredNumbers) {
  for (int value = 0; value <= 35; ++value) {
    const auto ease = static_cast<Ease>(value);
    const auto parsed = ParseEase(ToString(ease));
    // An assert rather than an expect, because the next line dereferences the optional.
    ASSERT_TRUE(parsed.has_value()) << value;
    EXPECT_EQ(*parsed, ease);
  }
  EXPECT_EQ(ParseEase("Custom"), Ease::Custom);
  // These numbers are stored values, so reordering the enum must not shift them. Custom sits at
  // 37, beyond the loop above, and is checked by itself.
  EXPECT_EQ(static_cast<int>(Ease::Custom), 37);
  EXPECT_EQ(static_cast<int>(Ease::Linear), 1);
  EXPECT_EQ(static_cast<int>(Ease::InOutBounce), 31);
  // Names match by exact case, so the lower-case spelling gives no ease.
  EXPECT_EQ(ParseEase("outback"), std::nullopt);
  EXPECT_EQ(ParseEase(""), std::nullopt);
}

}  // namespace
}  // namespace engine::tween
