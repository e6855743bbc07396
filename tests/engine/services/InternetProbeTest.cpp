/*
 * Checks the reachability probe, which answers a component's question later, after a delay taken
 * from the services settings. Asker sends the request and stores the reply, while the tests
 * advance time by running world frames. The journal is read at the end, because it shows the order
 * of questions and answers even where no component is left to be told.
 */
#include "engine/services/InternetProbe.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/ServiceScheduler.h"
#include "engine/services/ServicesJournal.h"
#include "tests/support/GameEnvironment.h"

namespace engine {
namespace {

class Asker : public Behaviour {
public:
    // Empty until the callback runs, so no answer yet differs from the answer false.
    std::optional<bool> Answer;
    // The callback is named at compile time and the component passed along, so the probe knows
    // whose life the answer depends on.
    void Ask() { InternetProbe::Request<&Asker::OnAnswer>(*this); }

private:
    void OnAnswer(bool reachable) { Answer = reachable; }
};

std::vector<std::string> JournalEvents() {
    std::vector<std::string> events;
    for (const Json& entry : ServicesJournal::Entries()) events.push_back(entry["event"].get<std::string>());
    return events;
}

TEST(InternetProbe, EachAskerGetsItsOwnAnswerAfterItsDelay) {
    GameEnvironment environment;
    World world;
    world.System<ServiceScheduler>();
    auto* slow = GameObject::Create("slow")->AddComponent<Asker>();
    auto* quick = GameObject::Create("quick")->AddComponent<Asker>();
    environment.WriteServices(R"({"internet": {"reachable": false, "delay": 0.5}})");
    slow->Ask();
    // The settings change between the two questions, and the first must keep the ones it was asked
    // under: false after 0.5 seconds.
    environment.WriteServices(R"({"internet": {"reachable": true, "delay": 0}})");
    quick->Ask();
    world.RunFrame(0.1f);
    EXPECT_EQ(quick->Answer, true);
    EXPECT_FALSE(slow->Answer.has_value());
    // Six frames of 0.1 make 0.6 seconds, safely past the slow delay.
    for (int frame = 0; frame < 5; ++frame) world.RunFrame(0.1f);
    EXPECT_EQ(slow->Answer, false);
    EXPECT_EQ(JournalEvents(), (std::vector<std::string>{"probe", "probe", "reachable", "unreachable"}));
}

TEST(InternetProbe, AnAskerDestroyedBeforeTheAnswerIsNotCalledAndTheAnswerIsStillRecorded) {
    GameEnvironment environment;
    environment.WriteServices(R"({"internet": {"delay": 0.2}})");
    World world;
    world.System<ServiceScheduler>();
    GameObject* gone = GameObject::Create("gone");
    gone->AddComponent<Asker>()->Ask();
    auto* staying = GameObject::Create("staying")->AddComponent<Asker>();
    staying->Ask();
    // Destroyed while its answer is pending: calling it back would touch a dead object.
    DestroyImmediate(gone);
    for (int frame = 0; frame < 3; ++frame) world.RunFrame(0.1f);
    EXPECT_EQ(staying->Answer, true);
    // Two answers are recorded although one asker was left.
    EXPECT_EQ(JournalEvents(), (std::vector<std::string>{"probe", "probe", "reachable", "reachable"}));
}

}  // namespace
}  // namespace engine
