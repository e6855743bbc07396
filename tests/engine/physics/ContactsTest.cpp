/*
 * Steps the physics world and checks which collision and trigger hooks fire, how often and on
 * which side. Scenes come from the PhysicsScene helpers, and ContactLog components record each
 * hook together with the other object's name, such as "TriggerEnter:b", for the tests to count
 * after Step. In these tests a contact ended by disabling a collider or destroying its object goes
 * silently, while one ended by motion, a layer change or a lost body gives one exit. The later
 * tests start from a box asleep on a floor, where stays pause until something wakes it.
 */
#include <string>
#include <vector>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsScene.h"

namespace engine::testing {
namespace {

class ContactsTest : public PhysicsScene {
protected:
    /// A kinematic trigger box, the way level sensors are built.
    GameObject* Sensor(const std::string& name, Vector3 position) {
        GameObject* object = Box(name, position);
        object->GetComponent<BoxCollider>()->SetIsTrigger(true);
        // The body is what lets two sensors notice each other: overlapping triggers without one
        // stay silent, as StaticTriggersDoNotReportEachOther checks.
        object->AddComponent<Rigidbody>()->SetIsKinematic(true);
        return object;
    }
};

TEST_F(ContactsTest, CollisionEntersStaysAndExits) {
    // Centred at -0.5 with height 1, the floor has its top at y = 0.
    Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* box = Box("box", {0, 0.6f, 0});
    auto* body = box->AddComponent<Rigidbody>();
    auto* log = box->AddComponent<ContactLog>();
    Step(30);
    EXPECT_EQ(log->Count("CollisionEnter:floor"), 1);
    // A loose bound, because the box has to fall first and the exact step of landing does not
    // matter here.
    EXPECT_GT(log->Count("CollisionStay:floor"), 10);
    EXPECT_EQ(log->events.front(), "CollisionEnter:floor");

    // Without gravity the box keeps rising and cannot fall back, so exactly one exit is expected
    // and it is the last event.
    body->SetUseGravity(false);
    body->SetVelocity({0, 5, 0});
    Step(10);
    EXPECT_EQ(log->Count("CollisionExit:floor"), 1);
    EXPECT_EQ(log->events.back(), "CollisionExit:floor");
}

TEST_F(ContactsTest, BothSidesHearAndTheCollisionDescribesTheOther) {
    GameObject* floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    auto* floorLog = floor->AddComponent<ContactLog>();
    GameObject* box = Box("box", {0, 0.51f, 0});
    box->AddComponent<Rigidbody>();
    Collision seen;
    struct Grab : Behaviour {
        Collision* out;
        // Copies the collision into the test's own variable, so it can be examined once stepping
        // is over.
        void OnCollisionEnter(const Collision& c) override { *out = c; }
    };
    box->AddComponent<Grab>()->out = &seen;
    Step(20);
    EXPECT_EQ(floorLog->Count("CollisionEnter:box"), 1);
    ASSERT_EQ(seen.collider, floor->GetComponent<Collider>());
    // The floor has no Rigidbody, so this is null while the collider and the object are still
    // filled in.
    EXPECT_EQ(seen.rigidbody, nullptr);
    EXPECT_EQ(seen.gameObject, floor);
    ASSERT_FALSE(seen.contacts.empty());
    EXPECT_NEAR(seen.contacts[0].normal.y, 1, 1e-3f);  // from the floor towards the box
    EXPECT_LT(seen.relativeVelocity.y, 0.1f);
}

TEST_F(ContactsTest, AComponentHearsTheContactHooksItInheritsAndOnlyThoseThatListenAreCalled) {
    struct Counting : Behaviour {
        int* entered;
        void OnTriggerEnter(Collider&) override { ++*entered; }
    };
    // Overrides nothing itself. The hook sits in its base, so looking only at the most derived
    // type would miss it.
    struct Inheriting : Counting {};
    struct Deaf : Behaviour {};
    int entered = 0;
    GameObject* zone = Sensor("zone", {0, 0, 0});
    zone->AddComponent<Inheriting>()->entered = &entered;
    auto* deaf = zone->AddComponent<Deaf>();
    // A component without contact hooks must say so, which is how the calls to it can be skipped.
    EXPECT_FALSE(deaf->HearsContacts());
    EXPECT_FALSE(zone->GetComponent<BoxCollider>()->HearsContacts());
    Sensor("visitor", {0.3f, 0, 0});
    Step();
    EXPECT_EQ(entered, 1);
}

TEST_F(ContactsTest, TriggerEntersStaysAndExitsForABodyPassingThrough) {
    GameObject* zone = Box("zone", {0, 0, 0}, {1, 1, 1});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    GameObject* ball = Ball("ball", {-2, 0, 0}, 0.25f);
    auto* ballLog = ball->AddComponent<ContactLog>();
    // Box and ball overlap while the ball's centre is between x = -0.75 and 0.75. At speed 5 that
    // is 1.5 / 5 = 0.3 seconds, long enough for several stays.
    FloatingBody(ball)->SetVelocity({5, 0, 0});
    Step(100);
    EXPECT_EQ(zoneLog->Count("TriggerEnter:ball"), 1);
    EXPECT_GT(zoneLog->Count("TriggerStay:ball"), 5);
    EXPECT_EQ(zoneLog->Count("TriggerExit:ball"), 1);
    EXPECT_EQ(ballLog->Count("TriggerEnter:zone"), 1);
    EXPECT_EQ(ballLog->Count("TriggerExit:zone"), 1);
    EXPECT_EQ(zoneLog->events.back(), "TriggerExit:ball");
}

TEST_F(ContactsTest, TwoKinematicTriggersReportEachOther) {
    auto* a = Sensor("a", {0, 0, 0})->AddComponent<ContactLog>();
    GameObject* bObject = Sensor("b", {5, 0, 0});
    auto* b = bObject->AddComponent<ContactLog>();
    Step();
    EXPECT_TRUE(a->events.empty());
    // Moves the object through its transform, and the very next step has to see the new place.
    bObject->GetTransform().SetPosition({0.5f, 0, 0});
    Step();
    // The whole list is compared, so the step that reports an enter must not also report a stay.
    EXPECT_EQ(a->events, std::vector<std::string>{"TriggerEnter:b"});
    EXPECT_EQ(b->events, std::vector<std::string>{"TriggerEnter:a"});
    Step();
    EXPECT_EQ(a->Count("TriggerStay:b"), 1);
}

TEST_F(ContactsTest, StaticTriggersDoNotReportEachOther) {
    GameObject* a = Box("a", {});
    a->GetComponent<BoxCollider>()->SetIsTrigger(true);
    auto* log = a->AddComponent<ContactLog>();
    // Neither object has a body, so the overlap is ignored on every one of the three steps.
    Box("b", {0.5f, 0, 0})->GetComponent<BoxCollider>()->SetIsTrigger(true);
    Step(3);
    EXPECT_TRUE(log->events.empty());
}

TEST_F(ContactsTest, ATriggerEnabledAgainInsideAnOverlapEntersAgain) {
    GameObject* sensor = Sensor("sensor", {});
    auto* log = sensor->AddComponent<ContactLog>();
    Sensor("other", {0.5f, 0, 0});
    Step(2);
    ASSERT_EQ(log->Count("TriggerEnter:other"), 1);
    auto* collider = sensor->GetComponent<BoxCollider>();
    collider->SetEnabled(false);
    Step(2);
    EXPECT_EQ(log->Count("TriggerExit:other"), 0);  // disabling drops the contact silently
    const size_t before = log->events.size();
    Step();
    // Nothing at all arrives while the collider is off: no stays and no late exit.
    EXPECT_EQ(log->events.size(), before);
    collider->SetEnabled(true);
    Step();
    EXPECT_EQ(log->Count("TriggerEnter:other"), 2);

    // Off and on again between two steps still counts as a new contact.
    collider->SetEnabled(false);
    // Both switches happen before the next step, so merely comparing the enabled state from step
    // to step would see no change.
    collider->SetEnabled(true);
    Step();
    EXPECT_EQ(log->Count("TriggerEnter:other"), 3);
}

TEST_F(ContactsTest, SensorsSwitchedOffTogetherEndSilentlyAndTheOthersKeepTheirPairs) {
    // A row of sensors, each over a partner of its own; every other one goes off in one frame
    // and new ones come in while the old are out.
    constexpr int Count = 6;
    std::vector<BoxCollider*> colliders;
    std::vector<ContactLog*> logs;
    for (int i = 0; i < Count; ++i) {
        // Sensors stand 3 apart with their partners 0.5 beside them, for example s0 at 0, t0 at
        // 0.5 and s1 at 3, so the pairs stay separate.
        GameObject* sensor = Sensor("s" + std::to_string(i), {3.0f * i, 0, 0});
        colliders.push_back(sensor->GetComponent<BoxCollider>());
        logs.push_back(sensor->AddComponent<ContactLog>());
        Sensor("t" + std::to_string(i), {3.0f * i + 0.5f, 0, 0});
    }
    Step(2);
    for (int i = 0; i < Count; ++i) ASSERT_EQ(logs[i]->Count("TriggerEnter:t" + std::to_string(i)), 1) << i;

    std::vector<int> stays;
    // Taken as a baseline: over the next three steps the disabled even sensors must gain no stays
    // and the odd ones exactly three.
    for (int i = 0; i < Count; ++i) stays.push_back(logs[i]->Count("TriggerStay:t" + std::to_string(i)));
    for (int i = 0; i < Count; i += 2) colliders[i]->SetEnabled(false);
    ContactLog* newcomer = Sensor("new", {0, 10, 0})->AddComponent<ContactLog>();
    Sensor("near", {0.5f, 10, 0});
    Step(3);
    for (int i = 0; i < Count; ++i) {
        const std::string partner = "t" + std::to_string(i);
        EXPECT_EQ(logs[i]->Count("TriggerExit:" + partner), 0) << i;
        if (i % 2 == 0) EXPECT_EQ(logs[i]->Count("TriggerStay:" + partner), stays[i]) << i;
        else EXPECT_EQ(logs[i]->Count("TriggerStay:" + partner), stays[i] + 3) << i;
    }
    // The newcomer hears its own partner only.
    EXPECT_EQ(newcomer->Count("TriggerEnter:near"), 1);
    // Three steps give one enter and two stays.
    EXPECT_EQ(newcomer->events.size(), 3u);

    for (int i = 0; i < Count; i += 2) colliders[i]->SetEnabled(true);
    Step();
    // The even sensors enter a second time. The contacts of the odd ones were never broken, so
    // they remain at one.
    for (int i = 0; i < Count; ++i)
        EXPECT_EQ(logs[i]->Count("TriggerEnter:t" + std::to_string(i)), i % 2 == 0 ? 2 : 1) << i;
}

TEST_F(ContactsTest, AHandlerMayDestroyTheOtherObjectDuringItsCallback) {
    GameObject* hunter = Sensor("hunter", {});
    auto* hunterLog = hunter->AddComponent<ContactLog>();
    Sensor("prey", {0.5f, 0, 0});
    Sensor("bystander", {-0.5f, 0, 0});
    // Destroys the prey from inside the hook, while the physics world is still handing out the
    // callbacks of that step.
    hunterLog->onEvent = [](const std::string& hook, Collider& other) {
        if (hook == "TriggerEnter" && other.GetGameObject().Name() == "prey") DestroyImmediate(&other.GetGameObject());
    };
    Step(3);
    EXPECT_EQ(hunterLog->Count("TriggerEnter:prey"), 1);
    // The bystander must be heard exactly once, whichever of the two pairs is reported first.
    EXPECT_EQ(hunterLog->Count("TriggerEnter:bystander"), 1);
    EXPECT_EQ(hunterLog->Count("TriggerStay:prey"), 0);
    // Destroying the object ends the contact silently, just as disabling a collider does.
    EXPECT_EQ(hunterLog->Count("TriggerExit:prey"), 0);
}

TEST_F(ContactsTest, AHandlerDestroyingItsOwnObjectStopsFurtherCallbacksToIt) {
    GameObject* fragile = Sensor("fragile", {});
    struct SelfDestruct : Behaviour {
        int calls = 0;
        void OnTriggerEnter(Collider&) override {
            ++calls;
            // The last statement, because this component goes away with its object.
            DestroyImmediate(&GetGameObject());
        }
    };
    fragile->AddComponent<SelfDestruct>();
    Sensor("a", {0.5f, 0, 0});
    auto* b = Sensor("b", {-0.5f, 0, 0})->AddComponent<ContactLog>();
    Step(2);
    // One of the two partners met the fragile sensor before it went; the world stays sound.
    EXPECT_LE(b->Count("TriggerEnter:fragile"), 1);
    Step(2);
    // Even if b did hear an enter, no stay may follow once the other side is gone.
    EXPECT_EQ(b->Count("TriggerStay:fragile"), 0);
}

TEST_F(ContactsTest, AHandlerDisablingAColliderLeavesTheOtherPairsAsTheyWere) {
    GameObject* hub = Sensor("hub", {});
    auto* hubLog = hub->AddComponent<ContactLog>();
    GameObject* a = Sensor("a", {0.5f, 0, 0});
    Sensor("b", {-0.5f, 0, 0});
    Sensor("c", {0, 0.5f, 0});
    Step(2);
    // The first step gave the enter and the second the first stay, so each partner starts the next
    // part with one stay.
    ASSERT_EQ(hubLog->Count("TriggerStay:b"), 1);
    // Runs for every event of the hub but acts only on a stay with a, turning that collider off
    // while callbacks are still being delivered.
    hubLog->onEvent = [a](const std::string& hook, Collider& other) {
        if (hook == "TriggerStay" && &other.GetGameObject() == a) a->GetComponent<BoxCollider>()->SetEnabled(false);
    };
    Step(2);
    for (const char* name : {"b", "c"}) {
        EXPECT_EQ(hubLog->Count(std::string("TriggerEnter:") + name), 1) << name;
        // One stay from before plus one for each of the two further steps makes 3, so switching
        // off a cost these pairs nothing and did not make them enter again.
        EXPECT_EQ(hubLog->Count(std::string("TriggerStay:") + name), 3) << name;
    }
    // Stay number two is the one whose handler disables the collider. The step after it brings
    // neither a stay nor an exit.
    EXPECT_EQ(hubLog->Count("TriggerStay:a"), 2);
    EXPECT_EQ(hubLog->Count("TriggerExit:a"), 0);
}

TEST_F(ContactsTest, CallbacksReachTheBodysObjectWhenTheColliderIsOnAChild) {
    GameObject* root = GameObject::Create("root");
    auto* rootLog = root->AddComponent<ContactLog>();
    // The body is on the root and the collider on the child, so a contact concerns both objects
    // and each must hear it once.
    FloatingBody(root);
    GameObject* child = GameObject::Create("child", &root->GetTransform());
    child->AddComponent<SphereCollider>()->SetIsTrigger(true);
    auto* childLog = child->AddComponent<ContactLog>();
    Box("wall", {0.5f, 0, 0});
    Step();
    EXPECT_EQ(childLog->Count("TriggerEnter:wall"), 1);
    EXPECT_EQ(rootLog->Count("TriggerEnter:wall"), 1);
}

TEST_F(ContactsTest, IgnoredLayersNeitherCollideNorTrigger) {
    Physics::IgnoreLayerCollision(3, 4, true);
    // Asked with the layers swapped, since the setting holds for the pair in either order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(4, 3));
    GameObject* floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    floor->SetLayer(3);
    GameObject* box = Box("box", {0, 0.6f, 0});
    box->SetLayer(4);
    auto* log = box->AddComponent<ContactLog>();
    box->AddComponent<Rigidbody>();
    Step(50);
    EXPECT_TRUE(log->events.empty());
    // The floor reaches from y = -1 to 0, so a centre below -0.5 is deep inside it or beneath it,
    // where a colliding box could not be.
    EXPECT_LT(box->GetTransform().Position().y, -0.5f);  // fell through
}

TEST_F(ContactsTest, ChangingALayerAtRunTimeEndsContactAtOnce) {
    Physics::IgnoreLayerCollision(8, 0, true);
    GameObject* a = Sensor("a", {});
    auto* log = a->AddComponent<ContactLog>();
    Sensor("b", {0.5f, 0, 0});
    Step(2);
    ASSERT_EQ(log->Count("TriggerEnter:b"), 1);
    // The pair collided until now. The move to layer 8 brings it under the ignore rule set at the
    // start.
    a->SetLayer(8);
    Step();
    // Unlike disabling the collider, changing the layer does report an exit.
    EXPECT_EQ(log->Count("TriggerExit:b"), 1);
}

/// A box resting on a floor until both sleep, each side logging its contacts.
class SleepingPairTest : public PhysicsScene {
protected:
    void SetUp() override {
        GameObject* floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
        floorLog = floor->AddComponent<ContactLog>();
        box = Box("box", {0, 0.5f, 0});
        body = box->AddComponent<Rigidbody>();
        boxLog = box->AddComponent<ContactLog>();
        // The limit of 1000 steps keeps a box that never settles from hanging the test; the
        // assertion below then fails instead. A fatal failure in SetUp also keeps the test body
        // from running.
        for (int i = 0; i < 1000 && !body->IsSleeping(); ++i) Step();
        ASSERT_TRUE(body->IsSleeping());
        ASSERT_EQ(boxLog->Count("CollisionEnter:floor"), 1);
    }

    /// Checks both sides heard the same about each other.
    void ExpectBothSides(const std::string& hook, int count) {
        // Each log names the other object, so the same event is looked up as "floor" on one side
        // and "box" on the other.
        EXPECT_EQ(boxLog->Count(hook + ":floor"), count) << hook;
        EXPECT_EQ(floorLog->Count(hook + ":box"), count) << hook;
    }

    GameObject* box = nullptr;
    // Belongs to the box object. The wake case LosingItsBody destroys it, so it must not be used
    // after that wake.
    Rigidbody* body = nullptr;
    ContactLog* boxLog = nullptr;
    ContactLog* floorLog = nullptr;
};

TEST_F(SleepingPairTest, APairFallingAsleepHearsNoStaysAndNoExit) {
    // Settling already produced some stays, so the test compares with this number and not with
    // zero.
    const int stays = boxLog->Count("CollisionStay:floor");
    Step(100);
    ASSERT_TRUE(body->IsSleeping());
    ExpectBothSides("CollisionStay", stays);
    ExpectBothSides("CollisionExit", 0);
    // The pair is still kept although it is silent, which is why the pause in stays is not
    // mistaken for an end.
    EXPECT_EQ(world.System<PhysicsWorld>().PairCount(), 1);  // still touching
}

TEST_F(SleepingPairTest, AColliderDisabledWhileAsleepEndsSilentlyAndEntersWhenEnabledAgain) {
    auto* collider = box->GetComponent<BoxCollider>();
    collider->SetEnabled(false);
    Step(2);
    // The sleeping contact is dropped as quietly as an awake one.
    ExpectBothSides("CollisionExit", 0);
    collider->SetEnabled(true);
    Step();
    // The first enter came from SetUp and the second from switching the collider back on.
    ExpectBothSides("CollisionEnter", 2);
}

TEST_F(SleepingPairTest, ATriggerAroundASleepingBodyKeepsHearingStays) {
    GameObject* zone = Box("zone", {0, 0.5f, 0}, {2, 2, 2});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    Step(50);
    ASSERT_TRUE(body->IsSleeping());
    EXPECT_EQ(zoneLog->Count("TriggerEnter:box"), 1);
    // Of the 50 steps the first gives the enter and the other 49 a stay each. Sleep pauses the
    // stays of collisions but not those of triggers.
    EXPECT_EQ(zoneLog->Count("TriggerStay:box"), 49);
    EXPECT_EQ(boxLog->Count("TriggerStay:zone"), 49);
}

/// How the sleeping box is woken, and whether it still touches the floor afterwards.
struct WakeCase {
    const char* name;
    // A plain function pointer, so the lambdas used for it cannot capture anything and must work
    // through the two parameters or create their own objects.
    void (*wake)(GameObject& box, Rigidbody& body);
    bool stillTouching;
};

// GoogleTest finds this function through the argument's type and prints the case name in failure
// messages instead of the raw bytes.
void PrintTo(const WakeCase& wake, std::ostream* out) { *out << wake.name; }

// SetUp of the base runs again for every wake case, so each one starts from a pair that has just
// fallen asleep.
class SleepingPairWakeTest : public SleepingPairTest, public ::testing::WithParamInterface<WakeCase> {};

TEST_P(SleepingPairWakeTest, AWakeResumesStaysOrEndsWithOneExit) {
    // Read before the wake, so the stays heard while settling are not counted as resumed ones.
    const int stays = boxLog->Count("CollisionStay:floor");
    GetParam().wake(*box, *body);
    // Several steps are run because a wake may reach the pair later than the body, as with the
    // landing ball.
    Step(5);
    // Waking continues the old contact, so the enter from SetUp must remain the only one.
    ExpectBothSides("CollisionEnter", 1);
    if (GetParam().stillTouching) {
        ExpectBothSides("CollisionExit", 0);
        // Only growth is required, since the number of stays depends on the step in which they
        // resume. The two sides must still agree exactly.
        EXPECT_GT(boxLog->Count("CollisionStay:floor"), stays);
        EXPECT_EQ(boxLog->Count("CollisionStay:floor"), floorLog->Count("CollisionStay:box"));
    } else {
        // This includes the box that loses its body: it has not moved, but the contact still ends
        // with an exit.
        ExpectBothSides("CollisionExit", 1);
        EXPECT_EQ(boxLog->events.back(), "CollisionExit:floor");
    }
}

// The last argument builds each test's name from the case name, so these must be unique and
// consist of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Wakes, SleepingPairWakeTest,
    ::testing::Values(WakeCase{"WokenWhereItLies", [](GameObject&, Rigidbody& body) { body.WakeUp(); }, true},
                      // Bullet wakes the box through the ball's island; the box's own pair is looked at a step later.
                      WakeCase{"WokenByABallLandingOnIt",
                               [](GameObject&, Rigidbody&) {
                                   GameObject* ball = GameObject::Create("ball");
                                   // The ball's lowest point is 1.3 - 0.25 = 1.05 and the box top
                                   // is at 1, so at speed 2 the gap of 0.05 closes in about 0.025
                                   // seconds.
                                   ball->GetTransform().SetPosition({0, 1.3f, 0});
                                   ball->AddComponent<SphereCollider>()->SetRadius(0.25f);
                                   ball->AddComponent<Rigidbody>()->SetVelocity({0, -2, 0});
                               },
                               true},
                      WakeCase{"PushedOff",
                               [](GameObject&, Rigidbody& body) {
                                   // With gravity on, the box would slow down and could return to
                                   // the floor, adding a second enter.
                                   body.SetUseGravity(false);
                                   body.SetVelocity({0, 5, 0});
                               },
                               false},
                      WakeCase{"MovedAway",
                               [](GameObject& box, Rigidbody& body) {
                                   body.SetUseGravity(false);
                                   // Placed well above the floor with gravity off, the box stays
                                   // away, so the exit is not followed by another landing.
                                   box.GetTransform().SetPosition({0, 3, 0});
                               },
                               false},
                      WakeCase{"LosingItsBody", [](GameObject&, Rigidbody& body) { DestroyImmediate(&body); }, false}),
    [](const ::testing::TestParamInfo<WakeCase>& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace engine::testing
