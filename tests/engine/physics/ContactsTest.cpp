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
        object->AddComponent<Rigidbody>()->SetIsKinematic(true);
        return object;
    }
};

TEST_F(ContactsTest, CollisionEntersStaysAndExits) {
    Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    GameObject* box = Box("box", {0, 0.6f, 0});
    auto* body = box->AddComponent<Rigidbody>();
    auto* log = box->AddComponent<ContactLog>();
    Step(30);
    EXPECT_EQ(log->Count("CollisionEnter:floor"), 1);
    EXPECT_GT(log->Count("CollisionStay:floor"), 10);
    EXPECT_EQ(log->events.front(), "CollisionEnter:floor");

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
        void OnCollisionEnter(const Collision& c) override { *out = c; }
    };
    box->AddComponent<Grab>()->out = &seen;
    Step(20);
    EXPECT_EQ(floorLog->Count("CollisionEnter:box"), 1);
    ASSERT_EQ(seen.collider, floor->GetComponent<Collider>());
    EXPECT_EQ(seen.rigidbody, nullptr);
    EXPECT_EQ(seen.gameObject, floor);
    ASSERT_FALSE(seen.contacts.empty());
    EXPECT_NEAR(seen.contacts[0].normal.y, 1, 1e-3f);  // from the floor towards the box
    EXPECT_LT(seen.relativeVelocity.y, 0.1f);
}

TEST_F(ContactsTest, TriggerEntersStaysAndExitsForABodyPassingThrough) {
    GameObject* zone = Box("zone", {0, 0, 0}, {1, 1, 1});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    GameObject* ball = Ball("ball", {-2, 0, 0}, 0.25f);
    auto* ballLog = ball->AddComponent<ContactLog>();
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
    bObject->GetTransform().SetPosition({0.5f, 0, 0});
    Step();
    EXPECT_EQ(a->events, std::vector<std::string>{"TriggerEnter:b"});
    EXPECT_EQ(b->events, std::vector<std::string>{"TriggerEnter:a"});
    Step();
    EXPECT_EQ(a->Count("TriggerStay:b"), 1);
}

TEST_F(ContactsTest, StaticTriggersDoNotReportEachOther) {
    GameObject* a = Box("a", {});
    a->GetComponent<BoxCollider>()->SetIsTrigger(true);
    auto* log = a->AddComponent<ContactLog>();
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
    EXPECT_EQ(log->events.size(), before);
    collider->SetEnabled(true);
    Step();
    EXPECT_EQ(log->Count("TriggerEnter:other"), 2);

    // Off and on again between two steps still counts as a new contact.
    collider->SetEnabled(false);
    collider->SetEnabled(true);
    Step();
    EXPECT_EQ(log->Count("TriggerEnter:other"), 3);
}

TEST_F(ContactsTest, AHandlerMayDestroyTheOtherObjectDuringItsCallback) {
    GameObject* hunter = Sensor("hunter", {});
    auto* hunterLog = hunter->AddComponent<ContactLog>();
    Sensor("prey", {0.5f, 0, 0});
    Sensor("bystander", {-0.5f, 0, 0});
    hunterLog->onEvent = [](const std::string& hook, Collider& other) {
        if (hook == "TriggerEnter" && other.GetGameObject().Name() == "prey") DestroyImmediate(&other.GetGameObject());
    };
    Step(3);
    EXPECT_EQ(hunterLog->Count("TriggerEnter:prey"), 1);
    EXPECT_EQ(hunterLog->Count("TriggerEnter:bystander"), 1);
    EXPECT_EQ(hunterLog->Count("TriggerStay:prey"), 0);
    EXPECT_EQ(hunterLog->Count("TriggerExit:prey"), 0);
}

TEST_F(ContactsTest, AHandlerDestroyingItsOwnObjectStopsFurtherCallbacksToIt) {
    GameObject* fragile = Sensor("fragile", {});
    struct SelfDestruct : Behaviour {
        int calls = 0;
        void OnTriggerEnter(Collider&) override {
            ++calls;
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
    EXPECT_EQ(b->Count("TriggerStay:fragile"), 0);
}

TEST_F(ContactsTest, AHandlerDisablingAColliderLeavesTheOtherPairsAsTheyWere) {
    GameObject* hub = Sensor("hub", {});
    auto* hubLog = hub->AddComponent<ContactLog>();
    GameObject* a = Sensor("a", {0.5f, 0, 0});
    Sensor("b", {-0.5f, 0, 0});
    Sensor("c", {0, 0.5f, 0});
    Step(2);
    ASSERT_EQ(hubLog->Count("TriggerStay:b"), 1);
    hubLog->onEvent = [a](const std::string& hook, Collider& other) {
        if (hook == "TriggerStay" && &other.GetGameObject() == a) a->GetComponent<BoxCollider>()->SetEnabled(false);
    };
    Step(2);
    for (const char* name : {"b", "c"}) {
        EXPECT_EQ(hubLog->Count(std::string("TriggerEnter:") + name), 1) << name;
        EXPECT_EQ(hubLog->Count(std::string("TriggerStay:") + name), 3) << name;
    }
    EXPECT_EQ(hubLog->Count("TriggerStay:a"), 2);
    EXPECT_EQ(hubLog->Count("TriggerExit:a"), 0);
}

TEST_F(ContactsTest, CallbacksReachTheBodysObjectWhenTheColliderIsOnAChild) {
    GameObject* root = GameObject::Create("root");
    auto* rootLog = root->AddComponent<ContactLog>();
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
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(4, 3));
    GameObject* floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10});
    floor->SetLayer(3);
    GameObject* box = Box("box", {0, 0.6f, 0});
    box->SetLayer(4);
    auto* log = box->AddComponent<ContactLog>();
    box->AddComponent<Rigidbody>();
    Step(50);
    EXPECT_TRUE(log->events.empty());
    EXPECT_LT(box->GetTransform().Position().y, -0.5f);  // fell through
}

TEST_F(ContactsTest, ChangingALayerAtRunTimeEndsContactAtOnce) {
    Physics::IgnoreLayerCollision(8, 0, true);
    GameObject* a = Sensor("a", {});
    auto* log = a->AddComponent<ContactLog>();
    Sensor("b", {0.5f, 0, 0});
    Step(2);
    ASSERT_EQ(log->Count("TriggerEnter:b"), 1);
    a->SetLayer(8);
    Step();
    EXPECT_EQ(log->Count("TriggerExit:b"), 1);
}

}  // namespace
}  // namespace engine::testing
