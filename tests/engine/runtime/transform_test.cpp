#include "engine/runtime/transform.h"

#include <gtest/gtest.h>

#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"

namespace engine {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << "x";
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << "y";
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << "z";
}

struct Pose {
  Vector3 position;
  Vector3 euler;
  Vector3 scale = Vector3::One();
};

class TransformTest : public ::testing::Test {
 protected:
  Transform& Make(const char* name, const Pose& pose, Transform* parent = nullptr) {
    Transform& t = GameObject::Create(name, parent)->transform();
    t.set_localPosition(pose.position);
    t.set_localEulerAngles(pose.euler);
    t.set_localScale(pose.scale);
    return t;
  }

  LogCapture log_;
  PlayerLoop loop_;
};

struct ChildCase {
  const char* label;
  Pose parent;
  Vector3 child_local;
  Vector3 child_world;
};

class ChildWorldPosition : public TransformTest, public ::testing::WithParamInterface<ChildCase> {};

TEST_P(ChildWorldPosition, FollowsTheParentPose) {
  const ChildCase& c = GetParam();
  Transform& parent = Make("Parent", c.parent);
  Transform& child = Make("Child", {c.child_local, {}}, &parent);
  ExpectNear(child.position(), c.child_world);
  ExpectNear(parent.TransformPoint(c.child_local), c.child_world);
  ExpectNear(child.localToWorldMatrix().GetPosition(), c.child_world);
  // Writing the world position back gives the same local one.
  child.set_position(c.child_world);
  ExpectNear(child.localPosition(), c.child_local);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ChildWorldPosition,
    ::testing::Values(ChildCase{"Turned90Scaled2", {{0, 0, 0}, {0, 0, 90}, {2, 2, 2}}, {1, 0, 0}, {0, 2, 0}},
                      ChildCase{"Moved_Turned90Scaled2", {{1, 0, 0}, {0, 0, 90}, {2, 2, 2}}, {1, 0, 0}, {1, 2, 0}},
                      ChildCase{"MovedOnly", {{5, 5, 0}, {}, {1, 1, 1}}, {1, 1, 0}, {6, 6, 0}},
                      ChildCase{"TurnedNegative90", {{0, 0, 0}, {0, 0, -90}, {1, 1, 1}}, {1, 0, 0}, {0, -1, 0}},
                      ChildCase{"Turned180AboutY", {{0, 0, 0}, {0, 180, 0}, {1, 1, 1}}, {1, 0, 0}, {-1, 0, 0}},
                      ChildCase{"Turned90AboutX", {{0, 0, 0}, {90, 0, 0}, {1, 1, 1}}, {0, 1, 0}, {0, 0, 1}},
                      ChildCase{"NonUniformScale", {{0, 0, 0}, {}, {2, 3, 1}}, {1, 1, 0}, {2, 3, 0}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(TransformTest, WorldRotationAndScaleCompose) {
  Transform& parent = Make("Parent", {{}, {0, 0, 90}, {2, 2, 2}});
  Transform& child = Make("Child", {{}, {0, 0, 45}, {1, 3, 1}}, &parent);
  ExpectNear(child.eulerAngles(), {0, 0, 135});
  ExpectNear(child.lossyScale(), {2, 6, 2});
  child.set_eulerAngles({0, 0, 10});
  ExpectNear(child.localEulerAngles(), {0, 0, 280});
}

struct SetParentCase {
  const char* label;
  bool world_position_stays;
  Vector3 local_position;
  float local_z_angle;
  Vector3 local_scale;
  Vector3 world_position;
};

class SetParent : public TransformTest, public ::testing::WithParamInterface<SetParentCase> {};

TEST_P(SetParent, KeepsTheWorldOrTheLocalPose) {
  const SetParentCase& c = GetParam();
  Transform& parent = Make("Parent", {{1, 0, 0}, {0, 0, 90}, {2, 2, 2}});
  Transform& child = Make("Child", {{3, 4, 0}, {}});
  child.SetParent(&parent, c.world_position_stays);
  EXPECT_EQ(child.parent(), &parent);
  ExpectNear(child.localPosition(), c.local_position);
  EXPECT_NEAR(child.localEulerAngles().z, c.local_z_angle, 1e-3f);
  ExpectNear(child.localScale(), c.local_scale);
  ExpectNear(child.position(), c.world_position);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SetParent,
    ::testing::Values(SetParentCase{"WorldPoseStays", true, {2, -1, 0}, 270, {0.5f, 0.5f, 0.5f}, {3, 4, 0}},
                      SetParentCase{"LocalPoseStays", false, {3, 4, 0}, 0, {1, 1, 1}, {-7, 6, 0}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(TransformTest, LeavingAParentKeepsTheWorldPose) {
  Transform& parent = Make("Parent", {{1, 0, 0}, {0, 0, 90}, {2, 2, 2}});
  Transform& child = Make("Child", {{1, 0, 0}, {}}, &parent);
  child.SetParent(nullptr);
  EXPECT_EQ(child.parent(), nullptr);
  EXPECT_EQ(parent.childCount(), 0);
  ExpectNear(child.localPosition(), {1, 2, 0});
  ExpectNear(child.localEulerAngles(), {0, 0, 90});
  ExpectNear(child.localScale(), {2, 2, 2});
}

TEST_F(TransformTest, RefusesToParentUnderItsOwnDescendant) {
  Transform& root = Make("Root", {});
  Transform& child = Make("Child", {}, &root);
  root.SetParent(&child);
  root.SetParent(&root);
  EXPECT_EQ(root.parent(), nullptr);
  EXPECT_EQ(child.parent(), &root);
  EXPECT_EQ(log_.Count(LogType::Error), 2u);
}

TEST_F(TransformTest, PointsRoundTripThroughADeepChain) {
  Transform& a = Make("A", {{1, -2, 3}, {10, 20, 30}, {2, 1, 0.5f}});
  Transform& b = Make("B", {{0, 4, 0}, {0, 0, 90}, {1, 3, 1}}, &a);
  Transform& c = Make("C", {{-1, 1, 2}, {45, 0, -30}, {0.5f, 0.5f, 2}}, &b);
  for (const Vector3 p : {Vector3{0, 0, 0}, Vector3{1, 2, 3}, Vector3{-5, 0.5f, 7}}) {
    ExpectNear(c.InverseTransformPoint(c.TransformPoint(p)), p);
    ExpectNear(c.TransformPoint(c.InverseTransformPoint(p)), p);
  }
  // A child's world point is its parent's world point of its local pose.
  const Vector3 p{1, -1, 2};
  ExpectNear(c.TransformPoint(p),
             b.TransformPoint(c.localPosition() + c.localRotation() * Vector3::Scale(c.localScale(), p)));
  ExpectNear(b.TransformPoint(p),
             (a.localToWorldMatrix() * Matrix4x4::TRS(b.localPosition(), b.localRotation(), b.localScale()))
                 .MultiplyPoint3x4(p));
}

// A derived transform, which replaces the plain one when added.
class PlacedTransform : public ComponentBase<PlacedTransform, Transform> {};

// The world matrix of a chain worked out from its local poses alone.
Matrix4x4 WorldFromLocalPoses(const Transform& t) {
  const Matrix4x4 local = Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
  return t.parent() != nullptr ? WorldFromLocalPoses(*t.parent()) * local : local;
}

// Top -> Middle -> Bottom, and a separate Other, each posed off the identity.
struct Chain {
  Transform* top;
  Transform* middle;
  Transform* bottom;
  Transform* other;
};

struct KeptMatrixCase {
  const char* label;
  void (*change)(Chain&);
};

class KeptWorldMatrix : public TransformTest, public ::testing::WithParamInterface<KeptMatrixCase> {};

TEST_P(KeptWorldMatrix, FollowsEveryChangeAbove) {
  Transform& top = Make("Top", {{1, 2, 3}, {0, 0, 30}, {2, 2, 2}});
  Transform& middle = Make("Middle", {{0, 4, 0}, {0, 20, 0}, {1, 3, 1}}, &top);
  Transform& bottom = Make("Bottom", {{-1, 1, 2}, {45, 0, 0}, {0.5f, 0.5f, 2}}, &middle);
  Transform& other = Make("Other", {{7, -3, 0}, {0, 0, 90}, {3, 1, 1}});
  Chain chain{&top, &middle, &bottom, &other};
  // Every matrix is worked out (and kept) before the change.
  for (const Transform* t : {&top, &middle, &bottom, &other}) (void)t->localToWorldMatrix();
  GetParam().change(chain);
  for (const Transform* t : {chain.top, chain.middle, chain.bottom, chain.other}) {
    const Matrix4x4 kept = t->localToWorldMatrix();
    const Matrix4x4 expected = WorldFromLocalPoses(*t);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(kept(i % 4, i / 4), expected(i % 4, i / 4), 1e-4f) << t->name();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, KeptWorldMatrix,
    ::testing::Values(
        KeptMatrixCase{"TopLocalPosition",
                       [](Chain& c) {
                         c.top->set_localPosition({5, 0, 0});
                       }},
        KeptMatrixCase{"TopPosition",
                       [](Chain& c) {
                         c.top->set_position({0, -5, 1});
                       }},
        KeptMatrixCase{"TopLocalRotation",
                       [](Chain& c) {
                         c.top->set_localEulerAngles({0, 0, 75});
                       }},
        KeptMatrixCase{"TopRotation",
                       [](Chain& c) {
                         c.top->set_rotation(Quaternion::Euler({10, 0, 0}));
                       }},
        KeptMatrixCase{"TopLocalScale",
                       [](Chain& c) {
                         c.top->set_localScale({1, 4, 1});
                       }},
        KeptMatrixCase{"MiddleLocalPosition",
                       [](Chain& c) {
                         c.middle->set_localPosition({0, 0, 9});
                       }},
        KeptMatrixCase{"MiddleWorldRotation",
                       [](Chain& c) {
                         c.middle->set_eulerAngles({0, 90, 0});
                       }},
        KeptMatrixCase{"MiddleLocalScale",
                       [](Chain& c) {
                         c.middle->set_localScale({2, 2, 2});
                       }},
        KeptMatrixCase{"BottomPosition",
                       [](Chain& c) {
                         c.bottom->set_position({1, 1, 1});
                       }},
        KeptMatrixCase{"MiddleToOtherKeepingWorld", [](Chain& c) { c.middle->SetParent(c.other, true); }},
        KeptMatrixCase{"MiddleToOtherKeepingLocal", [](Chain& c) { c.middle->SetParent(c.other, false); }},
        KeptMatrixCase{"MiddleToTheRootKeepingLocal", [](Chain& c) { c.middle->SetParent(nullptr, false); }},
        KeptMatrixCase{"TopUnderOtherKeepingLocal", [](Chain& c) { c.top->SetParent(c.other, false); }},
        KeptMatrixCase{"OtherMovedAfterMiddleJoinedIt",
                       [](Chain& c) {
                         c.middle->SetParent(c.other, false);
                         (void)c.bottom->localToWorldMatrix();
                         c.other->set_localPosition({0, 0, -4});
                       }},
        KeptMatrixCase{"MiddleReplacedByADerivedTransform",
                       [](Chain& c) {
                         // The replacing transform keeps the pose; the chain
                         // is read again through it.
                         auto& placed = c.middle->gameObject().AddComponent<PlacedTransform>();
                         c.middle = &placed;
                         placed.set_localPosition({3, 3, 0});
                       }},
        KeptMatrixCase{"TopMovedTwiceBetweenReads",
                       [](Chain& c) {
                         c.top->set_localPosition({1, 1, 1});
                         (void)c.bottom->localToWorldMatrix();
                         c.top->set_localPosition({2, 2, 2});
                       }}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace engine
