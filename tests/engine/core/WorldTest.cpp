/*
 * Drives a World through object creation, activation, frames, destruction and quitting, and checks
 * which component hooks run and in what order. Recorder components write their hooks as
 * "name.Hook" entries into a shared journal, and the tests compare it with the expected sequence.
 * That journal outlives a World, so it has to be cleared before a test reads it.
 * GameObject::Create takes no world argument, so a World has to be alive before objects are made.
 * The later tests build their own World and use small behaviours that destroy things from inside
 * their own hooks, then look at Ref handles and object counts to see what is left.
 */
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "tests/engine/core/Recorder.h"

namespace engine {
namespace {

using testing::Journal;
using testing::JournalOf;
using testing::Recorder;
using Strings = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so every TEST_F here starts with a fresh World
// and an empty journal. The fixed step and the default frame delta are both 0.01, which makes a
// plain Frame() run one fixed step; the expected sequences with a single FixedUpdate entry rely on
// that.
class WorldTest : public ::testing::Test {
protected:
    WorldTest() {
        Journal().clear();
        world.Time().FixedDeltaTime = 0.01f;
    }
    void Frame(float delta = 0.01f) { world.RunFrame(delta); }

    World world;
};

// The first comparison happens before any frame has run, so Awake and OnEnable must come from
// AddComponent itself. Start waits for the frame, and both objects get it before either gets
// FixedUpdate. After that each phase goes through both objects before the next phase begins, the
// parent first.
TEST_F(WorldTest, AwakeAndOnEnableRunInsideAddComponentAndStartBeforeFirstStep) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->GetTransform());
    parent->AddComponent<Recorder>();
    child->AddComponent<Recorder>();
    EXPECT_EQ(Journal(), (Strings{"parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable"}));

    Journal().clear();
    Frame();
    EXPECT_EQ(Journal(), (Strings{"parent.Start", "child.Start", "parent.FixedUpdate", "child.FixedUpdate",
                                  "parent.Update", "child.Update", "parent.LateUpdate", "child.LateUpdate"}));
}

// An object counts as active only when its own flag and those of its ancestors are set. Awake is
// held back until that first becomes true, however the flags get there.
TEST_F(WorldTest, InactiveChildWakesOnlyWhenActivated) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->GetTransform());
    // Must come before AddComponent, which would otherwise run Awake at once.
    child->SetActive(false);
    child->AddComponent<Recorder>();
    Frame();
    EXPECT_TRUE(JournalOf("child").empty());

    parent->SetActive(false);
    child->SetActive(true);  // still inactive in the hierarchy
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(JournalOf("child").empty());

    parent->SetActive(true);
    EXPECT_EQ(JournalOf("child"), (Strings{"child.Awake", "child.OnEnable"}));
    Frame();
    // Awake and OnEnable take places 0 and 1, so the first entry the frame adds is at index 2.
    EXPECT_EQ(JournalOf("child")[2], "child.Start");

    Journal().clear();
    // The parent carries no Recorder, so the one entry expected is the child's OnDisable. The
    // frame that follows must add nothing, which keeps the journal at size 1.
    parent->SetActive(false);
    EXPECT_EQ(Journal(), (Strings{"child.OnDisable"}));
    Frame();
    EXPECT_TRUE(Journal().size() == 1);
}

// Adds a second Recorder from within the first one's Awake, while the object is being activated.
// Journal entries carry just the object's name, so the test shows two Awakes ahead of two
// OnEnables but not which Recorder was enabled first.
TEST_F(WorldTest, ComponentAddedDuringAwakeWakesAtOnce) {
    GameObject* object = GameObject::Create("a");
    auto* first = object->AddComponent<Recorder>();
    (void)first;
    Journal().clear();
    GameObject* other = GameObject::Create("b");
    // Keeps Awake from running inside AddComponent, so there is time to set OnAwakeDo before it is
    // needed.
    other->SetActive(false);
    auto* recorder = other->AddComponent<Recorder>();
    recorder->OnAwakeDo = [](Recorder& self) {
        // The count is 2 while the object holds its Transform and one Recorder. The Recorder added
        // here has no action of its own, so the chain ends after one addition.
        if (self.GetGameObject().Components().size() == 2) self.GetGameObject().AddComponent<Recorder>();
    };
    other->SetActive(true);
    EXPECT_EQ(Journal(), (Strings{"b.Awake", "b.Awake", "b.OnEnable", "b.OnEnable"}));
}

// Destroy only marks the victim. The killer was added first and so updates first, yet the victim
// still gets Update and LateUpdate in that frame; OnDisable and OnDestroy follow before RunFrame
// returns, and by then the Ref reads empty.
TEST_F(WorldTest, DeferredDestroyInsideUpdateLetsTheFrameFinish) {
    GameObject* killer = GameObject::Create("killer");
    GameObject* victim = GameObject::Create("victim");
    Ref<GameObject> victimRef(victim);
    killer->AddComponent<Recorder>()->OnUpdateDo = [&](Recorder&) {
        if (victimRef) Destroy(victimRef.Get());
    };
    victim->AddComponent<Recorder>();
    Frame();
    EXPECT_FALSE(victimRef);
    EXPECT_EQ(JournalOf("victim"),
              (Strings{"victim.Awake", "victim.OnEnable", "victim.Start", "victim.FixedUpdate", "victim.Update",
                       "victim.LateUpdate", "victim.OnDisable", "victim.OnDestroy"}));
}

// Unlike Destroy, DestroyImmediate takes effect inside the killer's Update. The victim has had its
// FixedUpdate but its Update has not come round yet, so the journal goes straight to OnDisable and
// OnDestroy.
TEST_F(WorldTest, ImmediateDestroyInsideUpdateSkipsTheVictimsLaterHooks) {
    GameObject* killer = GameObject::Create("killer");
    GameObject* victim = GameObject::Create("victim");
    GameObject* child = GameObject::Create("victimChild", &victim->GetTransform());
    child->AddComponent<Recorder>();
    Ref<GameObject> victimRef(victim);
    killer->AddComponent<Recorder>()->OnUpdateDo = [&](Recorder&) {
        if (victimRef) DestroyImmediate(victimRef.Get());
    };
    victim->AddComponent<Recorder>();
    Frame();
    EXPECT_FALSE(victimRef);
    // The dot in the filter keeps out the victimChild entries, whose name begins with the same
    // letters.
    EXPECT_EQ(JournalOf("victim."), (Strings{"victim.Awake", "victim.OnEnable", "victim.Start", "victim.FixedUpdate",
                                             "victim.OnDisable", "victim.OnDestroy"}));
    // Children are told of their destruction before their parent.
    auto all = Journal();
    // Gives an entry's position, or the journal's size when it is absent. A missing child entry
    // would therefore fail the comparison below, and the victim's own entry is known to be there
    // from the check above.
    auto at = [&](const std::string& entry) { return std::find(all.begin(), all.end(), entry) - all.begin(); };
    EXPECT_LT(at("victimChild.OnDestroy"), at("victim.OnDestroy"));
    // Only the killer is left: destroying the victim took its child along.
    EXPECT_EQ(world.ObjectCount(), 1u);
    // The killer updates once more, now with an empty Ref, so its action must find nothing to
    // destroy.
    Frame();
}

// An object queued from a destroy hook at the end of a frame is destroyed in that same frame: a
// single Frame() removes a and then b. The second half checks that a delay counts from the call to
// Destroy.
TEST_F(WorldTest, DestroyInsideADestroyHookAndTimedDestroy) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Ref<GameObject> bRef(b);
    a->AddComponent<Recorder>()->OnDestroyDo = [&](Recorder&) { Destroy(bRef.Get()); };
    b->AddComponent<Recorder>();
    Destroy(a);
    Frame();
    EXPECT_FALSE(bRef);

    GameObject* later = GameObject::Create("later");
    Ref<GameObject> laterRef(later);
    Destroy(later, 0.05f);
    // Four frames make 0.04 seconds, short of the 0.05 delay, so the object must still be there.
    // Two more frames reach about 0.06; stopping at five would rest on whether repeated float
    // additions of 0.01 land exactly on 0.05.
    for (int i = 0; i < 4; ++i) Frame();
    EXPECT_TRUE(laterRef);
    Frame();
    Frame();
    EXPECT_FALSE(laterRef);
}

// Refs of different static types compare equal when they refer to the same component. Destroying
// the object empties both of them, although neither is told or reset by the test.
TEST_F(WorldTest, RefReadsEmptyAfterDestroyAndSurvivesCopies) {
    GameObject* object = GameObject::Create("x");
    auto* recorder = object->AddComponent<Recorder>();
    Ref<Behaviour> asBase(recorder);
    Ref<Recorder> copy = Ref<Recorder>(recorder);
    EXPECT_TRUE(asBase == copy);
    DestroyImmediate(object);
    EXPECT_FALSE(asBase);
    EXPECT_EQ(copy.Get(), nullptr);
    EXPECT_TRUE(copy == nullptr);
}

TEST_F(WorldTest, AHookDestroyingObjectsAtOnceDuringActivationLeavesTheRestSound) {
    // A child that goes away in its own Awake must not make its next sibling miss activation.
    GameObject* parent = GameObject::Create("parent");
    // With the parent off, the children's Awake waits for SetActive(true), so the destruction
    // happens while the parent's children are being gone through.
    parent->SetActive(false);
    GameObject* doomed = GameObject::Create("doomed", &parent->GetTransform());
    doomed->AddComponent<Recorder>()->OnAwakeDo = [](Recorder& self) { DestroyImmediate(&self.GetGameObject()); };
    GameObject* sibling = GameObject::Create("sibling", &parent->GetTransform());
    sibling->AddComponent<Recorder>();
    parent->SetActive(true);
    EXPECT_TRUE(sibling->ActiveInHierarchy());
    EXPECT_EQ(JournalOf("sibling."), (Strings{"sibling.Awake", "sibling.OnEnable"}));

    // A child's enable or disable hook destroying the parent being switched.
    for (bool activating : {true, false}) {
        // In the first pass root starts inactive and is destroyed from a child's Awake during
        // SetActive(true). In the second it starts active and is destroyed from a child's
        // OnDisable during SetActive(false).
        GameObject* root = GameObject::Create("root");
        root->SetActive(!activating);
        Ref<GameObject> rootRef(root);
        auto* child = GameObject::Create("child", &root->GetTransform())->AddComponent<Recorder>();
        GameObject::Create("other", &root->GetTransform())->AddComponent<Recorder>();
        // In the second pass the child's Awake has already run inside AddComponent, so this action
        // has an effect in the first pass alone.
        child->OnAwakeDo = [&](Recorder&) {
            if (activating) DestroyImmediate(rootRef.Get());
        };
        if (!activating) {
            struct Killer : Behaviour {
                Ref<GameObject> Target;
                void OnDisable() override { DestroyImmediate(Target.Get()); }
            };
            // Target can be set after AddComponent returns because it is not read before
            // OnDisable, which comes with the switch below.
            child->GetGameObject().AddComponent<Killer>()->Target = rootRef;
        }
        root->SetActive(activating);
        EXPECT_FALSE(rootRef) << activating;
        Frame();
    }
}

// Being disabled does not hold back Awake, which needs just an active object. OnEnable and Start
// wait until the behaviour is enabled, and Start still comes ahead of its first FixedUpdate.
TEST_F(WorldTest, DisabledBehaviourGetsNoUpdateAndStartWaitsForEnable) {
    GameObject* object = GameObject::Create("x");
    // An active object would run OnEnable inside AddComponent, before SetEnabled(false) could be
    // called.
    object->SetActive(false);
    auto* recorder = object->AddComponent<Recorder>();
    recorder->SetEnabled(false);
    object->SetActive(true);
    Frame();
    EXPECT_EQ(Journal(), (Strings{"x.Awake"}));
    recorder->SetEnabled(true);
    Frame();
    EXPECT_EQ(Journal(), (Strings{"x.Awake", "x.OnEnable", "x.Start", "x.FixedUpdate", "x.Update", "x.LateUpdate"}));
}

// Frame time collects in an accumulator that pays out fixed steps of 0.01 and keeps the rest:
// 0.025 gives 2 steps and leaves 0.005, and the next 0.005 completes a third. The journal is not
// cleared between those two frames, so the second count is a total. A time scale of 0 adds nothing
// to the accumulator.
TEST_F(WorldTest, FixedStepsFollowTheAccumulatorAndAreCapped) {
    GameObject::Create("x")->AddComponent<Recorder>();
    Journal().clear();
    auto steps = [] { return JournalOf("x.FixedUpdate").size(); };
    Frame(0.025f);  // 2 steps, 0.005 carried
    EXPECT_EQ(steps(), 2u);
    Frame(0.005f);
    EXPECT_EQ(steps(), 3u);
    Journal().clear();
    world.Time().TimeScale = 0;
    Frame(0.5f);
    EXPECT_EQ(steps(), 0u);
    world.Time().TimeScale = 1;
    Frame(10.0f);  // a stall counts as the maximum delta only
    // 33 steps of 0.01 are about a third of a second, where the uncapped 10 seconds would have
    // asked for about 1000.
    EXPECT_EQ(steps(), 33u);
}

// Destroy hooks can ask whether the application is closing, so the flag has to be set before the
// first object goes. The hook reads it through World::Current(), which must therefore still work
// during Quit.
TEST_F(WorldTest, QuitSetsIsQuittingBeforeDestroyHooks) {
    bool quittingSeen = false;
    GameObject::Create("x")->AddComponent<Recorder>()->OnDestroyDo = [&](Recorder&) {
        quittingSeen = World::Current().IsQuitting();
    };
    world.Quit();
    EXPECT_TRUE(quittingSeen);
    EXPECT_EQ(world.ObjectCount(), 0u);
}

// Find and the default FindObjectsOfType pass over inactive objects; passing true includes them. A
// path such as "root/child" walks down the hierarchy by name.
TEST_F(WorldTest, LookupsFindByTypeTagNameAndInterface) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", &root->GetTransform());
    child->SetTag("Player");
    auto* recorder = child->AddComponent<Recorder>();
    GameObject* hidden = GameObject::Create("hidden");
    hidden->AddComponent<Recorder>();
    hidden->SetActive(false);

    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), recorder);
    // The search upwards begins at the object itself, so the child's own Transform is found before
    // root's.
    EXPECT_EQ(child->GetComponentInParent<Transform>(), &child->GetTransform());
    EXPECT_EQ(GameObject::FindWithTag("Player"), child);
    EXPECT_EQ(GameObject::Find("root/child"), child);
    EXPECT_EQ(GameObject::Find("hidden"), nullptr);
    EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 1u);
    // The two Recorders are counted but the three Transforms are not, so Transform is no
    // Behaviour.
    EXPECT_EQ(FindObjectsOfType<Behaviour>(true).size(), 2u);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), static_cast<Behaviour*>(recorder));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Destroys its whole object from inside Awake, which for an active object means before
// AddComponent has returned.
class SelfDestroyer : public Behaviour {
public:
    void Awake() override { DestroyImmediate(&GetGameObject()); }
};

// Covers both ways into Awake. The holder is woken by SetActive, with a second Recorder still
// waiting when the first destroys the object; the other object is woken by AddComponent. The
// closing frame checks that the world still runs after both.
TEST(WorldDestroyInAwake, AnObjectDestroyingItselfInAwakeIsSafe) {
    testing::Journal().clear();
    World world;
    GameObject* holder = GameObject::Create("self");
    holder->SetActive(false);
    auto* first = holder->AddComponent<testing::Recorder>();
    first->OnAwakeDo = [](testing::Recorder& self) { DestroyImmediate(&self.GetGameObject()); };
    holder->AddComponent<testing::Recorder>();
    Ref<GameObject> ref(holder);
    holder->SetActive(true);
    EXPECT_FALSE(ref);

    GameObject* direct = GameObject::Create("direct");
    Ref<GameObject> directRef(direct);
    direct->AddComponent<SelfDestroyer>();
    EXPECT_FALSE(directRef);
    world.RunFrame(0.01f);
}

// Destroys the component alone, so its object stays and can be searched afterwards.
class RemovesItself : public Behaviour {
public:
    void Awake() override { DestroyImmediate(this); }
};

class RemovesItselfLater : public Behaviour {
public:
    void Awake() override { Destroy(this); }
};

// Adds a component to another object while its own is being destroyed, and hands the result out
// through Added. Both pointers must be set before the destruction, as OnDestroy uses them without
// a check.
class AddsOnDestroy : public Behaviour {
public:
    GameObject* Target = nullptr;
    Component** Added = nullptr;
    void OnDestroy() override { *Added = Target->AddComponent<SelfDestroyer>(); }
};

// AddComponent returns null when the new component did not survive its own Awake, whether it
// removed itself or its whole object. Callers that chain a call on the result depend on Awake not
// doing that.
TEST(WorldDestroyInAwake, AddComponentGivesNullWhenAwakeDestroyedTheComponentOrItsObject) {
    World world;
    GameObject* object = GameObject::Create("kept");
    EXPECT_EQ(object->AddComponent<RemovesItself>(), nullptr);
    EXPECT_EQ(object->GetComponent<RemovesItself>(), nullptr);
    EXPECT_EQ(GameObject::Create("gone")->AddComponent<SelfDestroyer>(), nullptr);

    // Inside a destroy hook nothing is freed yet, but what Awake destroyed is gone all the same.
    auto* hook = GameObject::Create("hook")->AddComponent<AddsOnDestroy>();
    // Starts as a non-null pointer, so finding null later proves that the hook ran and stored its
    // result.
    Component* added = hook;
    hook->Target = GameObject::Create("target");
    hook->Added = &added;
    DestroyImmediate(&hook->GetGameObject());
    EXPECT_EQ(added, nullptr);
    EXPECT_EQ(GameObject::Find("target"), nullptr);

    // A destruction at the end of the frame leaves the component there until then.
    auto* later = object->AddComponent<RemovesItselfLater>();
    EXPECT_NE(later, nullptr);
    EXPECT_EQ(object->GetComponent<RemovesItselfLater>(), later);
    world.RunFrame(0.01f);
    EXPECT_EQ(object->GetComponent<RemovesItselfLater>(), nullptr);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

/// Runs an action from one of its hooks, once.
class Hooked : public Behaviour {
public:
    std::function<void(Hooked&)> OnDestroyDo, OnQuitDo;
    int Destroyed = 0;
    // Static because it must still be readable after the components it counts are gone.
    static inline int destroyedTotal = 0;
    void OnDestroy() override {
        // Counted before the action runs and regardless of whether there is one, so the total is
        // the number of OnDestroy calls. The tests use it to show that no component is skipped or
        // told twice.
        ++destroyedTotal;
        // The exchange empties the field before the call, so an action that leads back into this
        // hook finds nothing to run. The function itself lives in the local variable while it
        // executes.
        if (auto action = std::exchange(OnDestroyDo, nullptr)) action(*this);
    }
    void OnApplicationQuit() override {
        if (auto action = std::exchange(OnQuitDo, nullptr)) action(*this);
    }
};

// Each part destroys something that is already being destroyed or gone through. The counts are the
// proof: too low means a hook was skipped, too high means one ran twice.
TEST(WorldDestroyInHooks, HooksMayDestroyParentsSiblingsAndThemselvesAtOnce) {
    World world;
    Hooked::destroyedTotal = 0;
    // A child whose destroy hook destroys its own parent.
    GameObject* parent = GameObject::Create("parent");
    parent->AddComponent<Hooked>();
    GameObject* child = GameObject::Create("child", &parent->GetTransform());
    // Destroying the parent from here reaches the child again while its own destruction is under
    // way. The total of 2 shows one OnDestroy for each.
    child->AddComponent<Hooked>()->OnDestroyDo = [parent](Hooked&) { DestroyImmediate(parent); };
    Ref<GameObject> parentRef(parent);
    DestroyImmediate(child);
    EXPECT_FALSE(parentRef);
    EXPECT_EQ(Hooked::destroyedTotal, 2);

    // A destroy hook destroying the next component of its own object.
    Hooked::destroyedTotal = 0;
    GameObject* trio = GameObject::Create("trio");
    auto* first = trio->AddComponent<Hooked>();
    auto* second = trio->AddComponent<Hooked>();
    trio->AddComponent<Hooked>();
    // The second component goes while the object's component list is being worked through, and the
    // third must still get its turn, which makes 3.
    first->OnDestroyDo = [second](Hooked&) { DestroyImmediate(second); };
    DestroyImmediate(trio);
    EXPECT_EQ(Hooked::destroyedTotal, 3);

    // A quit hook destroying its own object at once.
    GameObject* quitter = GameObject::Create("quitter");
    quitter->AddComponent<Hooked>()->OnQuitDo = [](Hooked& self) { DestroyImmediate(&self.GetGameObject()); };
    // Gives Quit another object to go on to after the quitter has removed itself.
    GameObject::Create("after")->AddComponent<Hooked>();
    world.Quit();
    EXPECT_EQ(world.ObjectCount(), 0u);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

/// Adds a component whose Awake destroys this object, then goes on with its own members.
class AddsADestroyerInAwake : public Behaviour {
public:
    // Static so that the test can read it once the component no longer exists.
    static inline bool sawItselfGone = false;
    int AwakeSteps = 0;
    void Awake() override {
        const Ref<AddsADestroyerInAwake> self(this);
        // SelfDestroyer's Awake runs inside this call and destroys the object this method belongs
        // to, so the lines below run on a component that is already destroyed.
        GetGameObject().AddComponent<SelfDestroyer>();
        sawItselfGone = !self;
        ++AwakeSteps;  // its memory must still be there
        Name();
    }
};

// Destroyed and freed are two separate moments. Refs read empty as soon as the nested Awake has
// destroyed the object, but the memory has to last until the outer Awake returns, since that
// method still writes to its members.
TEST(WorldDestroyInHooks, AnObjectDestroyedUnderAnAwakeIsFreedOnlyAfterThatAwake) {
    World world;
    AddsADestroyerInAwake::sawItselfGone = false;
    GameObject* object = GameObject::Create("doomed");
    const Ref<GameObject> handle(object);
    const size_t before = world.ObjectCount();
    EXPECT_EQ(object->AddComponent<AddsADestroyerInAwake>(), nullptr);
    EXPECT_TRUE(AddsADestroyerInAwake::sawItselfGone);
    EXPECT_FALSE(handle);
    EXPECT_EQ(world.ObjectCount(), before - 1);  // freed once the outer hook ended
    world.RunFrame(0.01f);
}

// Builds a chain 100,000 objects deep and sends activation, movement and destruction down it. Code
// that called itself once per level would need that many nested calls and could run out of stack.
TEST(WorldDeepHierarchy, AHundredThousandNestedObjectsWakeSleepMoveAndGo) {
    World world;
    constexpr int depth = 100'000;
    GameObject* root = GameObject::Create("root");
    root->SetActive(false);
    GameObject* at = root;
    // Each link becomes the parent of the next, so at ends on the deepest object.
    for (int i = 0; i < depth; ++i) at = GameObject::Create("link", &at->GetTransform());
    const Ref<GameObject> deepest(at);
    const size_t objects = world.ObjectCount();
    auto* recorder = at->AddComponent<testing::Recorder>();
    EXPECT_FALSE(recorder->IsActiveAndEnabled());

    root->SetActive(true);
    EXPECT_TRUE(at->ActiveInHierarchy());
    EXPECT_TRUE(recorder->IsActiveAndEnabled());
    world.RunFrame(0.01f);
    root->SetActive(false);
    EXPECT_FALSE(at->ActiveInHierarchy());
    root->SetActive(true);
    root->GetTransform().SetLocalPosition({1, 2, 3});
    // Moving the root must reach the Transform at the far end of the chain.
    EXPECT_TRUE(at->GetTransform().HasChanged());

    DestroyImmediate(root);
    EXPECT_FALSE(deepest);
    // The count was 100,001, the root and its links, so with all of them gone 0 remain.
    EXPECT_EQ(world.ObjectCount(), objects - depth - 1);
}

}  // namespace
}  // namespace engine
