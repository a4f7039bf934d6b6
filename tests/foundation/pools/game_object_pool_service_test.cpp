/*
 * Checks a service that keeps named pools of game objects, each filled from a template object or
 * from an addressable prefab. Spare objects wait under a holder named after the pool plus
 * "Parent", far from the origin and outside the scenes that get unloaded. Get detaches the oldest
 * spare or makes a new copy while the maximum allows it; Return parks an object again. Mistakes
 * such as an unknown name are logged and yield null instead of throwing, so many tests compare the
 * exact list of errors. The tests find holders and copies by searching the engine's world by name.
 */
#include "foundation/pools/game_object_pool_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/addressables.h"
#include "engine/assets/prefab.h"
#include "engine/runtime/component.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/scene_manager.h"
#include "engine/runtime/world.h"
#include "foundation/pools/recording_log.h"

namespace foundation {
namespace {

using engine::GameObject;
using engine::ObjectRef;
using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr double kFrame = 1.0 / 60;
// Limits the frames spent waiting, so a task that does not finish fails its test instead of
// hanging it.
constexpr int kFrameCap = 30;
// Where the service is expected to put parked objects. It differs from the template's own
// position, so a copy that was not moved is noticed.
const Vector3 kHidden{1000, 1000, 1000};

struct Coin final : engine::ComponentBase<Coin> {
  int value = 0;
};

class GameObjectPoolServiceTest : public ::testing::Test {
 protected:
  // The template has a component value, a child and a position of its own, so that a test can tell
  // a deep copy from a shallow one and see whether the template itself was altered.
  GameObjectPoolServiceTest() {
    original_ = GameObject::Create("Coin");
    original_->AddComponent<Coin>().value = 7;
    GameObject::Create("Shine", &original_->transform());
    original_->transform().set_position({3, 4, 5});
  }

  // A maxSize of -1 means no limit. The task must be complete on return, since no frame is stepped
  // here. A failed assertion leaves just this helper, not the calling test.
  void Create(const std::string& name, int initialSize, int maxSize, bool enabled = true) {
    const auto task = service_.CreatePool(name, original_, initialSize, maxSize, enabled);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
  }

  // Searches the whole world, inactive holders included, and returns null if there is none. Two
  // holders of one name fail the test, so this is not for use where an old holder is meant to
  // remain.
  static GameObject* Holder(const std::string& name) {
    GameObject* found = nullptr;
    for (GameObject* object : engine::PlayerLoop::Current().Service<engine::World>().objects())
      if (object->name() == name + "Parent") {
        EXPECT_EQ(found, nullptr) << "two holders named " << name << "Parent";
        found = object;
      }
    return found;
  }

  // Lists the holder's children in sibling order, which the tests compare with the order in which
  // Get hands objects out. Without a holder the list is empty.
  static std::vector<GameObject*> Parked(const std::string& name) {
    std::vector<GameObject*> out;
    if (GameObject* holder = Holder(name))
      for (engine::Transform* child : holder->transform().children()) out.push_back(&child->gameObject());
    return out;
  }

  // The template counts as well: "Coin" gives the number of copies plus one while the template is
  // alive.
  static long Count(const std::string& object_name) {
    const auto objects = engine::PlayerLoop::Current().Service<engine::World>().objects();
    return std::count_if(objects.begin(), objects.end(), [&](GameObject* o) { return o->name() == object_name; });
  }

  engine::LogCapture capture_;
  // Members are built in this order: the loop must be current before objects are created in the
  // constructor body, and the log must exist before the service that receives it.
  engine::PlayerLoop loop_;
  std::shared_ptr<testing::RecordingLog> log_ = std::make_shared<testing::RecordingLog>();
  GameObjectPoolService service_{log_};
  GameObject* original_ = nullptr;
};

TEST_F(GameObjectPoolServiceTest, AnnouncesItsCreation) {
  EXPECT_THAT(log_->infos, ElementsAre("PoolService created"));
  EXPECT_THAT(log_->errors, IsEmpty());
}

TEST_F(GameObjectPoolServiceTest, InitialSizeAboveTheMaximumStopsAtTheMaximumAndLogsFullOnce) {
  // Three are asked for with room for two, so the third attempt logs the error and makes nothing.
  Create("Coins", 3, 2);
  EXPECT_EQ(Parked("Coins").size(), 2u);
  EXPECT_THAT(log_->errors, ElementsAre("Pool with name Coins is full"));
  // The original and two copies; no third copy anywhere.
  EXPECT_EQ(Count("Coin"), 3);
}

TEST_F(GameObjectPoolServiceTest, ParksDeepCopiesUnderAPersistentHolderFarAway) {
  Create("Coins", 2, -1);
  GameObject* holder = Holder("Coins");
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->scene(), engine::PlayerLoop::Current().Service<engine::SceneManager>().dontDestroyOnLoadScene());
  for (GameObject* parked : Parked("Coins")) {
    EXPECT_NE(parked, original_);
    EXPECT_EQ(parked->name(), "Coin");
    EXPECT_EQ(parked->transform().position(), kHidden);
    ASSERT_NE(parked->GetComponent<Coin>(), nullptr);
    EXPECT_EQ(parked->GetComponent<Coin>()->value, 7);
    ASSERT_EQ(parked->transform().childCount(), 1);
    EXPECT_EQ(parked->transform().GetChild(0)->name(), "Shine");
  }
  // Parking moves the copies alone; the template keeps its place and is not put under the holder.
  EXPECT_EQ(original_->transform().position(), Vector3(3, 4, 5));
  EXPECT_EQ(original_->transform().parent(), nullptr);
}

class PoolEnabledFlagTest : public GameObjectPoolServiceTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PoolEnabledFlagTest, TheHolderCarriesTheFlagAndObjectsKeepTheirOwnState) {
  const bool enabled = GetParam();
  Create("Coins", 1, -1, enabled);
  EXPECT_EQ(Holder("Coins")->activeSelf(), enabled);
  // The flag sits on the holder, not on the spare. With false, the spare is itself active but
  // inactive in the hierarchy, and detaching it is enough to make it active again.
  GameObject* parked = Parked("Coins").at(0);
  EXPECT_TRUE(parked->activeSelf());
  EXPECT_EQ(parked->activeInHierarchy(), enabled);

  GameObject* taken = service_.Get("Coins");
  ASSERT_EQ(taken, parked);
  EXPECT_TRUE(taken->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Flags, PoolEnabledFlagTest, ::testing::Bool());

TEST_F(GameObjectPoolServiceTest, GetDetachesInQueueOrderKeepingTheParkingPosition) {
  Create("Coins", 2, 2);
  const auto parked = Parked("Coins");
  ASSERT_EQ(parked.size(), 2u);

  GameObject* first = service_.Get("Coins");
  EXPECT_EQ(first, parked[0]);
  EXPECT_EQ(first->transform().parent(), nullptr);
  // Get does not move the object back, so the caller has to place it. It also stays in the scene
  // that survives loading.
  EXPECT_EQ(first->transform().position(), kHidden);
  EXPECT_EQ(first->scene(), engine::PlayerLoop::Current().Service<engine::SceneManager>().dontDestroyOnLoadScene());
  EXPECT_EQ(service_.Get("Coins"), parked[1]);
  EXPECT_THAT(Parked("Coins"), IsEmpty());
  EXPECT_THAT(log_->errors, IsEmpty());
}

TEST_F(GameObjectPoolServiceTest, GetOnAnEmptyPoolWithRoomMakesOneAtOnce) {
  // The pool starts empty with room for one, so this Get has to make the copy itself, and the copy
  // is positioned and detached like one taken from the queue.
  Create("Coins", 0, 1);
  EXPECT_EQ(Count("Coin"), 1);
  GameObject* taken = service_.Get("Coins");
  ASSERT_NE(taken, nullptr);
  EXPECT_NE(taken, original_);
  EXPECT_EQ(taken->transform().parent(), nullptr);
  EXPECT_EQ(taken->transform().position(), kHidden);
  EXPECT_EQ(Count("Coin"), 2);
  EXPECT_THAT(log_->errors, IsEmpty());
}

TEST_F(GameObjectPoolServiceTest, WithoutAMaximumTheQueueGrowsWithoutLimit) {
  Create("Coins", 40, -1);
  EXPECT_EQ(Parked("Coins").size(), 40u);
  for (int i = 0; i < 45; ++i) ASSERT_NE(service_.Get("Coins"), nullptr);
  // 40 copies are parked at first and 45 are taken, so five are made on demand; 45 copies and the
  // template give 46.
  EXPECT_EQ(Count("Coin"), 46);
  EXPECT_THAT(log_->errors, IsEmpty());
}

TEST_F(GameObjectPoolServiceTest, ReturnParksEvenBeyondTheMaximumAndGetReusesWithoutCopying) {
  Create("Coins", 1, 1);
  GameObject* taken = service_.Get("Coins");
  GameObject* stranger = GameObject::Create("Stranger");
  stranger->transform().set_position({1, 2, 3});

  service_.Return("Coins", taken);
  // The maximum of 1 limits making copies, not parking: the second object is accepted, and so is
  // one that the pool did not create.
  service_.Return("Coins", stranger);
  EXPECT_THAT(Parked("Coins"), ElementsAre(taken, stranger));
  EXPECT_EQ(stranger->transform().position(), kHidden);
  EXPECT_EQ(stranger->scene(), engine::PlayerLoop::Current().Service<engine::SceneManager>().dontDestroyOnLoadScene());

  EXPECT_EQ(service_.Get("Coins"), taken);
  EXPECT_EQ(service_.Get("Coins"), stranger);
  // The template and the one copy; both later Gets were served from the queue.
  EXPECT_EQ(Count("Coin"), 2);
  EXPECT_THAT(log_->errors, IsEmpty());
}

TEST_F(GameObjectPoolServiceTest, ReturningAMissingObjectDoesNothing) {
  Create("Coins", 1, -1);
  GameObject* doomed = GameObject::Create("Doomed");
  // Destroy takes effect at the end of the frame and no frame is stepped, so the pointer can still
  // be read but counts as missing.
  engine::Object::Destroy(doomed);
  for (GameObject* missing : {static_cast<GameObject*>(nullptr), doomed}) {
    service_.Return("Coins", missing);
    // No error appears for the unknown pool either, so the object is checked before the name.
    service_.Return("NoSuchPool", missing);
  }
  EXPECT_EQ(Parked("Coins").size(), 1u);
  EXPECT_THAT(log_->errors, IsEmpty());
}

TEST_F(GameObjectPoolServiceTest, AnUnknownPoolIsReportedAndDeliversNothing) {
  GameObject* loose = GameObject::Create("Loose");
  EXPECT_EQ(service_.Get("Gems"), nullptr);
  service_.Return("Gems", loose);
  // A failed Return leaves the object where it was, still in the caller's hands. Get and Return
  // log the same message, hence the two entries below.
  EXPECT_EQ(loose->transform().parent(), nullptr);
  EXPECT_EQ(loose->transform().position(), Vector3());
  EXPECT_THAT(log_->errors, ElementsAre("Pool with name Gems does not exist", "Pool with name Gems does not exist"));
}

TEST_F(GameObjectPoolServiceTest, AFullEmptyPoolDeliversNothing) {
  Create("Coins", 0, 0);
  EXPECT_EQ(service_.Get("Coins"), nullptr);
  EXPECT_THAT(log_->errors, ElementsAre("Pool with name Coins is full"));
  EXPECT_EQ(Count("Coin"), 1);
}

TEST_F(GameObjectPoolServiceTest, CreatingTwiceKeepsTheFirstPool) {
  Create("Coins", 2, 3);
  GameObject* other = GameObject::Create("Other");
  // The second call's template, sizes and flag are all ignored, and its task still succeeds; the
  // log is the only sign of the clash.
  ASSERT_TRUE(service_.CreatePool("Coins", other, 5, -1, false).IsCompletedSuccessfully());
  // No prefab is registered as "Coins", which would fail the load. The task succeeds because the
  // name is checked before loading starts.
  const auto again = service_.CreatePoolAddressables("Coins", 5, -1);
  EXPECT_TRUE(again.IsCompletedSuccessfully());

  EXPECT_THAT(log_->errors, ElementsAre("Pool with name Coins already exists", "Pool with name Coins already exists"));
  EXPECT_TRUE(Holder("Coins")->activeSelf());
  EXPECT_EQ(Parked("Coins").size(), 2u);
  EXPECT_EQ(Count("Other"), 1);
  // Still the first template: two parked, then one made from it.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(service_.Get("Coins")->name(), "Coin");
  EXPECT_EQ(Count("Other"), 1);
}

TEST_F(GameObjectPoolServiceTest, WithoutATemplateNothingIsMade) {
  ASSERT_TRUE(service_.CreatePool("Empty", nullptr, 2, -1, true).IsCompletedSuccessfully());
  EXPECT_EQ(service_.Get("Empty"), nullptr);
  const std::string not_set = "Initial object for pool with name Empty is not set";
  // Two messages come from the initial fill of 2 and one from Get. The pool and its holder exist
  // all the same.
  EXPECT_THAT(log_->errors, ElementsAre(not_set, not_set, not_set));
  EXPECT_NE(Holder("Empty"), nullptr);
}

TEST_F(GameObjectPoolServiceTest, ADestroyedTemplateCountsAsNotSet) {
  Create("Coins", 0, -1);
  // The pool starts empty, so Get needs the template, and a destroyed one must be treated like
  // null rather than copied.
  engine::Object::DestroyImmediate(original_);
  EXPECT_EQ(service_.Get("Coins"), nullptr);
  EXPECT_THAT(log_->errors, ElementsAre("Initial object for pool with name Coins is not set"));
}

TEST_F(GameObjectPoolServiceTest, AParkedObjectDestroyedElsewhereIsNeverHandedOut) {
  Create("Coins", 2, 2);
  const auto parked = Parked("Coins");
  ObjectRef<GameObject> survivor = parked[1];
  engine::Object::Destroy(parked[0]);
  // The first in the queue is already marked for destruction, so Get passes over it to the next.
  EXPECT_EQ(service_.Get("Coins"), survivor.get());

  loop_.StepFrame(kFrame);  // the destroyed one is gone now
  // The destroyed copy does not use up room under the maximum of 2, so a new one can be made even
  // though the survivor is still out.
  GameObject* fresh = service_.Get("Coins");
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->IsAlive());
  EXPECT_THAT(log_->errors, IsEmpty());
}

TEST_F(GameObjectPoolServiceTest, PoolObjectsSurviveASceneLoad) {
  auto& scenes = engine::PlayerLoop::Current().Service<engine::SceneManager>();
  scenes.AddScene("Next", [](const engine::Scene&) { GameObject::Create("NextRoot"); });
  Create("Coins", 2, -1);
  // References that turn false once their object is destroyed, so they can be tested after the
  // load where a raw pointer would dangle.
  ObjectRef<GameObject> taken = service_.Get("Coins");
  ObjectRef<GameObject> holder = Holder("Coins");
  ObjectRef<GameObject> parked = Parked("Coins").at(0);
  ObjectRef<GameObject> original = original_;

  const auto load = scenes.LoadSceneAsync("Next");
  ASSERT_TRUE(loop_.StepUntil([&] { return load->isDone(); }, kFrameCap, kFrame));
  // The template belonged to the scene that was replaced, while the pool's objects live in the
  // persistent scene.
  EXPECT_FALSE(original);
  EXPECT_TRUE(holder);
  EXPECT_TRUE(parked);
  EXPECT_TRUE(taken);
  // Copies need no template once made.
  EXPECT_EQ(service_.Get("Coins"), parked.get());
}

TEST_F(GameObjectPoolServiceTest, DisposeForgetsPoolsButLeavesTheirObjects) {
  Create("Coins", 2, -1);
  ObjectRef<GameObject> holder = Holder("Coins");
  ObjectRef<GameObject> parked = Parked("Coins").at(0);
  service_.Dispose();
  loop_.StepFrame(kFrame);
  // Dispose drops the service's records but destroys no objects: the holder keeps both spares even
  // after a frame, when delayed destruction would have happened.
  EXPECT_TRUE(holder);
  EXPECT_TRUE(parked);
  EXPECT_EQ(holder->transform().childCount(), 2);
  EXPECT_EQ(service_.Get("Coins"), nullptr);
  EXPECT_THAT(log_->errors, ElementsAre("Pool with name Coins does not exist"));

  // The name is free again; the old holder stays beside the new one.
  ASSERT_TRUE(service_.CreatePool("Coins", original_, 1, -1, true).IsCompletedSuccessfully());
  EXPECT_EQ(Count("CoinsParent"), 2);
}

// ---- pools from addressable prefabs ---------------------------------------

class AddressablePoolTest : public GameObjectPoolServiceTest {
 protected:
  static constexpr const char* kKey = "Pools/Gem";

  AddressablePoolTest() {
    // The builder runs once per copy, not at load time, so builds_ counts the copies made. It
    // captures the fixture, which is why the destructor must unregister it before the members go
    // away.
    engine::PrefabRegistry::Register(kKey, [this](engine::Transform* parent) -> GameObject* {
      ++builds_;
      if (build_nothing_) return nullptr;
      GameObject* gem = GameObject::Create("Gem", parent);
      gem->AddComponent<Coin>().value = 42;
      GameObject::Create("Facet", &gem->transform());
      return gem;
    });
  }
  ~AddressablePoolTest() override { engine::PrefabRegistry::Unregister(kKey); }

  // Steps frames until the task completes, whether it succeeded or failed, and returns false when
  // the frame cap is reached first.
  bool Finish(const engine::Task<>& task) {
    return loop_.StepUntil([&] { return task.IsCompleted(); }, kFrameCap, kFrame);
  }

  int builds_ = 0;
  bool build_nothing_ = false;
};

TEST_F(AddressablePoolTest, LoadsThePrefabThenFillsAHiddenPool) {
  const auto task = service_.CreatePoolAddressables(kKey, 2, 3);
  // Loading takes at least one frame, and until it ends there is no holder, so a caller must await
  // the task before using the pool.
  EXPECT_FALSE(task.IsCompleted());
  EXPECT_EQ(Holder(kKey), nullptr);
  ASSERT_TRUE(Finish(task));
  ASSERT_TRUE(task.IsCompletedSuccessfully());

  ASSERT_NE(Holder(kKey), nullptr);
  // Pools made from a prefab get an inactive holder, so their spares stay hidden until taken.
  EXPECT_FALSE(Holder(kKey)->activeSelf());
  const auto parked = Parked(kKey);
  ASSERT_EQ(parked.size(), 2u);
  for (GameObject* gem : parked) {
    EXPECT_EQ(gem->name(), "Gem");
    EXPECT_EQ(gem->GetComponent<Coin>()->value, 42);
    EXPECT_EQ(gem->transform().position(), kHidden);
    EXPECT_FALSE(gem->activeInHierarchy());
  }
  EXPECT_EQ(builds_, 2);

  GameObject* taken = service_.Get(kKey);
  EXPECT_EQ(taken, parked[0]);
  EXPECT_TRUE(taken->activeInHierarchy());
  // Takes the second and last spare. The next Get has to build a third gem, which the maximum of 3
  // still permits.
  service_.Get(kKey);
  ASSERT_NE(service_.Get(kKey), nullptr);  // grows from the prefab
  EXPECT_EQ(builds_, 3);
  EXPECT_THAT(log_->errors, IsEmpty());
}

TEST_F(AddressablePoolTest, AnUnknownKeyFailsTheTaskAndMakesNoPool) {
  const auto task = service_.CreatePoolAddressables("Pools/Missing", 1, -1);
  ASSERT_TRUE(Finish(task));
  EXPECT_TRUE(task.IsFaulted());
  // The load error is kept in the task and thrown when Result is read. No pool is left behind, so
  // the later Get reports an unknown name.
  EXPECT_THROW(task.Result(), engine::InvalidKeyException);
  EXPECT_EQ(Holder("Pools/Missing"), nullptr);
  EXPECT_EQ(service_.Get("Pools/Missing"), nullptr);
  EXPECT_THAT(log_->errors, ElementsAre("Pool with name Pools/Missing does not exist"));
}

TEST_F(AddressablePoolTest, APrefabThatBuildsNothingParksNothing) {
  build_nothing_ = true;
  const auto task = service_.CreatePoolAddressables(kKey, 2, -1);
  ASSERT_TRUE(Finish(task));
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_THAT(Parked(kKey), IsEmpty());
  EXPECT_EQ(service_.Get(kKey), nullptr);
  const std::string null_element = "Element to hide is null";
  // Two from the initial fill and one from Get. The template itself is set here, so the message
  // differs from the one for a missing template.
  EXPECT_THAT(log_->errors, ElementsAre(null_element, null_element, null_element));
}

TEST_F(AddressablePoolTest, TwoLoadsOfOneNameMakeOnePool) {
  const auto first = service_.CreatePoolAddressables(kKey, 1, -1);
  // Neither pool exists when the two calls are made, so both loads start. The name must be checked
  // again after loading: the first makes its pool of one, and the second finds the name taken,
  // logs that and still succeeds.
  const auto second = service_.CreatePoolAddressables(kKey, 4, -1);
  ASSERT_TRUE(Finish(first));
  ASSERT_TRUE(Finish(second));
  EXPECT_TRUE(second.IsCompletedSuccessfully());
  EXPECT_EQ(Parked(kKey).size(), 1u);
  EXPECT_THAT(log_->errors, ElementsAre(std::string("Pool with name ") + kKey + " already exists"));
}

TEST_F(AddressablePoolTest, AServiceGoneBeforeTheLoadEndsIsLeftAlone) {
  // The optional lets the test destroy the service while its load is still running.
  std::optional<GameObjectPoolService> service(std::in_place, log_);
  const auto task = service->CreatePoolAddressables(kKey, 2, -1);
  service.reset();
  ASSERT_TRUE(Finish(task));
  // The load outlives the service, so its continuation must notice that the service is gone and
  // end quietly, making neither holder nor copies.
  EXPECT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(Holder(kKey), nullptr);
  EXPECT_EQ(builds_, 0);
}

}  // namespace
}  // namespace foundation
