#include "engine/runtime/matrix.h"

#include <gtest/gtest.h>

#include "engine/runtime/quaternion.h"

namespace engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
  EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
  EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

struct EulerCase {
  Vector3 in;
  Vector3 out;  // the angles read back, each in [0, 360)
};

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, ReadsBackNormalisedAngles) {
  const Quaternion q = Quaternion::Euler(GetParam().in);
  ExpectNear(q.eulerAngles(), GetParam().out, 1e-2f);
  EXPECT_LT(Angle(Quaternion::Euler(q.eulerAngles()), q), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Table, EulerRoundTrip,
                         ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{0, 0, 90}, {0, 0, 90}},
                                           EulerCase{{0, 0, -90}, {0, 0, 270}}, EulerCase{{0, 0, 450}, {0, 0, 90}},
                                           EulerCase{{30, 45, 60}, {30, 45, 60}},
                                           EulerCase{{-20, 100, 250}, {340, 100, 250}},
                                           EulerCase{{90, 30, 0}, {90, 30, 0}}));

struct RotateCase {
  Vector3 euler;
  Vector3 point;
  Vector3 rotated;
};

class EulerRotation : public ::testing::TestWithParam<RotateCase> {};

// Angles apply about z, then x, then y.
TEST_P(EulerRotation, RotatesPoints) {
  const RotateCase& c = GetParam();
  ExpectNear(Quaternion::Euler(c.euler) * c.point, c.rotated);
  ExpectNear(Matrix4x4::Rotate(Quaternion::Euler(c.euler)).MultiplyVector(c.point), c.rotated);
}

INSTANTIATE_TEST_SUITE_P(Table, EulerRotation,
                         ::testing::Values(RotateCase{{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
                                           RotateCase{{90, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                                           RotateCase{{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
                                           RotateCase{{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},
                                           RotateCase{{0, 90, 90}, {1, 0, 0}, {0, 1, 0}}));

TEST(Quaternion, AngleAxisAndInverse) {
  const Quaternion q = Quaternion::AngleAxis(90, {0, 0, 2});
  ExpectNear(q * Vector3{1, 0, 0}, {0, 1, 0});
  ExpectNear(q.Inverse() * (q * Vector3{3, -1, 2}), {3, -1, 2});
  EXPECT_NEAR(Angle(q, Quaternion::Identity()), 90, 1e-3f);
  EXPECT_EQ(Quaternion::AngleAxis(45, {0, 0, 0}), Quaternion::Identity());
}

TEST(Matrix4x4, TrsScalesThenRotatesThenMoves) {
  const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 0, 90), {2, 2, 2});
  ExpectNear(m.MultiplyPoint3x4({1, 0, 0}), {1, 4, 3});
  ExpectNear(m.MultiplyVector({1, 0, 0}), {0, 2, 0});
  const Matrix4x4 composed =
      Matrix4x4::Translate({1, 2, 3}) * Matrix4x4::Rotate(Quaternion::Euler(0, 0, 90)) * Matrix4x4::Scale({2, 2, 2});
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) EXPECT_NEAR(composed(row, col), m(row, col), 1e-5f);
}

TEST(Matrix4x4, InverseUndoesTheMatrix) {
  const Matrix4x4 m = Matrix4x4::TRS({4, -1, 2}, Quaternion::Euler(30, 60, 10), {2, 0.5f, 3});
  const Matrix4x4 product = m * m.inverse();
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) EXPECT_NEAR(product(row, col), row == col ? 1.0f : 0.0f, 1e-5f);
  EXPECT_NEAR(m.determinant(), 3.0f, 1e-4f);
  EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4{});  // singular
}

TEST(Matrix4x4, MultiplyPointDividesByW) {
  Matrix4x4 m = Matrix4x4::Identity();
  m(3, 3) = 2;
  ExpectNear(m.MultiplyPoint({2, 4, 6}), {1, 2, 3});
  ExpectNear(m.MultiplyPoint3x4({2, 4, 6}), {2, 4, 6});
  EXPECT_EQ(m.GetRow(3).w, 2);
  EXPECT_EQ(m.transpose()(3, 3), 2);
  EXPECT_EQ(Matrix4x4::Translate({7, 8, 9}).GetColumn(3), (Vector4{7, 8, 9, 1}));
}

}  // namespace
}  // namespace engine
