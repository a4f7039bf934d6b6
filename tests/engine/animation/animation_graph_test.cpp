/*
 * Checks how text paths are turned into animated properties, and how a graph blends clips and
 * writes the result to them. The fixture builds a root with a panel and a badge below it, carrying
 * the components that the paths name. In the graph, clip nodes feed a mixer, the mixer feeds an
 * output bound to an animator, and values reach the objects only when the graph is evaluated.
 */
#include "engine/animation/animation_graph.h"

#include <gtest/gtest.h>

#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

class AnimationGraphTest : public ::testing::Test {
 protected:
  AnimationGraphTest() {
    // Called for its effect, not its result: the World service is requested before the first
    // object is created.
    loop_.Service<World>();
    root_ = GameObject::Create("Root");
    GameObject* panel = GameObject::Create("Panel", &root_->transform());
    panel_ = &panel->AddComponent<RectTransform>();
    panel->AddComponent<Image>();
    panel->AddComponent<CanvasGroup>();
    GameObject::Create("Badge", &panel_->transform());
    animator_ = &root_->AddComponent<Animator>();
  }

  PlayerLoop loop_;
  GameObject* root_ = nullptr;
  RectTransform* panel_ = nullptr;
  Animator* animator_ = nullptr;
};

struct PropertyCase {
  const char* property;
  float value;
  // Reads straight from the component, so a setter and getter that agree with each other but use
  // the wrong field are still caught.
  std::function<float(GameObject& root, RectTransform& panel)> read;
};

// Names before the colon lead down from the root, separated by slashes, and the property follows
// it. Without a colon the property belongs to the root itself.
TEST_F(AnimationGraphTest, PropertiesResolveOnTheRootOrAlongAPath) {
  const PropertyCase cases[] = {
      {"localPosition.x", 3, [](GameObject& r, RectTransform&) { return r.transform().localPosition().x; }},
      {"localScale.y", 0.5f, [](GameObject& r, RectTransform&) { return r.transform().localScale().y; }},
      {"rotation.z", -30,
       [](GameObject& r, RectTransform&) {
         const float z = r.transform().localEulerAngles().z;
         // An angle of -30 can be reported as 330; taking off 360 makes it comparable with the
         // value that was set.
         return z > 180 ? z - 360 : z;
       }},
      {"Panel:anchoredPosition.y", -36, [](GameObject&, RectTransform& p) { return p.anchoredPosition().y; }},
      {"Panel:color.g", 0.25f,
       [](GameObject&, RectTransform& p) { return p.gameObject().GetComponent<Image>()->color().g; }},
      {"Panel:alpha", 0.4f,
       [](GameObject&, RectTransform& p) { return p.gameObject().GetComponent<CanvasGroup>()->alpha(); }},
      {"Panel/Badge:active", 0,
       [](GameObject&, RectTransform& p) {
         return p.transform().children().front()->gameObject().activeSelf() ? 1.0f : 0.0f;
       }},
  };
  for (const auto& c : cases) {
    auto property = AnimatedProperty::Resolve(*root_, c.property);
    ASSERT_TRUE(property) << c.property;
    property->set(c.value);
    EXPECT_NEAR(c.read(*root_, *panel_), c.value, 1e-3f) << c.property;
    EXPECT_NEAR(property->get(), c.value, 1e-3f) << c.property;
  }
  // These fail for different reasons: no such child, no Image on the root, no such axis, no such
  // property, and no RectTransform on the root.
  for (const char* unknown : {"Nowhere:alpha", "color.r", "localPosition.w", "shininess", "anchoredPosition.x"})
    EXPECT_FALSE(AnimatedProperty::Resolve(*root_, unknown)) << unknown;
}

TEST_F(AnimationGraphTest, OutputsBlendClipsByWeightOverTheRestingValue) {
  // The resting value, which takes whatever weight the clips leave over; it is set before the
  // graph is built.
  root_->transform().set_localPosition({10, 0, 0});
  auto a = std::make_shared<AnimationClip>("A", 1);
  a->SetCurve("localPosition.x", AnimationCurve::Linear(0, 0, 1, 100));
  // A clip of length 0 holds a single pose, here -20.
  auto b = std::make_shared<AnimationClip>("B", 0);
  b->SetCurve("localPosition.x", AnimationCurve::Constant(0, 0, -20));
  AnimationGraph graph("Test");
  AnimationMixer& mixer = graph.CreateMixer(2);
  AnimationClipNode& nodeA = graph.CreateClipNode(a);
  mixer.ConnectInput(0, nodeA);
  mixer.ConnectInput(1, graph.CreateClipNode(b));
  graph.CreateOutput("Visual State", *animator_, mixer);

  // The time is set by hand and Evaluate(0) adds none, so clip A is read halfway, at 50.
  nodeA.SetTime(0.5f);
  mixer.SetInputWeight(0, 0.5f);
  mixer.SetInputWeight(1, 0.25f);
  graph.Evaluate(0);
  // 0.5 × 50 + 0.25 × (−20) + 0.25 × the resting 10.
  EXPECT_NEAR(root_->transform().localPosition().x, 22.5f, 1e-3f);
  EXPECT_EQ(graph.evaluationCount(), 1);

  animator_->set_enabled(false);
  // Full weight for A would move the value away from 22.5, so an unchanged position shows that
  // nothing was written.
  mixer.SetInputWeight(0, 1);
  graph.Evaluate(0);
  EXPECT_NEAR(root_->transform().localPosition().x, 22.5f, 1e-3f);  // a switched-off animator is left alone
  // The mixer was made with two inputs, so 1 is the last valid index.
  EXPECT_THROW(mixer.ConnectInput(2, nodeA), std::out_of_range);
}

}  // namespace
}  // namespace engine
