/*
 * Runs game objects through a real player loop and checks which hooks their components receive,
 * and when. Probes write one line per hook into a shared journal, and Take returns and empties it,
 * so each expectation covers only what happened since the last one. Objects are created only while
 * a loop is alive, and ending the loop removes those left. StepFrame takes them through starts,
 * updates, late updates and the destroy phase. Later tests cover hierarchy queries, lookups by
 * base type, cloning, transform replacement and sibling order.
 */
#include "engine/runtime/game_object.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/runtime/lifecycle_probe.h"
#include "engine/runtime/log.h"
#include "engine/runtime/object_ref.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"

namespace engine {
namespace {

using testing::LifecycleProbe;
using Lines = std::vector<std::string>;
constexpr double kFrame = 1.0 / 60;

class GameObjectTest : public ::testing::Test {
 protected:
  // Journal lines written since the last call.
  Lines Take() { return std::exchange(journal_, {}); }
  // All probes of a test share one journal, so the order between components can be checked; the
  // tag tells them apart.
  LifecycleProbe& Probe(GameObject& object, std::string tag) {
    return object.AddComponent<LifecycleProbe>(&journal_, std::move(tag));
  }

  // The journal outlives the loop: removing what is left writes to it.
  Lines journal_;
  // Members are destroyed in reverse order, so the capture is still in place while the loop
  // removes its objects.
  LogCapture log_;
  PlayerLoop loop_;
};

TEST_F(GameObjectTest, HooksRunInLifecycleOrder) {
  GameObject* object = GameObject::Create("Probe");
  Probe(*object, "a");
  // Awake and OnEnable run inside AddComponent, while Start waits for the next frame. The extra
  // parentheses keep the preprocessor from splitting the macro argument at the comma between the
  // braces; a list of one needs none.
  EXPECT_EQ(Take(), (Lines{"a:Awake", "a:OnEnable"}));
  loop_.StepFrame(kFrame);
  EXPECT_EQ(Take(), (Lines{"a:Start", "a:Update", "a:LateUpdate"}));
  loop_.StepFrame(kFrame);
  EXPECT_EQ(Take(), (Lines{"a:Update", "a:LateUpdate"}));
  // Destroy only marks the object. It still gets the whole next frame of updates, and its
  // OnDisable and OnDestroy follow after LateUpdate.
  Object::Destroy(object);
  EXPECT_EQ(Take(), Lines{});
  loop_.StepFrame(kFrame);
  EXPECT_EQ(Take(), (Lines{"a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
  loop_.StepFrame(kFrame);
  EXPECT_EQ(Take(), Lines{});
}

TEST_F(GameObjectTest, TheWorldFindsTheFirstObjectAMatchTakesInCreationOrder) {
  GameObject* plain = GameObject::Create("Plain");
  GameObject* first = GameObject::Create("Probe");
  Probe(*first, "first");
  Probe(*GameObject::Create("Probe"), "second");
  const World& world = loop_.Service<World>();
  // Two objects match, and the one created earlier is returned. With no match the result is null,
  // as the last line shows.
  EXPECT_EQ(world.FindObject([](GameObject& object) { return object.GetComponent<LifecycleProbe>() != nullptr; }),
            first);
  EXPECT_EQ(world.FindObject([](GameObject& object) { return object.name() == "Plain"; }), plain);
  EXPECT_EQ(world.FindObject([](GameObject& object) { return object.name() == "None"; }), nullptr);
}

TEST_F(GameObjectTest, StartsOfAFrameRunBeforeItsUpdates) {
  GameObject* object = GameObject::Create("Two");
  Probe(*object, "a");
  Probe(*object, "b");
  Take();
  loop_.StepFrame(kFrame);
  // Each phase finishes for all components before the next begins, so the first update of a can
  // count on b having started.
  EXPECT_EQ(Take(), (Lines{"a:Start", "b:Start", "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
}

TEST_F(GameObjectTest, InactiveObjectWakesWhenFirstActivated) {
  GameObject* parent = GameObject::Create("Parent");
  parent->SetActive(false);
  // The child's own flag is on, but the inactive parent keeps it inactive in the hierarchy. Its
  // probe therefore gets no Awake until the parent is activated, however many frames pass.
  GameObject* child = GameObject::Create("Child", &parent->transform());
  Probe(*child, "c");
  EXPECT_TRUE(child->activeSelf());
  EXPECT_FALSE(child->activeInHierarchy());
  loop_.StepFrame(kFrame);
  EXPECT_EQ(Take(), Lines{});

  parent->SetActive(true);
  EXPECT_EQ(Take(), (Lines{"c:Awake", "c:OnEnable"}));
  parent->SetActive(false);
  EXPECT_EQ(Take(), Lines{"c:OnDisable"});
  parent->SetActive(true);
  EXPECT_EQ(Take(), Lines{"c:OnEnable"});  // wakes once only
}

TEST_F(GameObjectTest, DisabledComponentIsNotUpdatedAndStartsOnce) {
  GameObject* object = GameObject::Create("Toggle");
  LifecycleProbe& probe = Probe(*object, "t");
  loop_.StepFrame(kFrame);
  Take();
  probe.set_enabled(false);
  EXPECT_EQ(Take(), Lines{"t:OnDisable"});
  EXPECT_FALSE(probe.isActiveAndEnabled());
  loop_.StepFrame(kFrame);
  EXPECT_EQ(Take(), Lines{});
  probe.set_enabled(true);
  // Start ran in the first frame and does not return: enabling again brings only OnEnable and then
  // the normal updates.
  loop_.StepFrame(kFrame);
  EXPECT_EQ(Take(), (Lines{"t:OnEnable", "t:Update", "t:LateUpdate"}));
}

TEST_F(GameObjectTest, ComponentAddedDisabledStartsWhenEnabled) {
  GameObject* object = GameObject::Create("Late");
  loop_.StepFrame(kFrame);
  // The object is switched off so that the probe can be disabled before it wakes. Activating the
  // object then brings Awake alone, since Awake needs only an active object, while OnEnable and
  // Start also need an enabled component.
  object->SetActive(false);
  LifecycleProbe& probe = Probe(*object, "l");
  probe.set_enabled(false);
  object->SetActive(true);
  EXPECT_EQ(Take(), Lines{"l:Awake"});
  probe.set_enabled(true);
  loop_.StepFrame(kFrame);
  EXPECT_EQ(Take(), (Lines{"l:OnEnable", "l:Start", "l:Update", "l:LateUpdate"}));
}

TEST_F(GameObjectTest, DestroyIsDeferredToTheDestroyPhase) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child", &parent->transform());
  LifecycleProbe& probe = Probe(*child, "c");
  ObjectRef<GameObject> parent_ref = parent;
  ObjectRef<GameObject> child_ref = child;
  ObjectRef<LifecycleProbe> probe_ref = &probe;

  std::vector<bool> seen_in_late_update;
  // The request comes in the middle of a frame, so the LateUpdate callback below sees the state
  // between the request and the removal.
  loop_.Add(LoopPhase::Update, [&] { Object::Destroy(parent); });
  loop_.Add(LoopPhase::LateUpdate, [&] {
    // In that gap the references still hold and the type search still finds the probe, but IsAlive
    // already answers false. Hence the expected {true, true, true, false}.
    seen_in_late_update = {static_cast<bool>(parent_ref), static_cast<bool>(child_ref),
                           GameObject::FindFirstObjectByType<LifecycleProbe>() == &probe, parent_ref->IsAlive()};
  });
  loop_.StepFrame(kFrame);
  EXPECT_EQ(seen_in_late_update, (std::vector<bool>{true, true, true, false}));
  // Removing the parent took the child and its probe along. The references turn empty by
  // themselves, whereas the raw pointers parent, child and &probe must not be followed from here
  // on.
  EXPECT_FALSE(parent_ref);
  EXPECT_FALSE(child_ref);
  EXPECT_FALSE(probe_ref);
  EXPECT_EQ(probe_ref.get(), nullptr);
  // Passing true includes inactive objects, so null means that the probe is gone and not merely
  // hidden.
  EXPECT_EQ(GameObject::FindFirstObjectByType<LifecycleProbe>(true), nullptr);
}

TEST_F(GameObjectTest, DestroyingAComponentKeepsItsObject) {
  GameObject* object = GameObject::Create("Holder");
  LifecycleProbe& probe = Probe(*object, "p");
  ObjectRef<GameObject> object_ref = object;
  Take();
  Object::Destroy(&probe);
  Object::Destroy(&probe);  // a repeat is ignored
  // Until the destroy phase, lookups still return the component.
  EXPECT_EQ(object->GetComponent<LifecycleProbe>(), &probe);
  loop_.StepFrame(kFrame);
  // The probe had not started when it was destroyed, and it still gets Start and both updates,
  // because removal comes after LateUpdate in the frame.
  EXPECT_EQ(Take(), (Lines{"p:Start", "p:Update", "p:LateUpdate", "p:OnDisable", "p:OnDestroy"}));
  ASSERT_TRUE(object_ref);
  EXPECT_EQ(object->GetComponent<LifecycleProbe>(), nullptr);
}

TEST_F(GameObjectTest, DestroyImmediateRemovesAtOnce) {
  GameObject* object = GameObject::Create("Now");
  Probe(*object, "n");
  ObjectRef<GameObject> ref = object;
  Take();
  // The object is gone when this call returns, so from here on only ref may be asked about it.
  Object::DestroyImmediate(object);
  EXPECT_EQ(Take(), (Lines{"n:OnDisable", "n:OnDestroy"}));
  EXPECT_FALSE(ref);
  // Both ways of destroying accept null.
  Object::Destroy(nullptr);
  Object::DestroyImmediate(nullptr);
}

TEST_F(GameObjectTest, TransformCannotBeDestroyedAlone) {
  GameObject* object = GameObject::Create("Kept");
  ObjectRef<GameObject> ref = object;
  // The request is refused with one logged error and no exception, and the object lives on with
  // its transform.
  Object::Destroy(&object->transform());
  loop_.StepFrame(kFrame);
  EXPECT_TRUE(ref);
  EXPECT_EQ(log_.Count(LogType::Error), 1u);
}

TEST_F(GameObjectTest, RemovalCancelsTheDestroyTokens) {
  GameObject* object = GameObject::Create("Tokened");
  LifecycleProbe& probe = Probe(*object, "t");
  // The tokens are copies held by the test, so they can still be asked after the object and the
  // probe are gone.
  const CancellationToken object_token = object->destroyCancellationToken();
  const CancellationToken component_token = probe.destroyCancellationToken();
  EXPECT_TRUE(object_token.CanBeCanceled());
  Object::Destroy(object);
  // Asking for destruction does not cancel yet; the tokens follow the actual removal in the
  // destroy phase.
  EXPECT_FALSE(object_token.IsCancellationRequested());
  loop_.StepFrame(kFrame);
  EXPECT_TRUE(object_token.IsCancellationRequested());
  EXPECT_TRUE(component_token.IsCancellationRequested());
}

// Removes another object from its own OnDestroy.
struct TakesAlong : ComponentBase<TakesAlong> {
  // A reference whose object is already gone gives null here, which DestroyImmediate accepts.
  void OnDestroy() override { Object::DestroyImmediate(other.get()); }
  ObjectRef<GameObject> other;
};

TEST_F(GameObjectTest, RemovalStartedByARemovalHookEndsInTheSameFrame) {
  GameObject* first = GameObject::Create("First");
  GameObject* second = GameObject::Create("Second");
  Probe(*second, "s");
  first->AddComponent<TakesAlong>().other = second;
  ObjectRef<GameObject> second_ref = second;
  loop_.StepFrame(kFrame);
  Take();
  // Only the first object is marked. Its OnDestroy removes the second while the destroy phase is
  // running, so the second has had its updates of this frame and still ends within it.
  Object::Destroy(first);
  loop_.StepFrame(kFrame);
  EXPECT_FALSE(second_ref);
  EXPECT_EQ(Take(), (Lines{"s:Update", "s:LateUpdate", "s:OnDisable", "s:OnDestroy"}));
}

// Adds a probe to its object during its first update.
struct Spawner : ComponentBase<Spawner> {
  explicit Spawner(Lines* journal_) : journal(journal_) {}
  void Update() override {
    // The component is added while the loop is running updates, so the loop must put up with the
    // growth. The flag keeps later updates from adding another probe.
    if (!spawned) gameObject().AddComponent<LifecycleProbe>(journal, "late");
    spawned = true;
  }
  Lines* journal;
  bool spawned = false;
};

TEST_F(GameObjectTest, ComponentAddedDuringUpdateStartsNextFrame) {
  GameObject::Create("Spawner")->AddComponent<Spawner>(&journal_);
  loop_.StepFrame(kFrame);
  EXPECT_EQ(Take(), (Lines{"late:Awake", "late:OnEnable"}));  // no late update before it started
  loop_.StepFrame(kFrame);
  EXPECT_EQ(Take(), (Lines{"late:Start", "late:Update", "late:LateUpdate"}));
}

TEST(GameObjectTeardown, EndingTheLoopRemovesWhatIsLeft) {
  // Declared before the loop's block because the loop's destructor still makes the probe write to
  // it.
  Lines journal;
  CancellationToken token;
  {
    PlayerLoop loop;
    GameObject* object = GameObject::Create("Left");
    object->AddComponent<LifecycleProbe>(&journal, "left");
    token = object->destroyCancellationToken();
  }
  // No frame was stepped, so Start and the updates are missing, but the probe was enabled and gets
  // its OnDisable before OnDestroy.
  EXPECT_EQ(journal, (Lines{"left:Awake", "left:OnEnable", "left:OnDisable", "left:OnDestroy"}));
  EXPECT_TRUE(token.IsCancellationRequested());
}

class Thrower : public ComponentBase<Thrower> {
 public:
  explicit Thrower(int* calls) : calls_(calls) {}
  void Update() override {
    // Counting before the throw records the call even though the update fails.
    ++*calls_;
    throw std::runtime_error("update failed");
  }

 private:
  int* calls_;
};

class Counter : public ComponentBase<Counter> {
 public:
  void Update() override { ++updates; }
  int updates = 0;
};

TEST_F(GameObjectTest, ExceptionInUpdateIsLoggedAndOthersStillRun) {
  int thrown = 0;
  GameObject::Create("Before")->AddComponent<Counter>();
  GameObject::Create("Bad")->AddComponent<Thrower>(&thrown);
  Counter& after = GameObject::Create("After")->AddComponent<Counter>();
  // The thrower was created between the two counters. The later counter reaches 3 only if each
  // exception ends that one Update and not the whole phase, and three frames leave three logged
  // exceptions.
  loop_.StepFrames(3, kFrame);
  EXPECT_EQ(thrown, 3);  // called again every frame
  EXPECT_EQ(after.updates, 3);
  // The search returns the oldest counter, the one on "Before", so both neighbours of the thrower
  // are checked.
  EXPECT_EQ(GameObject::FindFirstObjectByType<Counter>()->updates, 3);
  EXPECT_EQ(log_.Count(LogType::Exception), 3u);
  EXPECT_TRUE(log_.Contains("update failed"));
}

TEST_F(GameObjectTest, ApplicationPauseAndFocusReachEnabledComponents) {
  GameObject* object = GameObject::Create("Listener");
  Probe(*object, "on");
  LifecycleProbe& off = Probe(*object, "off");
  off.set_enabled(false);
  Take();
  // The loop passes these changes on at once, without a frame in between. The disabled probe hears
  // none of them.
  loop_.SetPaused(true);
  loop_.SetFocused(false);
  loop_.SetPaused(false);
  EXPECT_EQ(Take(), (Lines{"on:Pause(true)", "on:Focus(false)", "on:Pause(false)"}));
}

TEST_F(GameObjectTest, ParentHearsChildrenChange) {
  GameObject* parent = GameObject::Create("Parent");
  Probe(*parent, "p");
  Take();
  // Creating a child under the parent already counts as a change, and detaching it is the second
  // one.
  GameObject* child = GameObject::Create("Child", &parent->transform());
  child->transform().SetParent(nullptr);
  EXPECT_EQ(Take(), (Lines{"p:ChildrenChanged", "p:ChildrenChanged"}));
}

struct Marker : ComponentBase<Marker> {
  explicit Marker(int id_) : id(id_) {}
  int id;
};

TEST_F(GameObjectTest, QueriesWalkTheHierarchy) {
  // The tree is Root(1) > Middle(2), which holds the inactive Hidden(3) and Leaf(4), and Leaf
  // holds Bare without a marker.
  GameObject* root = GameObject::Create("Root");
  root->AddComponent<Marker>(1);
  GameObject* middle = GameObject::Create("Middle", &root->transform());
  middle->AddComponent<Marker>(2);
  GameObject* hidden = GameObject::Create("Hidden", &middle->transform());
  hidden->AddComponent<Marker>(3);
  hidden->SetActive(false);
  GameObject* leaf = GameObject::Create("Leaf", &middle->transform());
  leaf->AddComponent<Marker>(4);
  GameObject* bare = GameObject::Create("Bare", &leaf->transform());

  auto ids = [](const std::vector<Marker*>& markers) {
    std::vector<int> out;
    for (const Marker* m : markers) out.push_back(m->id);
    return out;
  };
  // The upward search begins with the object itself: Middle and Hidden find their own markers,
  // while Bare has none and climbs to Leaf.
  EXPECT_EQ(bare->GetComponentInParent<Marker>()->id, 4);
  EXPECT_EQ(middle->GetComponentInParent<Marker>()->id, 2);
  EXPECT_EQ(hidden->GetComponentInParent<Marker>()->id, 3);
  EXPECT_EQ(bare->GetComponent<Marker>(), nullptr);
  // The downward search also begins with the object itself and lists parents before their
  // children. Passing false leaves out what is inactive, so marker 3 appears only in the second
  // result.
  EXPECT_EQ(ids(root->GetComponentsInChildren<Marker>(false)), (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(ids(root->GetComponentsInChildren<Marker>(true)), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(hidden->GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(hidden->GetComponentInChildren<Marker>(true)->id, 3);
  EXPECT_EQ(ids(GameObject::FindObjectsByType<Marker>()), (std::vector<int>{1, 2, 4}));

  // Switching off the root makes the whole tree inactive, so the default search finds nothing,
  // while passing true still returns the root's marker.
  root->SetActive(false);
  EXPECT_EQ(GameObject::FindFirstObjectByType<Marker>(), nullptr);
  EXPECT_EQ(GameObject::FindFirstObjectByType<Marker>(true)->id, 1);
}

// Interfaces a component takes on beside its component base: their parts
// sit at an offset inside the object.
struct Named {
  virtual ~Named() = default;
  [[nodiscard]] virtual std::string Name() const = 0;
};
struct Counted {
  virtual ~Counted() = default;
  int count = 7;
};
struct NamedMarker : ComponentBase<NamedMarker, Marker>, Counted, Named {
  // Marker has no default constructor, so the id is handed to it through ComponentBase.
  NamedMarker() : ComponentBase(5) {}
  [[nodiscard]] std::string Name() const override { return "named"; }
};

TEST_F(GameObjectTest, LookupsByBaseAndInterfaceStayRightWhenRepeated) {
  GameObject* plain = GameObject::Create("Plain");
  Marker& marker = plain->AddComponent<Marker>(1);
  GameObject* named = GameObject::Create("Named");
  NamedMarker& both = named->AddComponent<NamedMarker>();
  // Twice: the second lookup of each type reuses what the first found.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(plain->GetComponent<Marker>(), &marker);
    // Misses are looked up twice as well: an earlier "not found" must stay right in the second
    // round.
    EXPECT_EQ(plain->GetComponent<Named>(), nullptr);
    EXPECT_EQ(plain->GetComponent<NamedMarker>(), nullptr);
    EXPECT_EQ(named->GetComponent<Marker>(), static_cast<Marker*>(&both));
    // The Named part does not start where the component does, so the lookup must return an
    // adjusted pointer. Calling Name() through the plain component address would use the wrong
    // virtual table.
    ASSERT_EQ(named->GetComponent<Named>(), static_cast<Named*>(&both));
    EXPECT_EQ(named->GetComponent<Named>()->Name(), "named");
    // A const-qualified type must find the same part, and reading count as 7 shows that the offset
    // is right for this base too.
    EXPECT_EQ(named->GetComponent<const Counted>()->count, 7);
    EXPECT_EQ(named->GetComponents<Marker>().size(), 1u);
    // Asking the transform searches the components of its object.
    EXPECT_EQ(named->transform().GetComponent<Named>(), static_cast<Named*>(&both));
  }
}

// Points at a marker elsewhere in its tree, so copies must be re-pointed.
struct Link : ComponentBase<Link> {
  // The map turns a pointer into the cloned tree into its counterpart in the copy and gives back
  // pointers to outside unchanged, so one line serves both cases.
  void RemapReferences(const CloneMap& map) override { target = map(target); }
  Marker* target = nullptr;
};

TEST_F(GameObjectTest, InstantiateMakesAnIndependentDeepCopy) {
  GameObject* outside = GameObject::Create("Outside");
  Marker& outside_marker = outside->AddComponent<Marker>(99);
  GameObject* original = GameObject::Create("Template");
  original->transform().set_localPosition({1, 2, 3});
  GameObject* child = GameObject::Create("Child", &original->transform());
  child->transform().set_localScale({2, 2, 2});
  Marker& child_marker = child->AddComponent<Marker>(7);
  // One link points into the template and the other out of it, so both outcomes of the map are
  // tested.
  Link& inner = original->AddComponent<Link>();
  inner.target = &child_marker;
  Link& outer = original->AddComponent<Link>();
  outer.target = &outside_marker;
  GameObject* hidden = GameObject::Create("Hidden", &original->transform());
  hidden->SetActive(false);
  Probe(*hidden, "h");
  Take();

  GameObject* copy = GameObject::Instantiate(*original);
  ASSERT_NE(copy, original);
  EXPECT_EQ(copy->name(), "Template");
  EXPECT_EQ(copy->transform().localPosition(), (Vector3{1, 2, 3}));
  ASSERT_EQ(copy->transform().childCount(), 2);
  // Children keep their order in the copy: "Child" was attached first and "Hidden" second.
  GameObject& copy_child = copy->transform().GetChild(0)->gameObject();
  GameObject& copy_hidden = copy->transform().GetChild(1)->gameObject();
  EXPECT_EQ(copy_child.name(), "Child");
  EXPECT_EQ(copy_child.transform().localScale(), (Vector3{2, 2, 2}));
  EXPECT_FALSE(copy_hidden.activeSelf());
  EXPECT_EQ(Take(), Lines{});  // the inactive copy does not wake

  Marker* copy_marker = copy_child.GetComponent<Marker>();
  ASSERT_NE(copy_marker, nullptr);
  ASSERT_NE(copy_marker, &child_marker);
  // Components keep their order as well, so links[0] is the copy of inner and links[1] the copy of
  // outer.
  const auto links = copy->GetComponents<Link>();
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[0]->target, copy_marker);      // inside the tree: re-pointed
  EXPECT_EQ(links[1]->target, &outside_marker);  // outside: unchanged

  // From here on the copy is changed and then destroyed, and the template must keep its id 7, its
  // zero position, its two children and its link.
  copy_marker->id = 8;
  copy_child.transform().set_localPosition({5, 5, 5});
  EXPECT_EQ(child_marker.id, 7);
  EXPECT_EQ(child->transform().localPosition(), (Vector3{}));
  Object::DestroyImmediate(copy);
  EXPECT_EQ(original->transform().childCount(), 2);
  EXPECT_EQ(original->GetComponent<Link>()->target, &child_marker);
}

TEST_F(GameObjectTest, InstantiateUnderAParentKeepsLocalPoseAndWakesTheCopy) {
  GameObject* original = GameObject::Create("Template");
  original->transform().set_localPosition({1, 0, 0});
  Probe(*original, "t");
  GameObject* parent = GameObject::Create("Parent");
  parent->transform().set_position({10, 0, 0});
  // Drops the template's own Awake and OnEnable, so the lines expected below can only come from
  // the copy.
  Take();

  // Instantiating a component clones the object it sits on and returns the matching component of
  // the clone.
  LifecycleProbe* copy = GameObject::Instantiate(*original->GetComponent<LifecycleProbe>(), &parent->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->tag(), "t");
  EXPECT_EQ(&copy->transform().parent()->gameObject(), parent);
  // The local position (1, 0, 0) is kept under the parent at x = 10, which gives 11 in the world.
  EXPECT_EQ(copy->transform().position(), (Vector3{11, 0, 0}));
  EXPECT_EQ(Take(), (Lines{"t:Awake", "t:OnEnable"}));
}

// A transform with extra state, as a layout system would add.
class TaggedTransform : public ComponentBase<TaggedTransform, Transform> {
 public:
  int tag = 0;
};

TEST_F(GameObjectTest, DerivedTransformReplacesThePlainOne) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject* object = GameObject::Create("Object", &parent->transform());
  GameObject* child = GameObject::Create("Child", &object->transform());
  object->transform().set_localPosition({3, 4, 0});

  // Adding a derived transform replaces the existing one instead of adding a second. It takes over
  // the position, the parent, the place among the siblings and the children, so a pointer to the
  // earlier transform no longer names the object's transform.
  TaggedTransform& tagged = object->AddComponent<TaggedTransform>();
  tagged.tag = 5;
  EXPECT_EQ(&object->transform(), &tagged);
  EXPECT_EQ(object->GetAllComponents().front(), &tagged);
  EXPECT_EQ(tagged.localPosition(), (Vector3{3, 4, 0}));
  EXPECT_EQ(tagged.parent(), &parent->transform());
  EXPECT_EQ(parent->transform().GetChild(0), &tagged);
  EXPECT_EQ(child->transform().parent(), &tagged);

  GameObject* copy = GameObject::Instantiate(*object);
  // The cast succeeds only if the clone got a transform of the derived type and not a plain one;
  // its tag and child must come along.
  auto* copied = dynamic_cast<TaggedTransform*>(&copy->transform());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->tag, 5);
  EXPECT_EQ(copied->childCount(), 1);
}

TEST_F(GameObjectTest, SiblingOrderCanBeChanged) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject* a = GameObject::Create("A", &parent->transform());
  GameObject* b = GameObject::Create("B", &parent->transform());
  GameObject* c = GameObject::Create("C", &parent->transform());
  // The order goes from A, B, C to C, A, B here, and to C, B, A with the next call.
  c->transform().SetAsFirstSibling();
  a->transform().SetAsLastSibling();
  auto names = [&] {
    std::string out;
    for (const Transform* t : parent->transform().children()) out += t->name();
    return out;
  };
  EXPECT_EQ(names(), "CBA");
  EXPECT_EQ(b->transform().GetSiblingIndex(), 1);

  GameObject* second_root = GameObject::Create("Second");
  // Root objects have sibling indexes too. "Parent" was created first and holds 0, so the second
  // root has 1 until it moves to the front and the two trade places.
  EXPECT_EQ(second_root->transform().GetSiblingIndex(), 1);
  second_root->transform().SetAsFirstSibling();
  EXPECT_EQ(parent->transform().GetSiblingIndex(), 1);
  EXPECT_EQ(second_root->scene().GetRootGameObjects().front(), second_root);
}

}  // namespace
}  // namespace engine
