#include "engine/runtime/scene_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/game_object.h"
#include "engine/runtime/lifecycle_probe.h"
#include "engine/runtime/log.h"
#include "engine/runtime/object_ref.h"

namespace engine {
namespace {

using testing::LifecycleProbe;
constexpr double kFrame = 1.0 / 60;
constexpr int kFrameCap = 30;

class SceneManagerTest : public ::testing::Test {
 protected:
  SceneManagerTest() : scenes_(PlayerLoop::Current().Service<SceneManager>()) {
    scenes_.AddScene("Intro", [](const Scene&) { GameObject::Create("IntroRoot"); });
    scenes_.AddScene("Meta", [this](const Scene& scene) {
      built_.push_back(scene.name());
      GameObject* root = GameObject::Create("MetaRoot");
      root->AddComponent<LifecycleProbe>(&journal_, "meta");
    });
  }

  // Steps until the load is done; false when the frame cap is reached.
  bool Finish(const std::shared_ptr<SceneLoadOperation>& op) {
    return loop_.StepUntil([&] { return op->isDone(); }, kFrameCap, kFrame);
  }

  std::vector<std::string> journal_;
  std::vector<std::string> built_;
  LogCapture log_;
  PlayerLoop loop_;
  SceneManager& scenes_;
};

TEST_F(SceneManagerTest, HeldActivationStopsProgressBelowOne) {
  const auto op = scenes_.LoadSceneAsync("Meta");
  ASSERT_NE(op, nullptr);
  op->allowSceneActivation = false;
  bool completed = false;
  op->completed().Listen([&] { completed = true; });

  std::vector<float> progress;
  for (int frame = 0; frame < 6; ++frame) {
    loop_.StepFrame(kFrame);
    progress.push_back(op->progress());
  }
  EXPECT_EQ(progress, (std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f, 0.9f, 0.9f}));
  EXPECT_FALSE(op->isDone());
  EXPECT_FALSE(completed);
  EXPECT_TRUE(built_.empty());
  EXPECT_EQ(scenes_.GetActiveScene().name(), "");

  op->allowSceneActivation = true;
  EXPECT_FALSE(op->isDone());  // completes on a later frame, not inside the setter
  loop_.StepFrame(kFrame);
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(completed);
  EXPECT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(built_, std::vector<std::string>{"Meta"});
  EXPECT_EQ(scenes_.GetActiveScene().name(), "Meta");
  EXPECT_EQ(scenes_.GetActiveScene().buildIndex(), 1);
  EXPECT_EQ(scenes_.GetActiveScene(), op->scene());
}

TEST_F(SceneManagerTest, SceneObjectsWakeBeforeTheFrameContinuesPastUpdate) {
  const auto op = scenes_.LoadSceneAsync(1);
  ASSERT_NE(op, nullptr);
  std::vector<std::string> at_first_done_tasks_phase;
  loop_.Add(LoopPhase::Tasks, [&] {
    if (op->isDone() && at_first_done_tasks_phase.empty()) at_first_done_tasks_phase = journal_;
  });
  ASSERT_TRUE(Finish(op));
  loop_.StepFrame(kFrame);
  EXPECT_EQ(at_first_done_tasks_phase,
            (std::vector<std::string>{"meta:Awake", "meta:OnEnable", "meta:Start", "meta:Update"}));
}

TEST_F(SceneManagerTest, LoadingReplacesTheSceneButKeepsPersistentObjects) {
  GameObject* early = GameObject::Create("BeforeAnyLoad");
  early->AddComponent<LifecycleProbe>(&journal_, "early");
  GameObject* keeper = GameObject::Create("Keeper");
  GameObject* kept_child = GameObject::Create("KeptChild", &keeper->transform());
  GameObject::DontDestroyOnLoad(kept_child);  // keeps its root, and so itself
  ObjectRef<GameObject> early_ref = early, keeper_ref = keeper, child_ref = kept_child;

  ASSERT_TRUE(Finish(scenes_.LoadSceneAsync("Intro")));
  EXPECT_FALSE(early_ref);
  ASSERT_GE(journal_.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(journal_.end() - 2, journal_.end()),
            (std::vector<std::string>{"early:OnDisable", "early:OnDestroy"}));
  const auto intro_roots = scenes_.GetActiveScene().GetRootGameObjects();
  ASSERT_EQ(intro_roots.size(), 1u);
  EXPECT_EQ(intro_roots.front()->name(), "IntroRoot");
  ObjectRef<GameObject> intro_ref = intro_roots.front();

  ASSERT_TRUE(Finish(scenes_.LoadSceneAsync("Meta")));
  EXPECT_FALSE(intro_ref);
  ASSERT_TRUE(keeper_ref);
  ASSERT_TRUE(child_ref);
  EXPECT_EQ(keeper->scene().name(), "DontDestroyOnLoad");
  EXPECT_EQ(kept_child->scene(), scenes_.dontDestroyOnLoadScene());
  EXPECT_TRUE(keeper->scene().isLoaded());
  EXPECT_EQ(scenes_.GetActiveScene().GetRootGameObjects().front()->name(), "MetaRoot");
}

TEST_F(SceneManagerTest, UnknownScenesStartNothing) {
  EXPECT_EQ(scenes_.LoadSceneAsync("Missing"), nullptr);
  EXPECT_EQ(scenes_.LoadSceneAsync(2), nullptr);
  EXPECT_EQ(scenes_.LoadSceneAsync(-1), nullptr);
  loop_.StepFrames(5, kFrame);
  EXPECT_EQ(scenes_.GetActiveScene().name(), "");
  EXPECT_TRUE(built_.empty());
}

TEST_F(SceneManagerTest, LoadsRunOneAfterAnother) {
  const auto first = scenes_.LoadSceneAsync("Meta");
  const auto second = scenes_.LoadSceneAsync("Intro");
  ASSERT_TRUE(Finish(first));
  EXPECT_EQ(second->progress(), 0.0f);
  EXPECT_EQ(scenes_.GetActiveScene().name(), "Meta");
  ASSERT_TRUE(Finish(second));
  EXPECT_EQ(scenes_.GetActiveScene().name(), "Intro");
  EXPECT_FALSE(first->scene().isLoaded());
}

TEST_F(SceneManagerTest, ReRegisteringANameKeepsItsIndex) {
  EXPECT_EQ(scenes_.AddScene("Intro", [this](const Scene&) { built_.push_back("new intro"); }), 0);
  EXPECT_EQ(scenes_.AddScene("Level", nullptr), 2);
  EXPECT_EQ(scenes_.sceneCountInBuildSettings(), 3);
  ASSERT_TRUE(Finish(scenes_.LoadSceneAsync(0)));
  EXPECT_EQ(built_, std::vector<std::string>{"new intro"});
}

}  // namespace
}  // namespace engine
