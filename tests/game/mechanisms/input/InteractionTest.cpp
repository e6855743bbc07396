/*
 * Checks how Interaction sensors pair up when their spheres touch, which side is told first, and
 * how contacts end when a sensor moves away, is switched off or is destroyed. The fixture builds
 * kinematic spheres whose enter and exit events append lines such as "A enter B" to the shared
 * log, and the tests compare that log and the sensors' own lists. Contacts come from running
 * frames, except in the test that calls the contact hooks by hand to fix the order.
 */
#include "game/mechanisms/input/Interaction.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "tests/game/mechanisms/input/InputScene.h"
#include "tests/support/CaseName.h"

namespace InputTest {
namespace {

using engine::Vector3;

class InteractionTest : public InputScene {
protected:
    // Two of these spheres, each of radius 0.5, overlap once their centres are less than 1 apart:
    // 5 apart is clear, 0.5 apart is a contact. The collider is added before the sensor because
    // the configuring callback stores it in the sensor's field.
    Interaction* Sensor(const std::string& name, Vector3 at) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->GetTransform().SetPosition(at);
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        auto* volume = object->AddComponent<engine::SphereCollider>();
        volume->SetRadius(0.5f);
        auto* sensor = AddConfigured<Interaction>(
            object, [&](Interaction& i) { SetField(i, "_collider", static_cast<engine::Collider*>(volume)); });
        // The world's teardown still calls these: they touch only the log, which outlives it.
        sensor->OnCollisionEnterEvent.AddListener(
            [&log = log, sensor](Interaction* other) { Note(log, sensor, "enter", other); });
        sensor->OnCollisionExitEvent.AddListener(
            [&log = log, sensor](Interaction* other) { Note(log, sensor, "exit", other); });
        return sensor;
    }
    static void Note(std::vector<std::string>& log, Interaction* self, const char* what, Interaction* other) {
        log.push_back(self->GetGameObject().Name() + " " + what + " " + other->GetGameObject().Name());
    }
    // Requires exactly one entry, so a partner listed twice gives false just like one not listed.
    static bool Lists(Interaction* sensor, Interaction* other) {
        const auto& list = sensor->Interactions();
        return std::count_if(list.begin(), list.end(), [&](const auto& entry) { return entry.Get() == other; }) == 1;
    }
};

TEST_F(InteractionTest, TwoSensorsMeetingEachListTheOtherAndAnnounceOnce) {
    Interaction* a = Sensor("A", {0, 0, 0});
    Interaction* b = Sensor("B", {5, 0, 0});
    // Runs once with the sensors apart, so that the move below is what starts the contact.
    Frame();
    b->GetTransform().SetPosition({0.5f, 0, 0});
    Frame(3);
    EXPECT_TRUE(Lists(a, b));
    EXPECT_TRUE(Lists(b, a));
    ASSERT_EQ(log.size(), 2u);
    // The side reported first hears its partner's announcement first.
    EXPECT_TRUE((log == std::vector<std::string>{"A enter B", "B enter A"} ||
                 log == std::vector<std::string>{"B enter A", "A enter B"}));
    // Sensor() sets no layer itself.
    EXPECT_EQ(a->GetGameObject().Layer(), static_cast<int>(LayerType::InteractionLayer));
}

// Whichever side the engine reports first hears its partner's announcement first, and the
// partner's own later report of the same contact changes nothing.
TEST_F(InteractionTest, TheSideReportedFirstAnnouncesAfterItsPartner) {
    Interaction* a = Sensor("A", {0, 0, 0});
    Interaction* b = Sensor("B", {5, 0, 0});
    // The sensors stay 5 apart for the whole test, so physics has no contact to report and the log
    // holds just what the hook calls below cause.
    Frame();
    engine::Collider& volumeA = *a->GetGameObject().GetComponent<engine::SphereCollider>();
    engine::Collider& volumeB = *b->GetGameObject().GetComponent<engine::SphereCollider>();
    // As the physics reports them: through the components' contact hooks.
    engine::Component& hooksA = *a;
    engine::Component& hooksB = *b;
    hooksA.OnTriggerEnter(volumeB);
    hooksB.OnTriggerEnter(volumeA);
    EXPECT_EQ(log, (std::vector<std::string>{"B enter A", "A enter B"}));
    log.clear();
    // Now B is reported first, so A's line leads: the order follows the report, not the names or
    // the order of creation.
    hooksB.OnTriggerExit(volumeA);
    hooksA.OnTriggerExit(volumeB);
    EXPECT_EQ(log, (std::vector<std::string>{"A exit B", "B exit A"}));
    EXPECT_TRUE(a->Interactions().empty());
    EXPECT_TRUE(b->Interactions().empty());
}

struct EndCase : engine::NamedCase {
    std::function<void(Interaction& a, engine::World& world)> act;
    // Must be written in sorted order, because the test sorts what it recorded before comparing.
    std::vector<std::string> log;
    /// Whether each partner still lists A once it has pruned.
    bool partnersListA;
};

class InteractionEndTest : public InteractionTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(InteractionEndTest, EndsTheContactsOfASensorWithThreePartners) {
    Interaction* a = Sensor("A", {0, 0, 0});
    // Each pair overlaps, not just those with A: B and C are 0.8 apart, B and D about 0.57. An
    // exit between two partners would therefore show in the log if ending A's contacts disturbed
    // theirs.
    std::vector<Interaction*> partners{Sensor("B", {0.4f, 0, 0}), Sensor("C", {-0.4f, 0, 0}),
                                       Sensor("D", {0, 0.4f, 0})};
    Frame(2);
    ASSERT_EQ(a->Interactions().size(), 3u);
    // Drops the enter lines of the setup, leaving the lines that act causes.
    log.clear();
    GetParam().act(*a, world);
    Frame(2);
    std::vector<std::string> sorted = log;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, GetParam().log);
    // A may be destroyed by now. Lists() compares its address and does not read through it.
    for (Interaction* partner : partners) EXPECT_EQ(Lists(partner, a), GetParam().partnersListA);
}

// Moving away tells both sides, which makes six lines. Disabling or destroying A logs the three
// partners alone, and SetEnable(false) logs nothing, though the partners drop A from their lists
// all the same.
INSTANTIATE_TEST_SUITE_P(
    Cases, InteractionEndTest,
    ::testing::Values(EndCase{{"Separating"},
                              [](Interaction& a, engine::World&) {
                                  a.GetTransform().SetPosition({9, 0, 0});
                              },
                              {"A exit B", "A exit C", "A exit D", "B exit A", "C exit A", "D exit A"},
                              false},
                      EndCase{{"DisablingTheComponent"},
                              [](Interaction& a, engine::World&) { a.SetEnabled(false); },
                              {"B exit A", "C exit A", "D exit A"},
                              false},
                      EndCase{
                          {"SetEnableFalse"}, [](Interaction& a, engine::World&) { a.SetEnable(false); }, {}, false},
                      EndCase{{"DestroyingItsObject"},
                              [](Interaction& a, engine::World& w) { w.Destroy(&a.GetGameObject()); },
                              {"B exit A", "C exit A", "D exit A"},
                              false}),
    engine::CaseName());

TEST_F(InteractionTest, SetEnableFalseEmptiesItsListAtOnce) {
    Interaction* a = Sensor("A", {0, 0, 0});
    Sensor("B", {0.4f, 0, 0});
    Frame(2);
    a->SetEnable(false);
    // Read with no frame in between: the list is emptied inside the call, not at the next step.
    EXPECT_TRUE(a->Interactions().empty());
    EXPECT_FALSE(a->IsEnable());
    a->SetEnable(true);
    // B has not moved, so being switched on again is enough to find a sensor that already
    // overlaps.
    Frame(2);
    EXPECT_EQ(a->Interactions().size(), 1u);
}

}  // namespace
}  // namespace InputTest
